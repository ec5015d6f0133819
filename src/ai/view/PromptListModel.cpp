#include "ai/view/PromptListModel.h"

#include <QCoreApplication>

namespace tessaro {

QString promptTitle(PromptKind kind)
{
    switch (kind) {
    case PromptKind::summary:
        return QCoreApplication::translate("PromptEditor", "Summary prompt");
    case PromptKind::minutes:
        return QCoreApplication::translate("PromptEditor", "Minutes prompt");
    case PromptKind::actionItems:
        return QCoreApplication::translate("PromptEditor", "Action items prompt");
    case PromptKind::decisions:
        break;
    }
    return QCoreApplication::translate("PromptEditor", "Decisions prompt");
}

PromptListModel::PromptListModel(const PromptStore& store, QObject* parent)
    : QAbstractListModel(parent)
    , m_store(store)
{
    for (PromptKind kind : allCases<PromptKind>())
        m_customized.append(m_store.hasOverride(kind));
}

int PromptListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_customized.size());
}

QVariant PromptListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const PromptKind kind = allCases<PromptKind>().at(std::size_t(index.row()));
    switch (role) {
    case KindRole:
        return rawValue(kind);
    case TitleRole:
    case Qt::DisplayRole:
        return promptTitle(kind);
    case CustomizedRole:
        return m_customized.at(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> PromptListModel::roleNames() const
{
    return {{KindRole, "kind"}, {TitleRole, "title"}, {CustomizedRole, "customized"}};
}

void PromptListModel::refresh()
{
    for (int row = 0; row < m_customized.size(); ++row) {
        const bool customized = m_store.hasOverride(allCases<PromptKind>().at(std::size_t(row)));
        if (customized != m_customized.at(row)) {
            m_customized[row] = customized;
            Q_EMIT dataChanged(index(row), index(row), {CustomizedRole});
        }
    }
}

} // namespace tessaro
