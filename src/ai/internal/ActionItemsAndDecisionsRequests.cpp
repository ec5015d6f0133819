#include "ai/internal/ActionItemsAndDecisionsRequests.h"

#include "ai/internal/PhotoFallback.h"

namespace tessaro {

using namespace Qt::StringLiterals;

const QString decisionRule =
    u"\n\nA decision is only something the participants explicitly agreed on or chose. A task someone will do is "
    u"not a decision: never repeat an action item as a decision. Return an empty list if nothing was decided."_s;

QCoro::Task<std::expected<std::vector<ActionItemDTO>, ModelRequestError>>
actionItemsWithPhotoFallback(QString part, const DeliverableGenerator* imageGenerator,
                             FoundationModelsAIService::Prepared prepared, const DeliverableGenerator& generator,
                             PromptSet promptSet, QString text, QString instructions, std::stop_token stop)
{
    const QString body = promptSet.actionItems + u"\n\nTranscript:\n"_s + text;
    PhotoPrompt prompt = [body](const QString& photoText) -> QString { return body + photoText; };
    AskGenerator<std::vector<ActionItemDTO>> ask = [instructions, stop](const DeliverableGenerator& asked,
                                                                        QString prompt) {
        return asked.actionItems(std::move(prompt), instructions, stop);
    };
    co_return co_await withPhotoFallback<std::vector<ActionItemDTO>>(std::move(part), imageGenerator, std::move(prepared),
                                                                     generator, std::move(prompt), std::move(ask));
}

QCoro::Task<std::expected<std::vector<DecisionDTO>, ModelRequestError>>
decisionsWithPhotoFallback(QString part, const DeliverableGenerator* imageGenerator,
                           FoundationModelsAIService::Prepared prepared, const DeliverableGenerator& generator,
                           PromptSet promptSet, QString text, QString decisionMarkers, QString instructions,
                           std::stop_token stop)
{
    const QString body = promptSet.decisions + u"\n\nTranscript:\n"_s + text;
    const QString tail = decisionMarkers + decisionRule;
    PhotoPrompt prompt = [body, tail](const QString& photoText) -> QString { return body + photoText + tail; };
    AskGenerator<std::vector<DecisionDTO>> ask = [instructions, stop](const DeliverableGenerator& asked,
                                                                      QString prompt) {
        return asked.decisions(std::move(prompt), instructions, stop);
    };
    co_return co_await withPhotoFallback<std::vector<DecisionDTO>>(std::move(part), imageGenerator, std::move(prepared),
                                                                   generator, std::move(prompt), std::move(ask));
}

} // namespace tessaro
