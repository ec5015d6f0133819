#include "settings/view/OrganizationSettingsModel.h"

#include "settings/ManagedSettingRows.h"

namespace tessaro {

OrganizationSettingsModel::OrganizationSettingsModel(const ManagedConfiguration& configuration, QObject* parent)
    : QAbstractListModel(parent)
    , m_rows(managedSettingRows(configuration))
{
}

int OrganizationSettingsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant OrganizationSettingsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ManagedSettingRow& row = m_rows.at(index.row());
    switch (role) {
    case SettingIdRole:
        return row.id;
    case Qt::DisplayRole:
    case TitleRole:
        return row.title;
    case ValueRole:
        return row.value;
    default:
        return {};
    }
}

QHash<int, QByteArray> OrganizationSettingsModel::roleNames() const
{
    return {{SettingIdRole, "settingId"}, {TitleRole, "title"}, {ValueRole, "value"}};
}

bool OrganizationSettingsModel::hasManagedSettings() const
{
    return !m_rows.isEmpty();
}

} // namespace tessaro
