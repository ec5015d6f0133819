// Minimal bodies of the stages whose full forms are being written in their own files; each
// function leaves this file when its own file lands.

#include "ai/FoundationModelsAIService.h"
#include "ai/TranscriptText.h"
#include "processing/ProcessingCoordinator.h"
#include "processing/internal/PipelineContext.h"
#include "processing/internal/PipelineMeetingHelpers.h"
#include "processing/internal/PipelineStages.h"
#include "store/PersistenceStore.h"

#include <qcoro/qcorofuture.h>

#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

QCoro::Task<std::vector<TranscriptSegmentDTO>> redactTranscript(PipelineContext&, std::vector<TranscriptSegmentDTO> segments,
                                                               Meeting&)
{
    co_return segments;
}

void recordDeliverableRedactions(PipelineContext&, Meeting&, const std::optional<QString>&)
{
}

QCoro::Task<std::expected<void, RequestCancelled>> identifySpeakersStage(PipelineContext& context, Meeting&)
{
    if (context.isCancelled())
        co_return std::unexpected(RequestCancelled{});
    co_return {};
}

QCoro::Task<> identifySpeakersOnDemand(PipelineContext&, Meeting&)
{
    co_return;
}

QCoro::Task<> generateDeliverables(PipelineContext& context, Meeting& meeting, bool)
{
    ProcessingCoordinator& coordinator = context.coordinator;
    meeting.set(&Meeting::status, MeetingStatus::processingAI);
    meeting.set(&Meeting::updatedAt, QDateTime::currentDateTimeUtc());
    saveIgnoringFailure(*context.services().store);
    coordinator.setProgress(meeting.id, ProcessingCoordinator::Progress{MeetingStatus::processingAI, 0.0});
    coordinator.publishSnapshot(ProcessingSnapshot{ProcessingStage::writingMinutes, std::nullopt, std::nullopt, std::nullopt},
                                meeting.id);

    FoundationModelsAIService::Inputs inputs;
    inputs.segments = meeting.transcriptDTOs();
    inputs.transcript = TranscriptText::promptTranscript(inputs.segments);
    inputs.meetingTitle = meeting.title;
    inputs.languageCode = meeting.language;
    DeliverableRunContext run;
    run.stop = context.stop;
    auto generation = context.services().ai->generateDeliverables(std::move(inputs), run);
    auto result = co_await generation;
    if (meeting.isDeleted())
        co_return;
    if (context.isCancelled() || (!result && std::holds_alternative<RequestCancelled>(result.error()))) {
        handleCancellation(context, meeting, PipelineCondition::backgroundTimeExpired, std::nullopt);
        co_return;
    }
    if (!result) {
        context.coordinator.failures().markFailed(meeting, result.error(), std::nullopt, {}, std::nullopt, std::nullopt,
                                                  std::nullopt);
        co_return;
    }
    {
        if (result->summary.hasText()) {
            auto summary = std::make_shared<Summary>(QUuid::createUuid(), result->summary.tldr, result->summary.bullets, false);
            meeting.summary.set(summary);
        }
        meeting.set(&Meeting::status, MeetingStatus::ready);
        meeting.set(&Meeting::aiPendingReason, std::optional<QString>());
    }
    meeting.set(&Meeting::updatedAt, QDateTime::currentDateTimeUtc());
    saveIgnoringFailure(*context.services().store);
}

} // namespace tessaro
