#pragma once

#include "ai/DeliverableRecords.h"
#include "processing/PipelineErrorDetail.h"
#include "store/Meeting.h"
#include "store/MeetingEnums.h"
#include "store/PersistenceStore.h"
#include "store/PipelineErrorLog.h"

#include <QDateTime>

#include <functional>
#include <optional>
#include <vector>

namespace tessaro {

/// Writes every failure of a processing run on the meeting (status, failure reason, stored
/// detail) and as one line per recorded detail in the pipeline error log. Main thread only,
/// like the store's context; a meeting that left its context is skipped without a trace.
class PipelineFailureRecorder {
public:
    using Clock = std::function<QDateTime()>;

    PipelineFailureRecorder(PersistenceStore& store, PipelineErrorLog& errorLog, DiagnosticEnvironment environment,
                            Clock now = &QDateTime::currentDateTimeUtc);

    /// A failed transcription or a failed step before the AI stage: status `failed`, the detail
    /// stored and logged, the failure reason set, the pending-AI reason cleared, saved.
    void recordFailure(Meeting& meeting, const PipelineError& error, PipelineErrorStage stage,
                       std::optional<QString> model, std::optional<QDateTime> stageStartedAt);

    /// A failed AI stage: one log line per deliverable failure, the stored `ai` detail (logged
    /// too when it names no part), status `failed`, the reason also as the pending-AI reason, saved.
    void markFailed(Meeting& meeting, const PipelineError& error, std::optional<QString> part,
                    const std::vector<DeliverableFailure>& failures, std::optional<AIProcessingModel> route,
                    std::optional<QDateTime> stageStartedAt, std::optional<PipelineAppState> appState);

    /// A condition that interrupted a run: with a transcript, an AI failure; without one, a
    /// `transcription` detail that leaves the meeting `processingTranscription` for the next launch.
    void recordCondition(PipelineCondition condition, Meeting& meeting, std::optional<PipelineAppState> appState);

    /// Appends the log line of `detail` on the meeting, with the seconds since the stage began
    /// and the length of the meeting's latest recording.
    void appendErrorLogEvent(const PipelineErrorDetail& detail, const Meeting& meeting,
                             std::optional<QDateTime> stageStartedAt);

    /// A detail of `error` stamped now with this program's version and system (for stages that
    /// store their own details, such as speaker identification).
    PipelineErrorDetail detail(const PipelineError& error, std::optional<PipelineErrorStage> stage,
                               std::optional<QString> model, std::optional<PipelineAppState> appState = std::nullopt) const;

    /// "speech-transcriber (<the meeting's language, or auto>)".
    static QString transcriptionModelLabel(const Meeting& meeting);

    const DiagnosticEnvironment& environment() const { return m_environment; }

private:
    void save();

    PersistenceStore& m_store;
    PipelineErrorLog& m_errorLog;
    DiagnosticEnvironment m_environment;
    Clock m_now;
};

} // namespace tessaro
