#include "speakers/view/SpeakerGraphView.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tessaro {

namespace {

/// A bowed arrow from disc to disc, stopping short of the target; empty when the discs nearly touch.
QPainterPath arrowPath(QPointF from, QPointF to, double fromRadius, double toRadius)
{
    QPainterPath path;
    const double distance = std::hypot(to.x() - from.x(), to.y() - from.y());
    if (!(distance > fromRadius + toRadius + 4))
        return path;
    const double bow = std::min(0.18 * distance, 26.0);
    const QPointF normal(-(to.y() - from.y()) / distance, (to.x() - from.x()) / distance);
    const QPointF control = (from + to) / 2 + bow * normal;
    auto towards = [&](QPointF point, double by) {
        const QPointF delta = control - point;
        const double length = std::max(std::hypot(delta.x(), delta.y()), 0.001);
        return point + delta * (by / length);
    };
    const QPointF start = towards(from, fromRadius);
    const QPointF end = towards(to, toRadius);
    path.moveTo(start);
    path.quadTo(control, end);
    const double theta = std::atan2(end.y() - control.y(), end.x() - control.x());
    for (double turn : {2.638937829015426, -2.638937829015426}) {
        path.moveTo(end);
        path.lineTo(end + QPointF(std::cos(theta + turn), std::sin(theta + turn)) * 7);
    }
    return path;
}

Qt::Alignment labelAlignment(SpeakerGraph::LabelPosition position)
{
    using enum SpeakerGraph::LabelPosition;
    switch (position) {
    case leading:
    case aboveLeading:
    case belowLeading:
        return Qt::AlignRight;
    case trailing:
    case aboveTrailing:
    case belowTrailing:
        return Qt::AlignLeft;
    default:
        return Qt::AlignHCenter;
    }
}

} // namespace

SpeakerGraphView::SpeakerGraphView(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &SpeakerGraphView::styleChanged, this, [this] { update(); });
    connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
}

void SpeakerGraphView::setGraph(WhoSpokeModel* graph)
{
    if (graph == m_graph)
        return;
    if (m_graph)
        disconnect(m_graph, nullptr, this, nullptr);
    m_graph = graph;
    if (m_graph)
        connect(m_graph, &WhoSpokeModel::graphChanged, this, [this] { update(); });
    Q_EMIT styleChanged();
}

QColor SpeakerGraphView::nodeColor(const SpeakerGraph::Node& node) const
{
    if (node.color.source == SpeakerGraph::NodeColor::Source::secondaryText)
        return m_secondaryText;
    return node.color.color(m_dark);
}

void SpeakerGraphView::paint(QPainter* painter)
{
    if (!m_graph)
        return;
    const auto& nodes = m_graph->nodes();
    const auto& edges = m_graph->edges();
    const auto placements = SpeakerGraph::fittedPlacements(nodes, size(), m_minimumDiameter, m_maximumDiameter, m_showsLabels);
    painter->setRenderHint(QPainter::Antialiasing);

    qint64 largestCount = 1;
    for (const auto& edge : edges)
        largestCount = std::max(largestCount, edge.count);
    for (const auto& edge : edges) {
        const auto from = placements.find(edge.from);
        const auto to = placements.find(edge.to);
        if (from == placements.end() || to == placements.end())
            continue;
        const auto source = std::find_if(nodes.begin(), nodes.end(), [&](const auto& n) { return n.id == edge.from; });
        QColor color = source != nodes.end() ? nodeColor(*source) : m_muted;
        color.setAlphaF(0.55f);
        QPen pen(color, 1.5 + 4.5 * double(std::max<qint64>(edge.count, 0)) / double(largestCount));
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setMiterLimit(10);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(arrowPath(from->second.center, to->second.center, from->second.diameter / 2,
                                    to->second.diameter / 2 + 3));
    }

    QFont nameFont = m_font;
    nameFont.setWeight(QFont::DemiBold);
    for (const auto& node : nodes) {
        const auto found = placements.find(node.id);
        if (found == placements.end())
            continue;
        const SpeakerGraph::Placement& placement = found->second;
        const double d = placement.diameter;
        painter->setPen(Qt::NoPen);
        painter->setBrush(nodeColor(node));
        painter->drawEllipse(placement.center, d / 2, d / 2);
        painter->setPen(QPen(m_surface, 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(placement.center, d / 2 - 1, d / 2 - 1);

        if (!m_showsLabels || !placement.labelFrame)
            continue;
        const QRectF frame = *placement.labelFrame;
        const Qt::Alignment alignment = labelAlignment(placement.labelPosition);
        painter->setFont(nameFont);
        painter->setPen(m_primaryText);
        const QRectF top(frame.x(), frame.y(), frame.width(), frame.height() / 2);
        painter->drawText(top, alignment | Qt::AlignVCenter,
                          painter->fontMetrics().elidedText(node.name, Qt::ElideRight, int(frame.width())));
        painter->setFont(m_font);
        painter->setPen(m_secondaryText);
        const QRectF bottom(frame.x(), frame.center().y(), frame.width(), frame.height() / 2);
        painter->drawText(bottom, alignment | Qt::AlignVCenter,
                          WhoSpokeModel::percentText(SpeakerGraph::talkShare(node.talkTime, nodes)));
    }
}

} // namespace tessaro
