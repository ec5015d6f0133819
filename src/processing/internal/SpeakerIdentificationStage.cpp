// The speaker identification stage of a run, and its on-demand form for a finished meeting.

#include "processing/ProcessingCoordinator.h"
#include "processing/PipelineErrorReport.h"
#include "processing/internal/PipelineContext.h"
#include "processing/internal/PipelineMeetingHelpers.h"
#include "processing/internal/PipelineStages.h"
#include "processing/internal/ProcessingLogging.h"
#include "processing/internal/SpeakerIdentification.h"
#include "speakers/SpeakerRecognitionService.h"
#include "store/PersistenceStore.h"

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

QString speakersMeetingID(const Meeting& meeting)
{
    return meeting.id.toString(QUuid::WithoutBraces);
}

// A failed diarization is the speakers' own failure: the meeting keeps its status, its failure
// reason and its segments.
void recordDiarizationFailure(PipelineContext& context, Meeting& meeting, const SpeakerDiarizationError& error)
{
    qCCritical(lcProcessing).noquote()
        << u"Diarización fallida en %1: %2"_s.arg(speakersMeetingID(meeting), error.errorDescription());
    PipelineFailureRecorder& failures = context.coordinator.failures();
    const PipelineErrorDetail detail = failures.detail(error, PipelineErrorStage::speakers, u"speaker-diarization"_s);
    failures.appendErrorLogEvent(detail, meeting, std::nullopt);
    meeting.set(&Meeting::speakersErrorDetailStorage, detail.encoded());
    meeting.set(&Meeting::speakersFailureReason, std::optional(failureReasonText(detail.kind, PipelineErrorStage::speakers)));
    meeting.set(&Meeting::updatedAt, QDateTime::currentDateTimeUtc());
    saveIgnoringFailure(*context.services().store);
}

void storeDiarization(PipelineContext& context, Meeting& meeting, const SpeakerDiarizationResult& result)
{
    meeting.set(&Meeting::speakersFailureReason, std::optional<QString>());
    meeting.set(&Meeting::speakersErrorDetailStorage, std::optional<QString>());
    applyDiarizedSpeakers(meeting, result);
    qCInfo(lcProcessing).noquote() << u"Diarización de %1: %2 hablantes, %3 turnos."_s.arg(speakersMeetingID(meeting))
                                          .arg(result.speakerCount)
                                          .arg(result.turns.size());
    if (SpeakerRecognitionService* recognition = context.services().speakerRecognition)
        recognition->recognize(meeting, result);
    meeting.set(&Meeting::updatedAt, QDateTime::currentDateTimeUtc());
    saveIgnoringFailure(*context.services().store);
}

void logOnDemandCancelled(const Meeting& meeting)
{
    qCInfo(lcProcessing).noquote() << u"Identificar hablantes cancelado en %1."_s.arg(speakersMeetingID(meeting));
}

} // namespace

QCoro::Task<std::expected<void, RequestCancelled>> identifySpeakersStage(PipelineContext& context, Meeting& meeting)
{
    const std::shared_ptr<AudioTrack> track = singleCapturedTrack(meeting);
    const SpeakerDiarizationService* diarizer = context.services().diarization;
    if (!track || !diarizer)
        co_return {};
    const FileStore& fileStore = context.services().fileStore;
    auto diarizing = diarizeOffThread(*diarizer, fileStore.absolutePath(track->relativePath),
                                      watchDiarizationHints(fileStore, meeting.id), context.stop);
    const auto result = co_await diarizing;
    if (result ? context.isCancelled() : result.error().isCancellation())
        co_return std::unexpected(RequestCancelled{});
    // Deleted while the diarizer worked: nothing is left to write on.
    if (meeting.isDeleted())
        co_return {};
    if (!result)
        recordDiarizationFailure(context, meeting, result.error());
    else
        storeDiarization(context, meeting, *result);
    co_return {};
}

QCoro::Task<> identifySpeakersOnDemand(PipelineContext& context, Meeting& meeting)
{
    auto identifying = identifySpeakersStage(context, meeting);
    if (!co_await identifying)
        logOnDemandCancelled(meeting);
}

} // namespace tessaro
