#pragma once

#include "store/Meeting.h"
#include "store/Recording.h"
#include "store/TranscriptSegment.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace tessaro {

/// The meeting's recordings by start, earliest first; recordings that start together keep their
/// stored order.
std::vector<std::shared_ptr<Recording>> orderedRecordings(const Meeting& meeting);
/// The last of the ordered recordings; none without recordings.
std::shared_ptr<Recording> latestRecording(const Meeting& meeting);
/// The only track of the latest recording that is not a mixdown; none with no such track or
/// with two or more (a call's microphone and system tracks).
std::shared_ptr<AudioTrack> singleCapturedTrack(const Meeting& meeting);
/// The longer of the latest recording's duration and the end of the last segment; none when
/// neither is above zero.
std::optional<double> meetingDuration(const Meeting& meeting, const std::vector<TranscriptSegmentDTO>& segments);
/// The present, non-blank texts, trimmed and joined by a blank line; none when none is left.
std::optional<QString> joinedContext(const std::optional<QString>& first, const std::optional<QString>& second);

} // namespace tessaro
