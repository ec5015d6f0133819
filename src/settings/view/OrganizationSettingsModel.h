#pragma once

#include "platform/ManagedConfiguration.h"
#include "settings/ManagedSettingRow.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace tessaro {

/// The settings the organisation fixes, one read-only row each, for the "Organization" section.
/// Built from the configuration loaded at start-up: a change by the administrator shows after
/// the next start.
class OrganizationSettingsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the application with the managed configuration")

    /// Whether at least one row is shown; fixed for the model's life.
    Q_PROPERTY(bool hasManagedSettings READ hasManagedSettings CONSTANT)

public:
    enum Roles {
        SettingIdRole = Qt::UserRole + 1,
        TitleRole,
        ValueRole,
    };
    Q_ENUM(Roles)

    explicit OrganizationSettingsModel(const ManagedConfiguration& configuration, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool hasManagedSettings() const;

private:
    QList<ManagedSettingRow> m_rows;
};

} // namespace tessaro
