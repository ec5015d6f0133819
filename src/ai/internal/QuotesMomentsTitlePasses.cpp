#include "ai/AIPrompts.h"
#include "ai/internal/LaterPassOperations.h"
#include "ai/internal/MarkedMomentExplainer.h"
#include "ai/internal/ShorterTitle.h"

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

using Explanations = std::vector<MarkedMomentExplanationDTO>;

QCoro::Task<std::expected<QString, ModelRequestError>> askTitle(const DeliverableGenerator& generator, QString prompt,
                                                                QString instructions, std::stop_token stop)
{
    auto answer = co_await generator.title(std::move(prompt), std::move(instructions), std::move(stop));
    if (!answer)
        co_return std::unexpected(std::move(answer.error()));
    co_return answer->title;
}

QCoro::Task<std::expected<std::optional<QString>, ModelRequestError>>
titleWithinWordLimit(const DeliverableGenerator& generator, QString prompt, QString instructions, std::stop_token stop)
{
    auto first = co_await askTitle(generator, prompt, instructions, stop);
    if (!first)
        co_return std::unexpected(std::move(first.error()));
    const QString shorterPrompt = prompt + AIPrompts::titleWordLimitReminder();
    // Named, not a temporary of the awaited call: GCC 12 destroys a closure built inside a
    // co_await expression twice.
    std::function<QCoro::Task<std::expected<QString, ModelRequestError>>()> retry =
        [&generator, shorterPrompt, instructions, stop] { return askTitle(generator, shorterPrompt, instructions, stop); };
    auto kept = co_await shorterTitleIfNeeded(std::move(*first), std::move(retry));
    if (!kept)
        co_return std::unexpected(std::move(kept.error()));
    co_return std::optional<QString>(std::move(*kept));
}

QCoro::Task<std::expected<Explanations, ModelRequestError>>
explainPending(const DeliverableGenerator& generator, std::vector<AIPrompts::MarkedMomentGroup> pending,
               Explanations existing, Explanations& gathered, QString instructions, std::optional<QString> language,
               int budget, bool isCloud, std::stop_token stop)
{
    if (pending.empty())
        co_return existing;
    auto explained = co_await explainMarkedMoments(std::move(pending), generator, std::move(instructions),
                                                   std::move(language), budget, isCloud, std::move(stop));
    if (!explained)
        co_return std::unexpected(std::move(explained.error()));
    gathered = std::move(existing);
    std::ranges::move(explained->explanations, std::back_inserter(gathered));
    if (explained->pending)
        co_return std::unexpected(ModelRequestError(std::move(*explained->pending)));
    co_return gathered;
}

} // namespace

PassOperation<std::vector<KeyQuoteDTO>> generateQuotes(const DeliverableRunState& run)
{
    return [generator = &run.generator, prompt = AIPrompts::quotesPrompt(run.chapteredText),
            instructions = run.prepared.instructions, stop = run.context.stop] {
        return generator->quotes(prompt, instructions, stop);
    };
}

PassOperation<Explanations> generateMarkedMoments(const DeliverableRunState& run,
                                                  std::vector<AIPrompts::MarkedMomentGroup> pending,
                                                  Explanations existing, Explanations& gathered)
{
    return [generator = &run.generator, pending = std::move(pending), existing = std::move(existing), &gathered,
            instructions = run.prepared.instructions, language = run.request.languageCode, budget = run.budget,
            isCloud = run.model == AIProcessingModel::privateCloudCompute, stop = run.context.stop] {
        return explainPending(*generator, pending, existing, gathered, instructions, language, budget, isCloud, stop);
    };
}

PassOperation<std::optional<QString>> generateTitle(const DeliverableRunState& run)
{
    return [generator = &run.generator,
            prompt = AIPrompts::titlePrompt(run.chapteredText, run.request.languageCode),
            instructions = run.prepared.instructions, stop = run.context.stop] {
        return titleWithinWordLimit(*generator, prompt, instructions, stop);
    };
}

} // namespace tessaro
