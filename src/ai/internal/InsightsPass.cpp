#include "ai/AIPrompts.h"
#include "ai/OpenQuestionCheckPrompt.h"
#include "ai/internal/AILogging.h"
#include "ai/internal/LaterPassOperations.h"
#include "ai/internal/PhotoFallback.h"
#include "ai/internal/PromptTexts.h"

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

const QString kQuestionStatusPass = u"insights.questionStatus"_s;

QCoro::Task<std::expected<InsightsDTO, ModelRequestError>> askInsights(const DeliverableGenerator& generator,
                                                                      QString prompt, QString instructions,
                                                                      std::stop_token stop)
{
    auto answer = co_await generator.insights(std::move(prompt), std::move(instructions), std::move(stop));
    if (!answer)
        co_return std::unexpected(std::move(answer.error()));
    co_return InsightsDTO{answer->questions, answer->risks, answer->peopleMentioned};
}

QCoro::Task<std::expected<GenQuestionStatus, ModelRequestError>>
askQuestionStatus(const DeliverableGenerator& generator, QString prompt, std::stop_token stop)
{
    auto answer = co_await generator.questionCheck(std::move(prompt), openQuestionCheckInstructions(), std::move(stop));
    if (!answer)
        co_return std::unexpected(std::move(answer.error()));
    co_return answer->status; // the model's answer only justifies the status to itself
}

/// The operation of one question's check: its status only.
PassOperation<GenQuestionStatus> checkQuestion(const DeliverableGenerator& generator, QString prompt,
                                               std::stop_token stop)
{
    return [&generator, prompt, stop] { return askQuestionStatus(generator, prompt, stop); };
}

// Log lines are written outside the coroutine: GCC cannot keep a log line's category in a
// coroutine frame without warnings.

void logDropped(GenQuestionStatus status)
{
    qCInfo(lcAI, "Preguntas abiertas: se descarta una pregunta %s.",
           status == GenQuestionStatus::answered ? "respondida" : "retórica");
}

void logCloudSilent(const AIProcessingError& error, bool deviceTakesOver)
{
    if (deviceTakesOver)
        qCCritical(lcAI,
                   "Preguntas abiertas: Private Cloud Compute no respondió (%s); las que faltan se verifican en el "
                   "dispositivo.",
                   qUtf8Printable(error.diagnosticCode()));
    else
        qCCritical(lcAI,
                   "Preguntas abiertas: Private Cloud Compute no respondió (%s) y el dispositivo no puede verificar "
                   "las que faltan; la pasada queda pendiente.",
                   qUtf8Printable(error.diagnosticCode()));
}

void logFailedChecks(const std::vector<DeliverableFailure>& failures)
{
    for (const DeliverableFailure& failure : failures)
        qCInfo(lcAI, "Preguntas abiertas: el pedido falló: %s", qUtf8Printable(failure.error.diagnosticCode()));
}

/// Whether the computer can take over the check the remote backend left.
bool deviceCanTakeOver(const FoundationModelsAIService& service)
{
    if (service.retryPolicy().appState && service.retryPolicy().appState() == PipelineAppState::background)
        return false;
    const auto& availability = service.configuration().availabilityError;
    return !availability || !availability(false);
}

} // namespace

PassOperation<InsightsDTO> generateInsights(const DeliverableRunState& run)
{
    return [imageGenerator = run.imageGenerator, prepared = run.prepared, generator = &run.generator,
            text = run.chapteredText, language = run.request.languageCode, kind = run.deliverables.recordingKind,
            stop = run.context.stop] {
        const QString prompt = AIPrompts::insightsPrompt(text, language, kind);
        return withPhotoFallback<InsightsDTO>(
            u"insights"_s, imageGenerator, prepared, *generator,
            [prompt](const QString& photoText) -> QString { return prompt + photoText; },
            [instructions = prepared.instructions, stop](const DeliverableGenerator& asked, QString fullPrompt) {
                return askInsights(asked, std::move(fullPrompt), instructions, stop);
            });
    };
}

const QString& openQuestionCheckInstructions()
{
    return promptText(u"open-question-check-instructions");
}

QCoro::Task<std::expected<OpenQuestionsCheck, ModelRequestError>> checkOpenQuestions(DeliverableRunState& run,
                                                                                  QStringList questions)
{
    OpenQuestionsCheck check;
    const DeliverableGenerator* generator = &run.generator;
    AIProcessingModel model = run.model;
    for (const QString& question : questions) {
        const auto window = AIPrompts::openQuestionExcerpt(question, run.request.segments);
        if (!window) {
            check.kept.append(question);
            continue;
        }
        const QString prompt = AIPrompts::openQuestionCheckPrompt(question, *window, run.deliverables.recordingKind);
        while (true) {
            std::vector<DeliverableFailure> failures; // only logged: a failed check keeps its question
            auto status = co_await runPass<GenQuestionStatus>(run.service.runner(), kQuestionStatusPass,
                                                              GenQuestionStatus::open, model, failures,
                                                              checkQuestion(*generator, prompt, run.context.stop),
                                                              run.requestScope());
            if (status) {
                logFailedChecks(failures);
                if (*status == GenQuestionStatus::open)
                    check.kept.append(question);
                else
                    logDropped(*status);
                break;
            }
            const AIProcessingError* error = processingError(status.error());
            if (!error || error->errorCase != AIProcessingError::Case::cloudUnavailable
                || model != AIProcessingModel::privateCloudCompute)
                co_return std::unexpected(std::move(status.error()));

            run.cutError = *error;
            const bool deviceTakesOver = deviceCanTakeOver(run.service);
            logCloudSilent(*error, deviceTakesOver);
            if (!deviceTakesOver) {
                run.failures.push_back(DeliverableFailure{u"insights"_s, *error, false, std::nullopt});
                co_return check;
            }
            run.failures.push_back(DeliverableFailure{u"privateCloudCompute."_s + kQuestionStatusPass, *error, true,
                                                      AIProcessingModel::privateCloudCompute});
            logFailedChecks(failures);
            generator = &run.service.generator();
            model = AIProcessingModel::onDevice;
        }
    }
    check.switchedToDevice = model != run.model;
    co_return check;
}

} // namespace tessaro
