#include "processing/internal/PipelineMeetingHelpers.h"

#include "processing/internal/TranscriptionTracks.h"

#include <algorithm>

namespace tessaro {

std::vector<std::shared_ptr<Recording>> orderedRecordings(const Meeting& meeting)
{
    std::vector<std::shared_ptr<Recording>> recordings = meeting.recordingsStorage.items();
    std::stable_sort(recordings.begin(), recordings.end(),
                     [](const auto& a, const auto& b) { return a->startedAt < b->startedAt; });
    return recordings;
}

std::shared_ptr<Recording> latestRecording(const Meeting& meeting)
{
    const auto recordings = orderedRecordings(meeting);
    return recordings.empty() ? nullptr : recordings.back();
}

std::shared_ptr<AudioTrack> singleCapturedTrack(const Meeting& meeting)
{
    const auto latest = latestRecording(meeting);
    if (!latest)
        return nullptr;
    const auto captured = tracksToTranscribe(*latest);
    return captured.size() == 1 ? captured.front() : nullptr;
}

std::optional<double> meetingDuration(const Meeting& meeting, const std::vector<TranscriptSegmentDTO>& segments)
{
    const auto latest = latestRecording(meeting);
    double duration = latest ? latest->durationSeconds : 0;
    for (const auto& segment : segments)
        duration = std::max(duration, segment.end);
    if (duration > 0)
        return duration;
    return std::nullopt;
}

std::optional<QString> joinedContext(const std::optional<QString>& first, const std::optional<QString>& second)
{
    QStringList parts;
    for (const auto& text : {first, second}) {
        if (!text)
            continue;
        const QString trimmed = text->trimmed();
        if (!trimmed.isEmpty())
            parts.append(trimmed);
    }
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(QStringLiteral("\n\n"));
}

} // namespace tessaro
