#include "ai/AIPrompts.h"
#include "ai/internal/LaterPassOperations.h"
#include "ai/internal/MeetingLanguage.h"
#include "ai/internal/PhotoFallback.h"

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

QCoro::Task<std::expected<GenTakeaways, ModelRequestError>>
askTakeaways(const DeliverableGenerator& generator, QString prompt, QString instructions, std::stop_token stop)
{
    return generator.takeaways(std::move(prompt), std::move(instructions), std::move(stop));
}

/// One takeaways request on `generator`, and its one retry with the meeting-language reminder on
/// the same generator when the answer came back in another language.
QCoro::Task<std::expected<TakeawaysDTO, ModelRequestError>>
takeawaysInMeetingLanguage(const DeliverableGenerator& generator, QString prompt, QString instructions,
                           std::optional<QString> language, std::stop_token stop)
{
    auto first = co_await askTakeaways(generator, prompt, instructions, stop);
    if (!first)
        co_return std::unexpected(std::move(first.error()));
    const QString retryPrompt = prompt + meetingLanguageReminder(language);
    // Named, not a temporary of the awaited call: GCC 12 destroys a closure built inside a
    // co_await expression twice.
    std::function<QCoro::Task<std::expected<GenTakeaways, ModelRequestError>>()> retry =
        [&generator, retryPrompt, instructions, stop] { return askTakeaways(generator, retryPrompt, instructions, stop); };
    auto kept = co_await enforceMeetingLanguage<GenTakeaways>(std::move(*first), language, std::move(retry));
    if (!kept)
        co_return std::unexpected(std::move(kept.error()));
    co_return TakeawaysDTO{kept->keyIdeas, kept->toApply, kept->resources};
}

} // namespace

PassOperation<std::vector<FollowUpDTO>> generateFollowUps(const DeliverableRunState& run)
{
    return [imageGenerator = run.imageGenerator, prepared = run.prepared, generator = &run.generator,
            text = run.chapteredText, language = run.request.languageCode, stop = run.context.stop] {
        const QString prompt = AIPrompts::followUpsPrompt(text, language);
        return withPhotoFallback<std::vector<FollowUpDTO>>(
            u"followUps"_s, imageGenerator, prepared, *generator,
            [prompt](const QString& photoText) -> QString { return prompt + photoText; },
            [instructions = prepared.instructions, stop](const DeliverableGenerator& asked, QString fullPrompt) {
                return asked.followUps(std::move(fullPrompt), instructions, stop);
            });
    };
}

PassOperation<TakeawaysDTO> generateTakeaways(const DeliverableRunState& run)
{
    return [imageGenerator = run.imageGenerator, prepared = run.prepared, generator = &run.generator,
            text = run.chapteredText, language = run.request.languageCode, kind = run.deliverables.recordingKind,
            stop = run.context.stop] {
        const QString prompt = AIPrompts::takeawaysPrompt(text, language, kind);
        return withPhotoFallback<TakeawaysDTO>(
            u"takeaways"_s, imageGenerator, prepared, *generator,
            [prompt](const QString& photoText) -> QString { return prompt + photoText; },
            [instructions = prepared.instructions, language, stop](const DeliverableGenerator& asked,
                                                                   QString fullPrompt) {
                return takeawaysInMeetingLanguage(asked, std::move(fullPrompt), instructions, language, stop);
            });
    };
}

} // namespace tessaro
