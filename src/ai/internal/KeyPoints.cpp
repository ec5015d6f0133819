#include "ai/internal/KeyPoints.h"

#include "ai/AIPrompts.h"
#include "ai/TranscriptGrounding.h"
#include "ai/internal/AILogging.h"
#include "ai/internal/DeliverableRunState.h"
#include "ai/internal/PassRunner.h"

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

/// A summary with more usable bullets than this already walks through the meeting.
constexpr qsizetype enoughBullets = 2;

} // namespace

QCoro::Task<std::expected<QStringList, ModelRequestError>>
requestKeyPoints(const DeliverableGenerator& generator, QString text, std::optional<QString> languageCode,
                 RecordingKind kind, QString instructions, std::stop_token stop)
{
    const QString prompt = AIPrompts::keyPointsPrompt(text, languageCode, kind);
    auto points = co_await generator.keyPoints(prompt, std::move(instructions), std::move(stop));
    if (!points)
        co_return std::unexpected(std::move(points.error()));
    co_return std::move(points->points);
}

QCoro::Task<std::expected<SummaryDTO, ModelRequestError>> addKeyPoints(DeliverableRunState& run, SummaryDTO summary)
{
    if (!summary.hasText())
        co_return summary;
    if (TranscriptGrounding::validKeyPoints(summary.bullets, run.duration).size() > enoughBullets)
        co_return summary;

    std::vector<DeliverableFailure> failures;
    const DeliverableGenerator& generator = run.generator;
    const QString text = run.chapteredText;
    const std::optional<QString> languageCode = run.request.languageCode;
    const RecordingKind kind = run.deliverables.recordingKind;
    const QString instructions = run.prepared.instructions;
    const std::stop_token stop = run.context.stop;
    PassOperation<QStringList> operation = [&generator, text, languageCode, kind, instructions, stop] {
        return requestKeyPoints(generator, text, languageCode, kind, instructions, stop);
    };
    auto points = co_await runPass<QStringList>(run.service.runner(), u"summary.keyPoints"_s, QStringList(), run.model,
                                                failures, std::move(operation), run.requestScope());
    if (!points) {
        const AIProcessingError* error = processingError(points.error());
        if (!error || error->errorCase != AIProcessingError::Case::cloudUnavailable)
            co_return std::unexpected(std::move(points.error()));
        qCInfo(lcAI, "Puntos clave: Private Cloud Compute no respondió (%s).", qUtf8Printable(error->diagnosticCode()));
        co_return summary;
    }
    for (const DeliverableFailure& failure : failures)
        qCInfo(lcAI, "Puntos clave: el pedido falló: %s", qUtf8Printable(failure.error.diagnosticCode()));
    summary.bullets += *points;
    co_return summary;
}

} // namespace tessaro
