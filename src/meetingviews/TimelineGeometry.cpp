#include "meetingviews/TimelineGeometry.h"

#include "store/ClockText.h"

#include <QCoreApplication>

#include <algorithm>

namespace tessaro {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("MeetingTimeline", text);
}

bool seeks(TimelineState state, double duration)
{
    return state == TimelineState::ready && duration > 0;
}

} // namespace

double TimelineGeometry::bandHeight(double tabHeight)
{
    return std::max(16.0, tabHeight + 4);
}

double TimelineGeometry::playedFraction(double time, double duration)
{
    if (!(duration > 0))
        return 0;
    const double ratio = time / duration;
    return ratio > 0 ? std::min(1.0, ratio) : 0.0;
}

double TimelineGeometry::markerX(double offset, double duration, double width)
{
    return playedFraction(offset, duration) * width;
}

std::vector<TimelineGeometry::MarkerGroup> TimelineGeometry::tabGroups(const std::vector<TimelineMarker>& markers,
                                                                      double duration, double width,
                                                                      double minSpacing)
{
    std::vector<TimelineMarker> sorted = markers;
    std::ranges::stable_sort(sorted, {}, &TimelineMarker::offset);
    std::vector<MarkerGroup> groups;
    const bool measured = duration > 0 && width > 0;
    for (const TimelineMarker& marker : sorted) {
        if (measured && !groups.empty()) {
            const double leadX = markerX(groups.back().front().offset, duration, width);
            if (markerX(marker.offset, duration, width) - leadX < minSpacing) {
                groups.back().push_back(marker);
                continue;
            }
        }
        groups.push_back({marker});
    }
    return groups;
}

std::vector<TimelineGeometry::Bar> TimelineGeometry::bars(const QList<float>& samples, double width, double height,
                                                          double fraction)
{
    std::vector<Bar> result;
    if (samples.isEmpty())
        return result;
    const double slot = width / double(samples.size());
    const double barWidth = std::max(1.0, 0.6 * slot);
    const double inset = (slot - barWidth) / 2;
    result.reserve(std::size_t(samples.size()));
    for (qsizetype i = 0; i < samples.size(); ++i) {
        const float level = samples[i] > 0 ? std::min(1.0f, samples[i]) : 0.0f;
        const double barHeight = std::max(2.0, double(level) * height);
        const double x = double(i) * slot + inset;
        result.push_back({QRectF(x, (height - barHeight) / 2, barWidth, barHeight),
                          fraction * width >= x + barWidth / 2});
    }
    return result;
}

double TimelineGeometry::playheadX(double fraction, double width, bool dragging)
{
    const double w = dragging ? 3 : 2;
    return std::min(std::max(0.0, width - w), std::max(0.0, fraction * width - w / 2));
}

double TimelineGeometry::bubbleX(double fraction, double width)
{
    return std::min(std::max(0.0, width - 56), std::max(0.0, fraction * width - 24));
}

std::optional<double> TimelineGeometry::seekTime(double x, double width, double duration, TimelineState state)
{
    if (!seeks(state, duration) || !(width > 0))
        return std::nullopt;
    return duration * std::clamp(x / width, 0.0, 1.0);
}

std::optional<double> TimelineGeometry::adjustTarget(bool increment, double position, double duration,
                                                     TimelineState state)
{
    if (!seeks(state, duration))
        return std::nullopt;
    return increment ? std::min(duration, position + 10) : std::max(0.0, position - 10);
}

QString TimelineGeometry::trackLabel(TimelineState state)
{
    return state == TimelineState::live ? tr("Recording timeline") : tr("Playback position");
}

QString TimelineGeometry::trackValue(TimelineState state, double position, double duration)
{
    if (state == TimelineState::live)
        return clockText(duration);
    //: Playback position, then the length of the recording, as clock times
    return tr("%1 of %2").arg(clockText(position), clockText(duration));
}

QString TimelineGeometry::trackHint(TimelineState state, double duration)
{
    return seeks(state, duration) ? tr("Swipe up or down to move 10 seconds") : QString();
}

QString TimelineGeometry::tabLabel(const MarkerGroup& group)
{
    if (group.size() == 1)
        return title(group.front().kind) + u", " + clockText(group.front().offset);
    //: The number of marked moments one timeline tab stands for
    return QCoreApplication::translate("MeetingTimeline", "%n moments", nullptr, int(group.size()));
}

QString TimelineGeometry::tabValue(const MarkerGroup& group)
{
    QStringList notes;
    for (const TimelineMarker& marker : group) {
        if (marker.note && !marker.note->isEmpty())
            notes.append(*marker.note);
    }
    return notes.join(u". ");
}

bool TimelineGeometry::countLeads(double leadX, double width)
{
    return leadX > width - 14;
}

} // namespace tessaro
