#pragma once

#include "ai/AIProcessingError.h"
#include "ai/DeliverableRecords.h"
#include "ai/DeliverableRunContext.h"
#include "ai/FoundationModelsAIService.h"
#include "ai/internal/DeliverableRunState.h"

#include <qcoro/qcorotask.h>

#include <QString>
#include <QStringList>

#include <expected>
#include <optional>
#include <vector>

// The stages of a deliverable run, in the order `runDeliverables` calls them, and what the run
// asks of the checkpoint session and of the backend plan. Each stage reads and writes the run
// state, counts its steps and reports them; an error it returns ends the run.

namespace tessaro {

using StageResult = QCoro::Task<std::expected<void, ModelRequestError>>;

// Stages of the run, one after another.

/// The recording kind ("recordingKind"): the first counted step.
StageResult recordingKindStage(DeliverableRunState& run);
/// The timeline ("timeline") and its chapters, and the chaptered text the later stages read.
StageResult timelineStage(DeliverableRunState& run);
/// The summary ("summary") with its key points.
StageResult summaryStage(DeliverableRunState& run);
/// The minutes ("minutes").
StageResult minutesStage(DeliverableRunState& run);
/// Everything after the minutes, in order: action items, decisions, insights with the
/// open-question check, follow-ups, takeaways, quotes, marked moments, title.
StageResult laterPassesStage(DeliverableRunState& run);

// Long transcripts.

/// What the map-reduce of a long transcript leaves for the passes.
struct MapReduceNotes {
    QString mergedNotes;
    std::vector<KeyQuoteDTO> quotes;
    std::vector<TimelineEntryDTO> timeline;
    QStringList people;
    std::vector<DeliverableFailure> failures; ///< of the chunks that failed
};

/// The notes of `transcriptLines` split into chunks that fit the run's budget, merged.
QCoro::Task<std::expected<MapReduceNotes, ModelRequestError>> mapReduceNotes(DeliverableRunState& run,
                                                                             QString transcriptLines);
/// The timeline lines of the notes, then as much of the notes as the budget leaves.
QString mergedNotesPrompt(const std::vector<TimelineEntryDTO>& timeline, const QString& notes, int budget);

// The checkpoint session in force; every function does nothing without one.

/// Reports `completed` of `total` steps of the run.
void reportReduceProgress(MapReduceCheckpointSession* session, int completed, int total);
/// Reports the backend the run uses.
void reportModel(MapReduceCheckpointSession* session, AIProcessingModel model);

// The backend plan.

/// Chooses the backend of the call (the computer or "Cloud AI"), runs the deliverables on it and
/// completes on the computer what the remote backend left undone.
QCoro::Task<std::expected<GeneratedDeliverables, ModelRequestError>>
runWithBackendPlan(FoundationModelsAIService& service, FoundationModelsAIService::Request request,
                   FoundationModelsAIService::Prepared prepared, DeliverableRunContext context);

} // namespace tessaro
