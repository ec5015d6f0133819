#include "ai/internal/SummaryRequest.h"

#include "ai/AIPrompts.h"
#include "ai/internal/PhotoFallback.h"

namespace tessaro {

using namespace Qt::StringLiterals;

QCoro::Task<std::expected<SummaryDTO, ModelRequestError>>
requestSummary(const DeliverableGenerator* imageGenerator, FoundationModelsAIService::Prepared prepared,
               const DeliverableGenerator& generator, PromptSet promptSet, QString text, RecordingKind kind,
               QString instructions, std::stop_token stop)
{
    const QString body = promptSet.summary + u"\n\nTranscript:\n"_s + text;
    const QString kindNote = AIPrompts::presentationNote(kind);
    PhotoPrompt prompt = [body, kindNote](const QString& photoText) -> QString { return body + photoText + kindNote; };
    AskGenerator<GenSummary> ask = [instructions, stop](const DeliverableGenerator& asked, QString prompt) {
        return asked.summary(std::move(prompt), instructions, stop);
    };
    auto summary = co_await withPhotoFallback<GenSummary>(u"summary"_s, imageGenerator, std::move(prepared), generator,
                                                          std::move(prompt), std::move(ask));
    if (!summary)
        co_return std::unexpected(std::move(summary.error()));
    co_return SummaryDTO{std::move(summary->tldr), std::move(summary->bullets)};
}

} // namespace tessaro
