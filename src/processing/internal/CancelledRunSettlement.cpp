#include "processing/ProcessingCoordinator.h"
#include "processing/internal/PipelineContext.h"
#include "processing/internal/PipelineStages.h"
#include "store/PersistenceStore.h"

#include <QCoreApplication>

// How a run whose task was cancelled leaves its meeting. Nothing is deleted: audio, transcript,
// speakers, markers and stored deliverables stay.

namespace tessaro {

void handleCancellation(PipelineContext& context, Meeting& meeting, PipelineCondition condition,
                        const std::optional<PipelineAppState>& appState)
{
    if (meeting.isDeleted())
        return;
    PersistenceStore& store = *context.services().store;
    if (context.coordinator.isUserCancelled(context.meetingID)) {
        meeting.set(&Meeting::status, MeetingStatus::failed);
        meeting.set(&Meeting::failureReason,
                    std::optional<QString>(QCoreApplication::translate(
                        "ProcessingCoordinator", "Processing was cancelled. You can retry whenever you want.")));
        meeting.set(&Meeting::aiPendingReason, std::optional<QString>());
        meeting.set(&Meeting::errorDetailStorage, std::optional<QString>());
        meeting.set(&Meeting::updatedAt, QDateTime::currentDateTimeUtc());
        saveIgnoringFailure(store);
        return;
    }
    if (!meeting.hasSummary() || meeting.aiPendingReason) {
        context.coordinator.failures().recordCondition(condition, meeting, appState);
        return;
    }
    // The meeting keeps a complete earlier result: it goes back to it, and the interruption is
    // seen only in the pipeline error log.
    PipelineFailureRecorder& failures = context.coordinator.failures();
    failures.appendErrorLogEvent(failures.detail(condition, PipelineErrorStage::ai, std::nullopt, appState), meeting,
                                 std::nullopt);
    context.coordinator.checkpoints().remove(meeting.id);
    meeting.set(&Meeting::status, MeetingStatus::ready);
    meeting.set(&Meeting::failureReason, std::optional<QString>());
    meeting.set(&Meeting::aiPendingReason, std::optional<QString>());
    meeting.set(&Meeting::errorDetailStorage, std::optional<QString>());
    meeting.set(&Meeting::updatedAt, QDateTime::currentDateTimeUtc());
    saveIgnoringFailure(store);
}

} // namespace tessaro
