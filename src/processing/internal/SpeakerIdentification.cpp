#include "processing/internal/SpeakerIdentification.h"

#include "processing/WatchPreprocessing.h"
#include "store/Meeting.h"
#include "store/TranscriptSegment.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorosignal.h>

#include <algorithm>

namespace tessaro {

std::optional<DiarizationHints> watchDiarizationHints(const FileStore& fileStore, const QUuid& meetingID)
{
    const auto record = WatchPreprocessing::load(fileStore.folderPath(meetingID));
    if (!record)
        return std::nullopt;
    return record->diarizationHints();
}

void applyDiarizedSpeakers(Meeting& meeting, const SpeakerDiarizationResult& result)
{
    std::vector<std::shared_ptr<TranscriptSegment>> segments = meeting.segments();
    std::stable_sort(segments.begin(), segments.end(),
                     [](const auto& a, const auto& b) { return a->startTime < b->startTime; });
    std::vector<TimeRange> spans;
    spans.reserve(segments.size());
    for (const auto& segment : segments)
        spans.push_back(TimeRange{segment->startTime, segment->endTime});
    const std::vector<qint64> labels = result.speakerIndexes(spans, 2);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (segments[i]->speakerIndex != labels[i])
            segments[i]->set(&TranscriptSegment::speakerIndex, labels[i]);
    }
}

QCoro::Task<std::expected<SpeakerDiarizationResult, SpeakerDiarizationError>>
diarizeOffThread(const SpeakerDiarizationService& diarizer, QString audioPath, std::optional<DiarizationHints> hints,
                 std::stop_token stop)
{
    using Result = std::expected<SpeakerDiarizationResult, SpeakerDiarizationError>;
    // The watcher reports the end on this thread, also when the work ended before it watched.
    QFutureWatcher<Result> watcher;
    watcher.setFuture(QtConcurrent::run([&diarizer, audioPath, hints = std::move(hints), stop] {
        return diarizer.diarize(audioPath, hints, stop);
    }));
    co_await qCoro(&watcher, &QFutureWatcher<Result>::finished);
    co_return watcher.future().result();
}

} // namespace tessaro
