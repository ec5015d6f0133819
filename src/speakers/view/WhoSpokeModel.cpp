#include "speakers/view/WhoSpokeModel.h"

#include "store/Meeting.h"

#include <QLocale>

#include <algorithm>
#include <numeric>

namespace tessaro {

WhoSpokeModel::WhoSpokeModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void WhoSpokeModel::show(const Meeting& meeting)
{
    auto [nodes, edges] = SpeakerGraph::snapshot(meeting);
    show(std::move(nodes), std::move(edges));
}

void WhoSpokeModel::show(std::vector<SpeakerGraph::Node> nodes, std::vector<SpeakerGraph::Edge> edges)
{
    beginResetModel();
    m_nodes = std::move(nodes);
    m_edges = std::move(edges);
    m_order.resize(m_nodes.size());
    std::iota(m_order.begin(), m_order.end(), std::size_t(0));
    std::stable_sort(m_order.begin(), m_order.end(),
                     [&](std::size_t a, std::size_t b) { return m_nodes[a].talkTime > m_nodes[b].talkTime; });
    endResetModel();
    Q_EMIT graphChanged();
}

QString WhoSpokeModel::percentText(double share)
{
    //: A share of the talk time, such as "60%".
    return tr("%1%").arg(QLocale().toString(std::lround(share * 100)));
}

int WhoSpokeModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_order.size());
}

QVariant WhoSpokeModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SpeakerGraph::Node& node = m_nodes[m_order[std::size_t(index.row())]];
    switch (role) {
    case NodeIdRole:
        return node.id;
    case NameRole:
        return node.name;
    case ShareRole:
        return SpeakerGraph::talkShare(node.talkTime, m_nodes);
    case ShareTextRole:
        return percentText(SpeakerGraph::talkShare(node.talkTime, m_nodes));
    case LightColorRole:
        return node.color.color(false);
    case DarkColorRole:
        return node.color.color(true);
    case SecondaryTextRole:
        return node.color.source == SpeakerGraph::NodeColor::Source::secondaryText;
    default:
        return {};
    }
}

QHash<int, QByteArray> WhoSpokeModel::roleNames() const
{
    return {{NodeIdRole, "nodeId"},       {NameRole, "name"},          {ShareRole, "share"},
            {ShareTextRole, "shareText"}, {LightColorRole, "lightColor"}, {DarkColorRole, "darkColor"},
            {SecondaryTextRole, "usesSecondaryText"}};
}

} // namespace tessaro
