#pragma once

#include "recording/AudioInputDevices.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace tessaro {

/// The microphones the record screen offers: "System default" first, then each input of the
/// sound server in its order.
class InputDeviceListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("InputDeviceListModel belongs to the record screen's view model")

public:
    enum Roles { UidRole = Qt::UserRole + 1, NameRole };

    explicit InputDeviceListModel(QObject* parent = nullptr);

    /// Replaces the inputs listed after "System default".
    void setDevices(const QList<InputDevice>& devices);
    /// The row of the input with this uid: 0 (System default) for an empty or unlisted uid.
    int rowOf(const QString& uid) const;
    /// The uid of a row; empty for "System default" and rows out of range.
    QString uidAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<InputDevice> m_devices;
};

} // namespace tessaro
