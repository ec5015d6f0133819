#include "InputDeviceListModel.h"

namespace tessaro {

InputDeviceListModel::InputDeviceListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void InputDeviceListModel::setDevices(const QList<InputDevice>& devices)
{
    if (devices == m_devices)
        return;
    beginResetModel();
    m_devices = devices;
    endResetModel();
}

int InputDeviceListModel::rowOf(const QString& uid) const
{
    if (uid.isEmpty())
        return 0;
    for (qsizetype i = 0; i < m_devices.size(); ++i) {
        if (m_devices[i].uid == uid)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

QString InputDeviceListModel::uidAt(int row) const
{
    if (row < 1 || row > m_devices.size())
        return {};
    return m_devices[row - 1].uid;
}

int InputDeviceListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_devices.size()) + 1;
}

QVariant InputDeviceListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    switch (role) {
    case UidRole:
        return uidAt(row);
    case NameRole:
    case Qt::DisplayRole:
        return row == 0 ? tr("System default") : m_devices[row - 1].name;
    default:
        return {};
    }
}

QHash<int, QByteArray> InputDeviceListModel::roleNames() const
{
    return {{UidRole, "uid"}, {NameRole, "name"}};
}

} // namespace tessaro
