#pragma once

#include "app/AppState.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace tessaro {

/// The sections listed in the main window's sidebar, in order. Teams appears only with a
/// workspace server and a team workspace.
class SidebarModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the application")

public:
    enum Roles { SectionRole = Qt::UserRole + 1, TitleRole, SymbolRole, BadgeRole };

    explicit SidebarModel(bool showsTeams, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// Row of a section; -1 when it is not listed.
    Q_INVOKABLE int rowOf(const QString& section) const;

    static QString title(SidebarSection section);
    static QString symbol(SidebarSection section);

private:
    std::vector<SidebarSection> m_sections;
};

} // namespace tessaro
