// Temporary bodies of the stages and services that the run calls before their own files exist.
// Each function moves out of this file when it is written in full; the file then goes.

#include "ai/internal/DeliverableRun.h"
#include "ai/internal/DeliverableStages.h"
#include "ai/internal/ResumablePass.h"

namespace tessaro {

using namespace Qt::StringLiterals;

StageResult timelineStage(DeliverableRunState& run)
{
    const auto& generator = run.generator;
    const QString prompt = run.timelineSource;
    const QString instructions = run.prepared.instructions;
    const std::stop_token stop = run.context.stop;
    if (run.keptBase && !run.redoSet.contains(u"timeline"_s)) {
        run.deliverables.timeline = run.keptBase->timeline;
    } else if (run.timelineSource.isEmpty()) {
        run.deliverables.timeline = run.notesTimeline;
    } else {
        auto timeline = co_await runPass<std::vector<TimelineEntryDTO>>(
            run, u"timeline"_s, run.notesTimeline,
            [&generator, prompt, instructions, stop] { return generator.chapters(prompt, instructions, stop); });
        if (!timeline)
            co_return std::unexpected(std::move(timeline.error()));
        run.deliverables.timeline = std::move(*timeline);
    }
    run.countStep();
    co_return {};
}

QCoro::Task<std::expected<GeneratedDeliverables, ModelRequestError>>
runWithBackendPlan(FoundationModelsAIService& service, FoundationModelsAIService::Request request,
                   FoundationModelsAIService::Prepared prepared, DeliverableRunContext context)
{
    if (const auto& availability = service.configuration().availabilityError)
        if (auto error = availability(false))
            co_return std::unexpected(ModelRequestError(std::move(*error)));
    co_return co_await runOnDevice(service, std::move(request), std::move(prepared), std::move(context));
}

} // namespace tessaro
