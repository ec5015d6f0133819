#pragma once

#include "ai/AIProcessingError.h"
#include "ai/DeliverableGenerator.h"
#include "ai/DeliverableRecords.h"
#include "ai/GenerationEngine.h"
#include "ai/GuidedRecords.h"
#include "ai/SchemaConversion.h"

#include <qcoro/qcorotask.h>

#include <expected>
#include <stop_token>
#include <vector>

namespace tessaro {

/// The one component that asks the language model for a meeting deliverable: for each request
/// it builds the schema of the requested record, asks the engine of its backend for one answer
/// held to that schema (the grammar for the local engine, the JSON Schema for the remote one,
/// with the schema and its field guides in the prompt), decodes the answer strictly, and turns
/// every failure but a cancellation into an `AIProcessingError`. An answer that does not decode
/// is asked for once more; a second one fails the request. It neither waits, gates nor retries
/// busy models: the request runner does that. A plain value; the engines must outlive it.
class FoundationModelsGenerator final : public DeliverableGenerator {
public:
    enum class Backend {
        onDevice,            ///< the local engine (llama.cpp)
        privateCloudCompute, ///< the remote "Cloud AI" engine
    };

    /// The response token budget of every remote request.
    static constexpr int cloudResponseTokenLimit = 6000;

    FoundationModelsGenerator(Backend backend, GenerationEngine& onDeviceEngine, GenerationEngine& cloudEngine,
                              TextBound textBound = {});

    Backend backend() const { return m_backend; }
    bool isCloud() const override { return m_backend == Backend::privateCloudCompute; }

    /// Whether the backend's model takes images with a prompt: neither engine does.
    static bool supportsImages(Backend backend);

    /// The response token budget of a prompt on the computer: 1500, raised for wide scripts in
    /// proportion to the prompt's weighted length per character, up to 4500.
    static int responseTokenLimit(const QString& prompt);

    /// One value of the guided record `T`, or why there is none: `RequestCancelled` when `stop`
    /// ended it, an `AIProcessingError` otherwise.
    template <GuidedRecord T>
    QCoro::Task<std::expected<T, ModelRequestError>> generate(QString instructions, QString prompt,
                                                              std::stop_token stop = {}) const;

    // The deliverables, one request each.
    Result<GenRecordingClassification> classifyRecording(QString prompt, QString instructions,
                                                         std::stop_token stop = {}) const override;
    Result<GenSummary> summary(QString prompt, QString instructions, std::stop_token stop = {}) const override;
    Result<MinutesDTO> minutes(QString prompt, QString instructions, std::stop_token stop = {}) const override;
    Result<std::vector<ActionItemDTO>> actionItems(QString prompt, QString instructions,
                                                   std::stop_token stop = {}) const override;
    Result<std::vector<DecisionDTO>> decisions(QString prompt, QString instructions,
                                               std::stop_token stop = {}) const override;
    Result<GenInsights> insights(QString prompt, QString instructions, std::stop_token stop = {}) const override;
    Result<std::vector<FollowUpDTO>> followUps(QString prompt, QString instructions,
                                               std::stop_token stop = {}) const override;
    Result<GenTakeaways> takeaways(QString prompt, QString instructions, std::stop_token stop = {}) const override;
    Result<std::vector<KeyQuoteDTO>> quotes(QString prompt, QString instructions,
                                            std::stop_token stop = {}) const override;
    Result<std::vector<TimelineEntryDTO>> chapters(QString prompt, QString instructions,
                                                   std::stop_token stop = {}) const override;
    Result<GenKeyPoints> keyPoints(QString prompt, QString instructions, std::stop_token stop = {}) const override;
    Result<GenTitle> title(QString prompt, QString instructions, std::stop_token stop = {}) const override;
    Result<std::vector<MomentExplanationItem>> momentExplanations(QString prompt, QString instructions,
                                                                 std::stop_token stop = {}) const override;
    Result<GenQuestionCheck> questionCheck(QString prompt, QString instructions,
                                           std::stop_token stop = {}) const override;
    Result<ChunkNotesDTO> chunkNotes(QString prompt, QString instructions, std::stop_token stop = {}) const override;

    /// An engine failure on the computer as the request's failure: a busy engine is
    /// `temporarilyUnavailable`, so that the runner retries it.
    static ModelRequestError deviceError(const GenerationFailure& failure);
    /// An engine failure of the remote engine: everything but a cancellation or a context
    /// overflow is `cloudUnavailable`, with the failure's kind named in the underlying text.
    static ModelRequestError cloudError(const GenerationFailure& failure);

private:
    GenerationRequest request(const GenerationSchema& schema, QString instructions, QString prompt,
                              std::stop_token stop) const;
    ModelRequestError engineError(const GenerationFailure& failure) const;
    static void logUndecodable(const QString& typeName, const QString& message);

    Backend m_backend;
    GenerationEngine* m_onDeviceEngine;
    GenerationEngine* m_cloudEngine;
    TextBound m_textBound;
};

template <GuidedRecord T>
QCoro::Task<std::expected<T, ModelRequestError>>
FoundationModelsGenerator::generate(QString instructions, QString prompt, std::stop_token stop) const
{
    GenerationEngine& engine = m_backend == Backend::onDevice ? *m_onDeviceEngine : *m_cloudEngine;
    const FoundationModelsGenerator self = *this;
    const auto schema = generationSchema<T>();
    const GenerationRequest request = self.request(*schema, std::move(instructions), std::move(prompt), stop);
    QString undecodable;
    // A second attempt mends an answer broken on its way (a remote server's, say); under greedy
    // sampling a local model mostly repeats itself, and its second failure is the request's.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const GenerationResult answer = co_await engine.generate(request);
        if (!answer)
            co_return std::unexpected(self.engineError(answer.error()));
        const auto content = GeneratedContent::fromJsonText(answer->toUtf8());
        if (content) {
            auto value = decodeGenerated<T>(*content);
            if (value)
                co_return std::move(*value);
            undecodable = value.error().message;
        } else {
            undecodable = content.error();
        }
        logUndecodable(QString::fromLatin1(T::typeName), undecodable);
    }
    co_return std::unexpected(AIProcessingError::generationFailed(undecodable, AIFailureCause::responseTooLong));
}

} // namespace tessaro
