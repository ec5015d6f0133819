#include "ai/FoundationModelsGenerator.h"

#include "ai/GuidedRecordConversions.h"
#include "ai/WeightedLength.h"
#include "ai/internal/AILogging.h"

#include <QJsonDocument>

#include <cmath>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

constexpr int deviceBaseTokenLimit = 1500;

QString failureKindName(GenerationFailure::Kind kind)
{
    switch (kind) {
    case GenerationFailure::Kind::cancelled: return u"cancelled"_s;
    case GenerationFailure::Kind::contextOverflow: return u"contextOverflow"_s;
    case GenerationFailure::Kind::unavailable: return u"unavailable"_s;
    case GenerationFailure::Kind::failed: return u"failed"_s;
    }
    return {};
}

template <class T, class Converted, class Convert>
QCoro::Task<std::expected<Converted, ModelRequestError>> converted(QCoro::Task<std::expected<T, ModelRequestError>> task,
                                                                   Convert convert)
{
    auto result = co_await std::move(task);
    if (!result)
        co_return std::unexpected(std::move(result.error()));
    co_return convert(*result);
}

} // namespace

FoundationModelsGenerator::FoundationModelsGenerator(Backend backend, GenerationEngine& onDeviceEngine,
                                                     GenerationEngine& cloudEngine, TextBound textBound)
    : m_backend(backend)
    , m_onDeviceEngine(&onDeviceEngine)
    , m_cloudEngine(&cloudEngine)
    , m_textBound(textBound)
{
}

bool FoundationModelsGenerator::supportsImages(Backend)
{
    return false;
}

int FoundationModelsGenerator::responseTokenLimit(const QString& prompt)
{
    if (prompt.isEmpty())
        return deviceBaseTokenLimit;
    const double ratio = double(weightedLength(prompt)) / double(characterCount(prompt));
    if (ratio <= 1.0)
        return deviceBaseTokenLimit;
    return int(std::round(deviceBaseTokenLimit * std::min(ratio, 3.0)));
}

ModelRequestError FoundationModelsGenerator::deviceError(const GenerationFailure& failure)
{
    switch (failure.kind) {
    case GenerationFailure::Kind::cancelled:
        return RequestCancelled{};
    case GenerationFailure::Kind::contextOverflow:
        return AIProcessingError::contextOverflow();
    case GenerationFailure::Kind::unavailable:
        return AIProcessingError::temporarilyUnavailable(failure.detail, AIBusyCause::assetsUnavailable);
    case GenerationFailure::Kind::failed:
        return AIProcessingError::generationFailed(failure.detail);
    }
    return AIProcessingError::generationFailed(failure.detail);
}

ModelRequestError FoundationModelsGenerator::cloudError(const GenerationFailure& failure)
{
    switch (failure.kind) {
    case GenerationFailure::Kind::cancelled:
        return RequestCancelled{};
    case GenerationFailure::Kind::contextOverflow:
        return AIProcessingError::contextOverflow();
    case GenerationFailure::Kind::unavailable:
    case GenerationFailure::Kind::failed:
        return AIProcessingError::cloudUnavailable(failure.detail,
                                                   failure.detail + u" GenerationFailure "_s + failureKindName(failure.kind));
    }
    return AIProcessingError::cloudUnavailable(failure.detail);
}

ModelRequestError FoundationModelsGenerator::engineError(const GenerationFailure& failure) const
{
    return m_backend == Backend::onDevice ? deviceError(failure) : cloudError(failure);
}

GenerationRequest FoundationModelsGenerator::request(const GenerationSchema& schema, QString instructions,
                                                     QString prompt, std::stop_token stop) const
{
    GenerationRequest request;
    request.instructions = std::move(instructions);
    request.maximumResponseTokens
        = m_backend == Backend::onDevice ? responseTokenLimit(prompt) : cloudResponseTokenLimit;
    request.prompt = prompt + u"\n\n"_s + schemaPromptText(schema);
    request.grammar = gbnfGrammar(schema, m_textBound);
    request.jsonSchema = QJsonDocument::fromJson(jsonSchema(schema, m_textBound).jsonText()).object();
    request.schemaName = schema.typeName;
    request.stopToken = std::move(stop);
    return request;
}

void FoundationModelsGenerator::logUndecodable(const QString& typeName, const QString& message)
{
    qCWarning(lcAI, "La respuesta del modelo no forma un %s: %s", qUtf8Printable(typeName), qUtf8Printable(message));
}

