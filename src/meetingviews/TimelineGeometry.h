#pragma once

#include "meetingviews/TimelineMarker.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

namespace tessaro {

/// The arithmetic of the recording timeline: where bars, playhead and marker tabs go, what a
/// tap or drag seeks to, and what assistive technologies hear. Widths are the track's width W.
namespace TimelineGeometry {

/// Markers sharing one tab, earliest first; the first (the lead) places the tab.
using MarkerGroup = std::vector<TimelineMarker>;

/// Height of the tab band above the track for a tab height.
double bandHeight(double tabHeight);
/// The played share of the track for a time: 0 ... 1, 0 when there is no length.
double playedFraction(double time, double duration);
/// Horizontal place of a time on the strip: its share of `duration`, clamped, times `width`.
double markerX(double offset, double duration, double width);

/// Markers that would sit closer than `minSpacing` to a group's lead join that group; with no
/// duration or width every marker stands alone. Stable for equal offsets.
std::vector<MarkerGroup> tabGroups(const std::vector<TimelineMarker>& markers, double duration, double width,
                                   double minSpacing);

/// One level bar of the track.
struct Bar {
    QRectF rect;
    bool played = false; ///< its centre lies at or before the played point
};
/// One bar per sample across `width`, centred on the middle line of `height`; none for no samples.
std::vector<Bar> bars(const QList<float>& samples, double width, double height, double fraction);

/// Left edge of the playhead, `dragging` making it 3 wide instead of 2.
double playheadX(double fraction, double width, bool dragging);
/// Left edge of the time bubble shown while dragging.
double bubbleX(double fraction, double width);

/// The time under `x` on a track that seeks; none when the state, length or width forbid it.
std::optional<double> seekTime(double x, double width, double duration, TimelineState state);
/// Where an accessibility adjustment moves to, ten seconds either way; none when it cannot seek.
std::optional<double> adjustTarget(bool increment, double position, double duration, TimelineState state);

/// The track's spoken label, value and hint.
QString trackLabel(TimelineState state);
QString trackValue(TimelineState state, double position, double duration);
QString trackHint(TimelineState state, double duration);

/// The spoken label of a tab: a marker's kind and time, or the group's moment count.
QString tabLabel(const MarkerGroup& group);
/// The notes of a tab's markers that say something, joined with ". ".
QString tabValue(const MarkerGroup& group);
/// True when the tab stands so near the right end that its count goes before it.
bool countLeads(double leadX, double width);

} // namespace TimelineGeometry

} // namespace tessaro
