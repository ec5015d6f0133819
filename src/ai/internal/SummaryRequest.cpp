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
    // Started, then awaited, and the record built apart: GCC 12 destroys temporaries built in a
    // co_await or co_return expression twice.
    auto asking = withPhotoFallback<GenSummary>(
        u"summary"_s, imageGenerator, std::move(prepared), generator,
        [body, kindNote](const QString& photoText) -> QString { return body + photoText + kindNote; },
        [instructions, stop](const DeliverableGenerator& asked, QString prompt) {
            return asked.summary(std::move(prompt), instructions, stop);
        });
    auto summary = co_await asking;
    if (!summary)
        co_return std::unexpected(std::move(summary.error()));
    SummaryDTO result{std::move(summary->tldr), std::move(summary->bullets)};
    co_return result;
}

} // namespace tessaro
