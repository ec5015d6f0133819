// Temporary bodies of the stages and services that the run calls before their own files exist.
// Each function moves out of this file when it is written in full; the file then goes.

#include "ai/internal/DeliverableRun.h"
#include "ai/internal/DeliverableStages.h"
#include "ai/internal/ResumablePass.h"

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

template <class From, class To, class Convert>
PassOperation<To> converting(std::function<QCoro::Task<std::expected<From, ModelRequestError>>()> ask, Convert convert)
{
    return [ask = std::move(ask), convert]() -> QCoro::Task<std::expected<To, ModelRequestError>> {
        auto value = co_await ask();
        if (!value)
            co_return std::unexpected(std::move(value.error()));
        co_return convert(*value);
    };
}

} // namespace

StageResult laterPassesStage(DeliverableRunState& run)
{
    const auto& generator = run.generator;
    const QString prompt = run.chapteredText;
    const QString instructions = run.prepared.instructions;
    const std::stop_token stop = run.context.stop;
    const bool presentation = isPresentation(run.deliverables.recordingKind);
    if (presentation) {
        run.countStep();
        run.countStep();
    } else {
        auto actionItems = co_await resumablePass<std::vector<ActionItemDTO>>(
            run, u"actionItems"_s, {}, &GeneratedDeliverables::actionItems,
            [&generator, prompt, instructions, stop] { return generator.actionItems(prompt, instructions, stop); });
        if (!actionItems)
            co_return std::unexpected(std::move(actionItems.error()));
        run.deliverables.actionItems = std::move(*actionItems);
        auto decisions = co_await resumablePass<std::vector<DecisionDTO>>(
            run, u"decisions"_s, {}, &GeneratedDeliverables::decisions,
            [&generator, prompt, instructions, stop] { return generator.decisions(prompt, instructions, stop); });
        if (!decisions)
            co_return std::unexpected(std::move(decisions.error()));
        run.deliverables.decisions = std::move(*decisions);
    }
    auto insights = co_await resumablePass<InsightsDTO>(
        run, u"insights"_s, {}, &GeneratedDeliverables::insights,
        converting<GenInsights, InsightsDTO>(
            [&generator, prompt, instructions, stop] { return generator.insights(prompt, instructions, stop); },
            [](const GenInsights& answer) { return InsightsDTO{answer.questions, answer.risks, answer.peopleMentioned}; }));
    if (!insights)
        co_return std::unexpected(std::move(insights.error()));
    run.deliverables.insights = std::move(*insights);
    run.countStep(); // follow-ups
    run.countStep(); // takeaways
    run.countStep(); // quotes
    if (run.request.generateTitle) {
        auto title = co_await resumablePass<std::optional<QString>>(
            run, u"title"_s, std::nullopt, &GeneratedDeliverables::title,
            converting<GenTitle, std::optional<QString>>(
                [&generator, prompt, instructions, stop] { return generator.title(prompt, instructions, stop); },
                [](const GenTitle& answer) { return std::optional<QString>(answer.title); }));
        if (!title)
            co_return std::unexpected(std::move(title.error()));
        run.deliverables.title = std::move(*title);
    }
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
