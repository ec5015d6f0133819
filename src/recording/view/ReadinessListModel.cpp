#include "ReadinessListModel.h"

namespace tessaro {

ReadinessListModel::ReadinessListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void ReadinessListModel::setItems(const QList<ReadinessItem>& items)
{
    if (items == m_items)
        return;
    beginResetModel();
    m_items = items;
    endResetModel();
}

int ReadinessListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

QVariant ReadinessListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ReadinessItem& item = m_items[index.row()];
    switch (role) {
    case SymbolRole:
        return item.symbol;
    case TitleRole:
    case Qt::DisplayRole:
        return item.title;
    case ReadyRole:
        return item.ready;
    case DetailRole:
        return item.detail;
    default:
        return {};
    }
}

QHash<int, QByteArray> ReadinessListModel::roleNames() const
{
    return {{SymbolRole, "symbol"}, {TitleRole, "title"}, {ReadyRole, "ready"}, {DetailRole, "detail"}};
}

} // namespace tessaro
