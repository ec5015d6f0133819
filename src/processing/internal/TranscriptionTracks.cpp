#include "processing/internal/TranscriptionTracks.h"

namespace tessaro {

std::vector<std::shared_ptr<AudioTrack>> tracksToTranscribe(const Recording& recording)
{
    std::vector<std::shared_ptr<AudioTrack>> tracks;
    for (const auto& track : recording.tracksStorage.items()) {
        if (track->kind != TrackKind::mixdown)
            tracks.push_back(track);
    }
    return tracks;
}

Speaker trackSpeaker(TrackKind kind, std::size_t trackCount)
{
    switch (kind) {
    case TrackKind::microphone:
        return trackCount == 1 ? Speaker::unknown : Speaker::me;
    case TrackKind::system:
        return Speaker::remote;
    case TrackKind::mixdown:
        break;
    }
    return Speaker::unknown;
}

std::vector<TranscriptSegmentDTO> onOriginalTimeline(std::vector<TranscriptSegmentDTO> segments,
                                                     const std::optional<SilenceTimeMap>& timeMap)
{
    if (!timeMap || timeMap->entries.empty() || timeMap->isIdentity())
        return segments;
    segments = timeMap->originalSegments(std::move(segments));
    for (TranscriptSegmentDTO& segment : segments) {
        segment.speakerIndex = 0;
        segment.speakerName.reset();
    }
    return segments;
}

} // namespace tessaro
