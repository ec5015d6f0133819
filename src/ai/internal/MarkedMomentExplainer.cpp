#include "ai/internal/MarkedMomentExplainer.h"

#include "ai/AIPrompts.h"
#include "ai/TranscriptGrounding.h"
#include "ai/TranscriptText.h"
#include "ai/WeightedLength.h"
#include "ai/internal/AILogging.h"
#include "ai/internal/SecondAttempt.h"

#include <ranges>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

using Group = AIPrompts::MarkedMomentGroup;
using Batch = std::vector<Group>;
using BatchResult = std::expected<std::vector<MarkedMomentExplanationDTO>, ModelRequestError>;

qsizetype groupCost(const Group& group)
{
    return weightedLength(group.excerpt) + momentGroupOverhead;
}

/// The error that rejects a batch whose answers are confidently in another language.
std::optional<AIProcessingError> wrongLanguage(const std::vector<MomentExplanationItem>& items,
                                               const std::optional<QString>& languageCode)
{
    if (!languageCode)
        return std::nullopt;
    for (const MomentExplanationItem& item : items)
        if (!TranscriptText::isInLanguage(item.said, languageCode))
            return AIProcessingError::generationFailed(u"wrongLanguage"_s, AIFailureCause::unsupportedLanguage);
    return std::nullopt;
}

// Log lines are written outside the coroutines: GCC cannot keep the function name a log line
// records in a coroutine frame.

void logBatchFailed(int firstNumber, std::size_t batchSize, const AIProcessingError& error)
{
    qCCritical(lcAI, "Momentos marcados %d–%d: el lote falló: %s", firstNumber, firstNumber + int(batchSize) - 1,
               qUtf8Printable(error.errorDescription()));
}

void logUnexplained(qsizetype unexplained, std::size_t groupCount)
{
    qCCritical(lcAI, "Momentos marcados: %lld de %lld quedaron sin explicar.", qint64(unexplained), qint64(groupCount));
}

void appendAll(std::vector<MarkedMomentExplanationDTO>& explanations, std::vector<MarkedMomentExplanationDTO> found)
{
    std::ranges::move(found, std::back_inserter(explanations));
}

/// Each item with its group, by the number it carries; items of no group of the batch are dropped.
std::vector<MarkedMomentExplanationDTO> mappedToGroups(const std::vector<MomentExplanationItem>& items,
                                                       const Batch& batch, int firstNumber)
{
    std::vector<MarkedMomentExplanationDTO> records;
    for (const MomentExplanationItem& item : items) {
        const qint64 index = item.id - firstNumber;
        if (index < 0 || index >= qint64(batch.size()))
            continue;
        std::vector<double> offsets;
        for (const MarkerHint& marker : batch[std::size_t(index)].markers)
            offsets.push_back(marker.offsetSeconds);
        records.push_back({std::move(offsets), item.title, item.said, item.why});
    }
    return records;
}

/// One batch: its explanations; none when the batch failed in a way that only costs the batch,
/// which is then held in `pending`.
QCoro::Task<BatchResult> explainMomentBatch(Batch batch, int firstNumber, std::optional<QString> languageCode,
                                            const DeliverableGenerator& generator, QString instructions,
                                            std::optional<AIProcessingError>& pending, std::stop_token stop)
{
    const QString prompt = AIPrompts::markedMomentsPrompt(batch, firstNumber, languageCode);
    auto reply = co_await generator.momentExplanations(prompt, instructions, stop);
    std::optional<ModelRequestError> failure;
    if (!reply)
        failure = std::move(reply.error());
    else if (auto rejected = wrongLanguage(*reply, languageCode))
        failure = ModelRequestError(std::move(*rejected));

    if (!failure)
        co_return TranscriptGrounding::validMarkedMoments(mappedToGroups(*reply, batch, firstNumber));
    if (endsPass(*failure))
        co_return std::unexpected(std::move(*failure));
    const AIProcessingError& error = *processingError(*failure);
    logBatchFailed(firstNumber, batch.size(), error);
    pending = error;
    co_return std::vector<MarkedMomentExplanationDTO>{};
}

} // namespace

std::vector<Batch> momentBatches(const std::vector<Group>& groups, int budget, bool isCloud)
{
    const std::size_t groupLimit = isCloud ? cloudMomentBatchLimit : deviceMomentBatchLimit;
    const qsizetype characterLimit = qsizetype(budget) - momentPromptReserve;
    std::vector<Batch> batches;
    qsizetype accumulated = 0;
    for (const Group& group : groups) {
        const qsizetype cost = groupCost(group);
        const bool fits = !batches.empty()
            && (batches.back().empty()
                || (batches.back().size() < groupLimit && accumulated + cost <= characterLimit));
        if (!fits) {
            batches.emplace_back();
            accumulated = 0;
        }
        batches.back().push_back(group);
        accumulated += cost;
    }
    return batches;
}

bool isExplained(const std::vector<MarkerHint>& markers, const std::vector<MarkedMomentExplanationDTO>& explanations)
{
    return std::ranges::any_of(explanations, [&](const MarkedMomentExplanationDTO& explanation) {
        return std::ranges::equal(explanation.offsets, markers, {}, {}, &MarkerHint::offsetSeconds);
    });
}

QCoro::Task<std::expected<MomentExplanations, ModelRequestError>>
explainMarkedMoments(std::vector<Group> groups, const DeliverableGenerator& generator, QString instructions,
                     std::optional<QString> languageCode, int budget, bool isCloud, std::stop_token stop)
{
    std::vector<MarkedMomentExplanationDTO> explanations;
    std::optional<AIProcessingError> pending;

    int nextNumber = 1;
    for (const Batch& batch : momentBatches(groups, budget, isCloud)) {
        if (stop.stop_requested())
            co_return std::unexpected(ModelRequestError(RequestCancelled{}));
        auto found = co_await explainMomentBatch(batch, nextNumber, languageCode, generator, instructions, pending, stop);
        if (!found)
            co_return std::unexpected(std::move(found.error()));
        appendAll(explanations, std::move(*found));
        if (batch.size() > 1) {
            for (std::size_t i = 0; i < batch.size(); ++i) {
                if (isExplained(batch[i].markers, explanations))
                    continue;
                const Batch alone(1, batch[i]);
                auto single = co_await explainMomentBatch(alone, nextNumber + int(i), languageCode, generator,
                                                          instructions, pending, stop);
                if (!single)
                    co_return std::unexpected(std::move(single.error()));
                appendAll(explanations, std::move(*single));
            }
        }
        nextNumber += int(batch.size());
    }

    const auto unexplained = std::ranges::count_if(
        groups, [&](const Group& group) { return !isExplained(group.markers, explanations); });
    if (unexplained == 0)
        co_return MomentExplanations{std::move(explanations), std::nullopt};
    logUnexplained(unexplained, groups.size());
    if (!pending)
        pending = AIProcessingError::generationFailed(
            u"unexplainedMarkedMoments %1/%2"_s.arg(unexplained).arg(groups.size()));
    co_return MomentExplanations{std::move(explanations), std::move(pending)};
}

} // namespace tessaro
