#pragma once

#include "store/Recording.h"
#include "store/TranscriptSegment.h"
#include "store/SilenceTimeMap.h"

#include <memory>
#include <optional>
#include <vector>

namespace tessaro {

/// The tracks of a recording that are transcribed: every captured track in stored order; the
/// mixdown only repeats them.
std::vector<std::shared_ptr<AudioTrack>> tracksToTranscribe(const Recording& recording);

/// The side of the call a track's segments are given: the microphone is the user's only when a
/// system track stands beside it (alone it may carry the whole room); the system track is the
/// other side.
Speaker trackSpeaker(TrackKind kind, std::size_t trackCount);

/// One track's segments on the meeting's original timeline. A companion recording whose
/// silences were cut out comes with `timeMap`; when it really moved a stretch, every segment is
/// moved back and loses the speaker index and name the service gave it (they described the
/// trimmed file). Without a map, or with one that moves nothing, the segments stay as they are.
std::vector<TranscriptSegmentDTO> onOriginalTimeline(std::vector<TranscriptSegmentDTO> segments,
                                                     const std::optional<SilenceTimeMap>& timeMap);

} // namespace tessaro