auto FoundationModelsGenerator::classifyRecording(QString prompt, QString instructions, std::stop_token stop) const
    -> Result<GenRecordingClassification>
{
    return generate<GenRecordingClassification>(std::move(instructions), std::move(prompt), std::move(stop));
}

auto FoundationModelsGenerator::summary(QString prompt, QString instructions, std::stop_token stop) const
    -> Result<GenSummary>
{
    return generate<GenSummary>(std::move(instructions), std::move(prompt), std::move(stop));
}

auto FoundationModelsGenerator::minutes(QString prompt, QString instructions, std::stop_token stop) const
    -> Result<MinutesDTO>
{
    return converted<GenMinutes, MinutesDTO>(generate<GenMinutes>(std::move(instructions), std::move(prompt), std::move(stop)),
                                             toMinutesDTO);
}

auto FoundationModelsGenerator::actionItems(QString prompt, QString instructions, std::stop_token stop) const
    -> Result<std::vector<ActionItemDTO>>
{
    return converted<GenActionItems, std::vector<ActionItemDTO>>(
        generate<GenActionItems>(std::move(instructions), std::move(prompt), std::move(stop)), toActionItemDTOs);
}

auto FoundationModelsGenerator::decisions(QString prompt, QString instructions, std::stop_token stop) const
    -> Result<std::vector<DecisionDTO>>
{
    return converted<GenDecisions, std::vector<DecisionDTO>>(
        generate<GenDecisions>(std::move(instructions), std::move(prompt), std::move(stop)), toDecisionDTOs);
}

auto FoundationModelsGenerator::insights(QString prompt, QString instructions, std::stop_token stop) const
    -> Result<GenInsights>
{
    return generate<GenInsights>(std::move(instructions), std::move(prompt), std::move(stop));
}

auto FoundationModelsGenerator::followUps(QString prompt, QString instructions, std::stop_token stop) const
    -> Result<std::vector<FollowUpDTO>>
{
    return converted<GenFollowUps, std::vector<FollowUpDTO>>(
        generate<GenFollowUps>(std::move(instructions), std::move(prompt), std::move(stop)), toFollowUpDTOs);
}

auto FoundationModelsGenerator::takeaways(QString prompt, QString instructions, std::stop_token stop) const
    -> Result<GenTakeaways>
{
    return generate<GenTakeaways>(std::move(instructions), std::move(prompt), std::move(stop));
}

auto FoundationModelsGenerator::quotes(QString prompt, QString instructions, std::stop_token stop) const
    -> Result<std::vector<KeyQuoteDTO>>
{
    return converted<GenQuotes, std::vector<KeyQuoteDTO>>(
        generate<GenQuotes>(std::move(instructions), std::move(prompt), std::move(stop)), toKeyQuoteDTOs);
}

auto FoundationModelsGenerator::chapters(QString prompt, QString instructions, std::stop_token stop) const
    -> Result<std::vector<TimelineEntryDTO>>
{
    return converted<GenChapters, std::vector<TimelineEntryDTO>>(
        generate<GenChapters>(std::move(instructions), std::move(prompt), std::move(stop)), toTimelineEntryDTOs);
}

auto FoundationModelsGenerator::keyPoints(QString prompt, QString instructions, std::stop_token stop) const
    -> Result<GenKeyPoints>
{
    return generate<GenKeyPoints>(std::move(instructions), std::move(prompt), std::move(stop));
}

auto FoundationModelsGenerator::title(QString prompt, QString instructions, std::stop_token stop) const
    -> Result<GenTitle>
{
    return generate<GenTitle>(std::move(instructions), std::move(prompt), std::move(stop));
}

auto FoundationModelsGenerator::momentExplanations(QString prompt, QString instructions, std::stop_token stop) const
    -> Result<std::vector<MomentExplanationItem>>
{
    return converted<GenMomentExplanations, std::vector<MomentExplanationItem>>(
        generate<GenMomentExplanations>(std::move(instructions), std::move(prompt), std::move(stop)),
        toMomentExplanationItems);
}

auto FoundationModelsGenerator::questionCheck(QString prompt, QString instructions, std::stop_token stop) const
    -> Result<GenQuestionCheck>
{
    return generate<GenQuestionCheck>(std::move(instructions), std::move(prompt), std::move(stop));
}

auto FoundationModelsGenerator::chunkNotes(QString prompt, QString instructions, std::stop_token stop) const
    -> Result<ChunkNotesDTO>
{
    return converted<GenChunkNotes, ChunkNotesDTO>(
        generate<GenChunkNotes>(std::move(instructions), std::move(prompt), std::move(stop)), toChunkNotesDTO);
}

} // namespace tessaro
