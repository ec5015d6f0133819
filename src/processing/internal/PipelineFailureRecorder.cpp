#include "processing/internal/PipelineFailureRecorder.h"

#include "processing/PipelineErrorReport.h"
#include "processing/internal/PipelineContext.h"
#include "processing/internal/PipelineMeetingHelpers.h"

namespace tessaro {

using namespace Qt::StringLiterals;

PipelineFailureRecorder::PipelineFailureRecorder(PersistenceStore& store, PipelineErrorLog& errorLog,
                                                 DiagnosticEnvironment environment, Clock now)
    : m_store(store)
    , m_errorLog(errorLog)
    , m_environment(std::move(environment))
    , m_now(std::move(now))
{
}

PipelineErrorDetail PipelineFailureRecorder::detail(const PipelineError& error, std::optional<PipelineErrorStage> stage,
                                                    std::optional<QString> model,
                                                    std::optional<PipelineAppState> appState) const
{
    PipelineErrorDetail detail = PipelineErrorDetail::of(error, stage, m_environment, m_now(), appState);
    detail.model = std::move(model);
    return detail;
}

void PipelineFailureRecorder::recordFailure(Meeting& meeting, const PipelineError& error, PipelineErrorStage stage,
                                            std::optional<QString> model, std::optional<QDateTime> stageStartedAt)
{
    if (!meeting.isInContext())
        return;
    meeting.set(&Meeting::status, MeetingStatus::failed);
    const PipelineErrorDetail recorded = detail(error, stage, std::move(model));
    appendErrorLogEvent(recorded, meeting, stageStartedAt);
    meeting.set(&Meeting::errorDetailStorage, recorded.encoded());
    meeting.set(&Meeting::failureReason, std::optional(failureReasonText(recorded.kind, stage)));
    meeting.set(&Meeting::aiPendingReason, std::optional<QString>());
    meeting.set(&Meeting::updatedAt, m_now());
    save();
}

void PipelineFailureRecorder::markFailed(Meeting& meeting, const PipelineError& error, std::optional<QString> part,
                                         const std::vector<DeliverableFailure>& failures,
                                         std::optional<AIProcessingModel> route,
                                         std::optional<QDateTime> stageStartedAt,
                                         std::optional<PipelineAppState> appState)
{
    if (!meeting.isInContext())
        return;
    const std::optional<QString> runModel = route ? std::optional(rawValue(*route)) : std::nullopt;

    QStringList unrecovered;
    for (const DeliverableFailure& failure : failures) {
        PipelineErrorDetail line = detail(failure.error, PipelineErrorStage::ai, std::nullopt);
        line.part = failure.part;
        if (failure.model)
            line.model = rawValue(*failure.model);
        else if (failure.recovered)
            line.model = rawValue(AIProcessingModel::privateCloudCompute);
        else
            line.model = runModel;
        appendErrorLogEvent(line, meeting, stageStartedAt);
        if (!failure.recovered)
            unrecovered.append(failure.part);
    }

    PipelineErrorDetail stored = detail(error, PipelineErrorStage::ai, runModel, appState);
    stored.part = std::move(part);
    if (!unrecovered.isEmpty())
        stored.failedParts = unrecovered;
    // A failure of one part was logged with the part's own line above.
    if (!stored.part)
        appendErrorLogEvent(stored, meeting, stageStartedAt);

    meeting.set(&Meeting::errorDetailStorage, stored.encoded());
    const QString reason = failureReasonText(stored.kind, PipelineErrorStage::ai);
    meeting.set(&Meeting::status, MeetingStatus::failed);
    meeting.set(&Meeting::failureReason, std::optional(reason));
    meeting.set(&Meeting::aiPendingReason, std::optional(reason));
    meeting.set(&Meeting::updatedAt, m_now());
    save();
}

void PipelineFailureRecorder::recordCondition(PipelineCondition condition, Meeting& meeting,
                                              std::optional<PipelineAppState> appState)
{
    if (!meeting.isInContext())
        return;
    if (!meeting.segmentsStorage.empty()) {
        markFailed(meeting, condition, std::nullopt, {}, std::nullopt, std::nullopt, appState);
        return;
    }
    const PipelineErrorDetail recorded =
        detail(condition, PipelineErrorStage::transcription, transcriptionModelLabel(meeting), appState);
    appendErrorLogEvent(recorded, meeting, std::nullopt);
    meeting.set(&Meeting::errorDetailStorage, recorded.encoded());
    // Left in processing so that the next launch takes the meeting up again.
    meeting.set(&Meeting::status, MeetingStatus::processingTranscription);
    meeting.set(&Meeting::failureReason,
                std::optional(failureReasonText(recorded.kind, PipelineErrorStage::transcription)));
    meeting.set(&Meeting::aiPendingReason, std::optional<QString>());
    meeting.set(&Meeting::updatedAt, m_now());
    save();
}

void PipelineFailureRecorder::appendErrorLogEvent(const PipelineErrorDetail& detail, const Meeting& meeting,
                                                  std::optional<QDateTime> stageStartedAt)
{
    std::optional<double> stageSeconds;
    if (stageStartedAt)
        stageSeconds = double(stageStartedAt->msecsTo(m_now())) / 1000.0;
    std::optional<double> audioSeconds;
    if (const auto latest = latestRecording(meeting))
        audioSeconds = latest->durationSeconds;
    m_errorLog.append(detail.logEvent(meeting.id, stageSeconds, audioSeconds));
}

QString PipelineFailureRecorder::transcriptionModelLabel(const Meeting& meeting)
{
    return u"speech-transcriber ("_s + meeting.language.value_or(u"auto"_s) + u')';
}

void PipelineFailureRecorder::save()
{
    saveIgnoringFailure(m_store);
}

} // namespace tessaro
