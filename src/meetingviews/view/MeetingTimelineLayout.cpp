#include "meetingviews/view/MeetingTimelineLayout.h"

#include "store/ClockText.h"

#include <QVariantMap>

namespace tessaro {

using namespace Qt::StringLiterals;

MeetingTimelineLayout::MeetingTimelineLayout(QObject* parent) : QObject(parent)
{
    connect(this, &MeetingTimelineLayout::inputsChanged, this, &MeetingTimelineLayout::displayChanged);
    connect(this, &MeetingTimelineLayout::dragChanged, this, &MeetingTimelineLayout::displayChanged);
}

void MeetingTimelineLayout::setMarkers(const QVariantList& markers)
{
    if (m_markers == markers)
        return;
    m_markers = markers;
    refresh();
}

void MeetingTimelineLayout::setDuration(double duration)
{
    if (m_duration == duration)
        return;
    m_duration = duration;
    refresh();
}

void MeetingTimelineLayout::setPosition(double position)
{
    if (m_position == position)
        return;
    m_position = position;
    Q_EMIT inputsChanged();
}

void MeetingTimelineLayout::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    if (!seekable() && m_drag) {
        m_drag.reset();
        Q_EMIT dragChanged();
    }
    refresh();
}

void MeetingTimelineLayout::setWidth(double width)
{
    if (m_width == width)
        return;
    m_width = width;
    refresh();
}

void MeetingTimelineLayout::setGroupSpacing(double spacing)
{
    if (m_groupSpacing == spacing)
        return;
    m_groupSpacing = spacing;
    refresh();
}

void MeetingTimelineLayout::refresh()
{
    std::vector<TimelineMarker> markers;
    markers.reserve(std::size_t(m_markers.size()));
    for (const QVariant& value : std::as_const(m_markers))
        markers.push_back(value.value<TimelineMarker>());
    m_groups = TimelineGeometry::tabGroups(markers, m_duration, m_width, std::max(28.0, m_groupSpacing));
    m_tabs.clear();
    for (const auto& group : m_groups) {
        const double x = TimelineGeometry::markerX(group.front().offset, m_duration, m_width);
        m_tabs.append(QVariantMap{
            {u"x"_s, x},
            {u"count"_s, int(group.size())},
            {u"countLeads"_s, TimelineGeometry::countLeads(x, m_width)},
            {u"label"_s, TimelineGeometry::tabLabel(group)},
            {u"value"_s, TimelineGeometry::tabValue(group)},
            {u"leadId"_s, group.front().id.toString(QUuid::WithoutBraces)},
        });
    }
    Q_EMIT inputsChanged();
}

void MeetingTimelineLayout::dragTo(double x)
{
    const auto time = TimelineGeometry::seekTime(x, m_width, m_duration, timelineState());
    if (!time)
        return;
    m_drag = *time;
    Q_EMIT dragChanged();
}

double MeetingTimelineLayout::endDrag()
{
    const auto time = m_drag;
    m_drag.reset();
    if (time)
        Q_EMIT dragChanged();
    return time.value_or(-1);
}

double MeetingTimelineLayout::tapTime(double x) const
{
    return TimelineGeometry::seekTime(x, m_width, m_duration, timelineState()).value_or(-1);
}

double MeetingTimelineLayout::adjustTime(bool increment) const
{
    return TimelineGeometry::adjustTarget(increment, m_position, m_duration, timelineState()).value_or(-1);
}

QVariantList MeetingTimelineLayout::selection(int tab, bool acceptsGroups) const
{
    if (tab < 0 || std::size_t(tab) >= m_groups.size())
        return {};
    const auto& group = m_groups[std::size_t(tab)];
    if (group.size() > 1 && acceptsGroups)
        return timelineMarkerValues(group);
    return {QVariant::fromValue(group.front())};
}

bool MeetingTimelineLayout::seekable() const
{
    return m_state == State::Ready && m_duration > 0;
}

double MeetingTimelineLayout::playedFraction() const
{
    switch (m_state) {
    case State::Ready:
        return TimelineGeometry::playedFraction(currentTime(), m_duration);
    case State::Live:
        return 1;
    default:
        return 0;
    }
}

double MeetingTimelineLayout::playheadX() const
{
    return TimelineGeometry::playheadX(playedFraction(), m_width, dragging());
}

double MeetingTimelineLayout::bubbleX() const
{
    return TimelineGeometry::bubbleX(playedFraction(), m_width);
}

QString MeetingTimelineLayout::startText() const
{
    return clockText(0);
}

QString MeetingTimelineLayout::positionText() const
{
    const double time = currentTime();
    return m_state == State::Ready && time > 0 ? clockText(time) : QString();
}

QString MeetingTimelineLayout::durationText() const
{
    return clockText(m_duration);
}

QString MeetingTimelineLayout::bubbleText() const
{
    return m_drag ? clockText(*m_drag) : QString();
}

QString MeetingTimelineLayout::accessibleLabel() const
{
    return TimelineGeometry::trackLabel(timelineState());
}

QString MeetingTimelineLayout::accessibleValue() const
{
    return TimelineGeometry::trackValue(timelineState(), m_position, m_duration);
}

QString MeetingTimelineLayout::accessibleHint() const
{
    return TimelineGeometry::trackHint(timelineState(), m_duration);
}

} // namespace tessaro
