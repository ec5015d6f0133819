#include "processing/ProcessingCoordinator.h"

#include "processing/internal/PipelineContext.h"
#include "processing/internal/PipelineStages.h"
#include "processing/internal/ProcessingLogging.h"
#include "store/PersistenceStore.h"

#include <QMetaObject>

// The pipeline run: the body of a `process` task, from wherever the meeting stands to `ready`
// or `failed`, through one fixed order of stages.

namespace tessaro {

using namespace Qt::StringLiterals;

QCoro::Task<> ProcessingCoordinator::run(PipelineContext& context, std::shared_ptr<Meeting> meeting)
{
    Meeting& m = *meeting;
    if (!context.retranscription && awaitsLocalAudio(context, m))
        co_return;
    context.startedAt = QDateTime::currentDateTimeUtc();

    // A meeting with a stored transcript resumes at the AI stage; a re-transcription replaces it.
    if (context.retranscription || m.segments().empty()) {
        m.set(&Meeting::status, MeetingStatus::processingTranscription);
        m.set(&Meeting::updatedAt, QDateTime::currentDateTimeUtc());
        saveIgnoringFailure(*m_services.store);
        setProgress(m.id, Progress{MeetingStatus::processingTranscription, 0.0});
        publishSnapshot(ProcessingSnapshot{ProcessingStage::transcribing, 0.0, std::nullopt, std::nullopt}, m.id);

        auto transcript = co_await transcribe(context, m);
        if (!transcript) {
            failRun(context, m, transcript.error());
            co_return;
        }
        if (context.isCancelled()) {
            failRun(context, m, RequestCancelled{});
            co_return;
        }
        // Started, then awaited: GCC 12 destroys the temporaries of a co_await's arguments twice.
        auto redaction = redactTranscript(context, std::move(*transcript), m);
        auto redacted = co_await redaction;
        auto storing = storeTranscript(context, std::move(redacted), m);
        auto stored = co_await storing;
        if (!stored) {
            failRun(context, m, stored.error());
            co_return;
        }
    }

    co_await generateDeliverables(context, m, false);

    if (m.status == MeetingStatus::ready && m_onMeetingReady) {
        // Follow-up work runs in a task of its own; the run does not wait for it.
        QMetaObject::invokeMethod(this, [callback = m_onMeetingReady, meeting] { callback(meeting); },
                                  Qt::QueuedConnection);
    }
}

QCoro::Task<std::expected<void, PipelineError>> ProcessingCoordinator::storeTranscript(
    PipelineContext& context, std::vector<TranscriptSegmentDTO> segments, Meeting& meeting)
{
    if (context.isCancelled())
        co_return std::unexpected(PipelineError(RequestCancelled{}));
    std::vector<std::shared_ptr<TranscriptSegment>> records;
    records.reserve(segments.size());
    for (auto& segment : segments) {
        records.push_back(std::make_shared<TranscriptSegment>(QUuid::createUuid(), std::move(segment.text),
                                                              segment.start, segment.end, segment.speaker, 0, false));
    }
    meeting.segmentsStorage.assign(std::move(records));
    if (context.retranscription) {
        // The new transcript is in: the old one's deliverables are now to be replaced, whatever
        // the user edited, and the old failures no longer apply.
        if (RunningTask* running = task(context.meetingID))
            running->retranscription.reset();
        context.retranscription = false;
        if (const auto summary = meeting.summary.get())
            summary->set(&Summary::edited, false);
        if (const auto minutes = meeting.minutes.get())
            minutes->set(&Minutes::edited, false);
        if (const auto insights = meeting.insights.get())
            insights->set(&MeetingInsights::edited, false);
        meeting.set(&Meeting::failureReason, std::optional<QString>());
        meeting.set(&Meeting::errorDetailStorage, std::optional<QString>());
        meeting.set(&Meeting::speakersFailureReason, std::optional<QString>());
        meeting.set(&Meeting::speakersErrorDetailStorage, std::optional<QString>());
        m_checkpoints.remove(meeting.id);
    }
    addKeywordMarkers(context, meeting);
    meeting.set(&Meeting::updatedAt, QDateTime::currentDateTimeUtc());
    if (auto saved = m_services.store->save(); !saved)
        co_return std::unexpected(PipelineError(saved.error()));

    if (canIdentifySpeakers(meeting)) {
        publishSnapshot(ProcessingSnapshot{ProcessingStage::identifyingSpeakers, std::nullopt, std::nullopt, std::nullopt},
                        meeting.id);
        if (auto identified = co_await identifySpeakersStage(context, meeting); !identified)
            co_return std::unexpected(PipelineError(identified.error()));
    }
    co_return {};
}

void ProcessingCoordinator::failRun(PipelineContext& context, Meeting& meeting, const PipelineError& error)
{
    const RunningTask* running = task(context.meetingID);
    const std::optional<RetranscriptionUndo> undo =
        running && running->retranscription ? running->retranscription : std::nullopt;
    const QString id = meeting.id.toString(QUuid::WithoutBraces);
    if (isCancellation(error) || context.isCancelled()) {
        if (undo) {
            // A cancelled re-transcription leaves the meeting as it was.
            qCInfo(lcProcessing).noquote() << u"Re-transcripción cancelada en %1; la reunión queda como estaba."_s.arg(id);
            restoreAfterRetranscription(meeting, *undo);
            return;
        }
        handleCancellation(context, meeting, PipelineCondition::backgroundTimeExpired, std::nullopt);
        return;
    }
    qCWarning(lcProcessing).noquote()
        << u"Transcripción fallida en %1: %2"_s.arg(id, PipelineErrorDetail::errorDescription(error));
    m_failures.recordFailure(meeting, error, PipelineErrorStage::transcription,
                             PipelineFailureRecorder::transcriptionModelLabel(meeting), context.startedAt);
    if (undo) {
        // The failure is recorded (reason, detail, log line), but the meeting keeps its transcript,
        // its deliverables and its status.
        RetranscriptionUndo kept = *undo;
        kept.failureReason = meeting.failureReason;
        kept.errorDetailStorage = meeting.errorDetailStorage;
        restoreAfterRetranscription(meeting, kept);
    }
}

void ProcessingCoordinator::restoreAfterRetranscription(Meeting& meeting, const RetranscriptionUndo& undo)
{
    if (meeting.isDeleted())
        return;
    meeting.set(&Meeting::status, undo.status);
    meeting.set(&Meeting::language, undo.language);
    meeting.set(&Meeting::languageSourceRaw, undo.languageSourceRaw);
    meeting.set(&Meeting::failureReason, undo.failureReason);
    meeting.set(&Meeting::errorDetailStorage, undo.errorDetailStorage);
    meeting.set(&Meeting::aiPendingReason, undo.aiPendingReason);
    meeting.set(&Meeting::speakersFailureReason, undo.speakersFailureReason);
    meeting.set(&Meeting::speakersErrorDetailStorage, undo.speakersErrorDetailStorage);
    meeting.set(&Meeting::updatedAt, QDateTime::currentDateTimeUtc());
    saveIgnoringFailure(*m_services.store);
}

} // namespace tessaro
