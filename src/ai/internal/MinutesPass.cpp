#include "ai/internal/MinutesPass.h"

#include "ai/AIPrompts.h"
#include "ai/internal/DeliverableStages.h"
#include "ai/internal/MeetingLanguage.h"
#include "ai/internal/PhotoFallback.h"
#include "ai/internal/ResumablePass.h"

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

/// One request on `generator`, held to the meeting's language.
QCoro::Task<std::expected<MinutesDTO, ModelRequestError>>
minutesHeldToMeetingLanguage(const DeliverableGenerator& generator, QString prompt, QString instructions,
                             std::optional<QString> languageCode, std::stop_token stop)
{
    auto first = co_await generator.minutes(prompt, instructions, stop);
    if (!first)
        co_return first;
    const QString reminded = prompt + meetingLanguageReminder(languageCode);
    std::function<QCoro::Task<std::expected<MinutesDTO, ModelRequestError>>()> retry =
        [&generator, reminded, instructions, stop] { return generator.minutes(reminded, instructions, stop); };
    co_return co_await enforceMeetingLanguage<MinutesDTO>(std::move(*first), languageCode, std::move(retry));
}

} // namespace

QString minutesPrompt(const MinutesInputs& inputs, const QString& photoText)
{
    QString prompt = inputs.promptSet.minutes;
    prompt.replace(u"{{TITLE}}"_s, inputs.meetingTitle);
    return prompt + u"\n\nTranscript:\n"_s + inputs.chapteredText + photoText + inputs.importantAndDecisionMarkers
           + AIPrompts::minutesKindNote(inputs.kind);
}

QCoro::Task<std::expected<MinutesDTO, ModelRequestError>> generateMinutes(MinutesInputs inputs)
{
    const QString instructions = inputs.prepared.instructions;
    const std::optional<QString> languageCode = inputs.languageCode;
    const std::stop_token stop = inputs.stop;
    const DeliverableGenerator* imageGenerator = inputs.imageGenerator;
    const DeliverableGenerator& generator = *inputs.generator;
    FoundationModelsAIService::Prepared prepared = inputs.prepared;
    PhotoPrompt prompt = [inputs](const QString& photoText) { return minutesPrompt(inputs, photoText); };
    AskGenerator<MinutesDTO> ask = [instructions, languageCode, stop](const DeliverableGenerator& asked,
                                                                      QString prompt) {
        return minutesHeldToMeetingLanguage(asked, std::move(prompt), instructions, languageCode, stop);
    };
    co_return co_await withPhotoFallback<MinutesDTO>(u"minutes"_s, imageGenerator, std::move(prepared), generator,
                                                     std::move(prompt), std::move(ask));
}

StageResult minutesStage(DeliverableRunState& run)
{
    MinutesInputs inputs{run.imageGenerator,
                         run.prepared,
                         &run.generator,
                         run.request.promptSet,
                         run.chapteredText,
                         run.request.meetingTitle,
                         run.importantAndDecisionMarkers,
                         run.deliverables.recordingKind,
                         run.request.languageCode,
                         run.context.stop};
    MinutesDTO fallback;
    fallback.title = run.request.meetingTitle;
    PassOperation<MinutesDTO> operation = [inputs] { return generateMinutes(inputs); };
    auto minutes = co_await resumablePass<MinutesDTO>(run, u"minutes"_s, std::move(fallback),
                                                      &GeneratedDeliverables::minutes, std::move(operation));
    if (!minutes)
        co_return std::unexpected(std::move(minutes.error()));
    run.deliverables.minutes = std::move(*minutes);
    co_return {};
}

} // namespace tessaro
