#include "speakers/internal/EngineSpeakerEmbedder.h"

#include "speakers/internal/CoreAISpeakerDiarizer.h"

namespace tessaro {

EngineSpeakerEmbedder::EngineSpeakerEmbedder(SpeakerDiarizerSelector::Engine engine, bool modelRuntimeAvailable,
                                             AcousticSpeakerDiarizer acoustic, SpeakerEmbeddingModelLoader loader)
    : m_engine(std::move(engine)),
      m_modelRuntimeAvailable(modelRuntimeAvailable),
      m_acoustic(std::move(acoustic)),
      m_loader(std::move(loader))
{
}

bool EngineSpeakerEmbedder::usesModel() const
{
    return m_engine.kind == SpeakerDiarizerSelector::Engine::Kind::coreAI && m_modelRuntimeAvailable;
}

SpeakerEmbeddingKind EngineSpeakerEmbedder::expectedKind() const
{
    return usesModel() ? SpeakerEmbeddingKind::modelKind(m_engine.modelPath) : SpeakerEmbeddingKind::acoustic(1);
}

std::expected<SpeakerEmbedding, SpeakerEmbedderError> EngineSpeakerEmbedder::checked(std::optional<SpeakerEmbedding> embedding,
                                                                                     double speechSeconds) const
{
    if (!embedding || speechSeconds < kMinimumSpeechSeconds)
        return std::unexpected(SpeakerEmbedderError::notEnoughSpeech(embedding ? speechSeconds : 0, kMinimumSpeechSeconds));
    return std::move(*embedding);
}

std::expected<SpeakerEmbedding, SpeakerEmbedderError> EngineSpeakerEmbedder::embed(const QString& audioPath,
                                                                                   std::stop_token stop) const
{
    if (usesModel()) {
        const CoreAISpeakerDiarizer model(m_engine.modelPath, m_acoustic, m_loader);
        auto embedded = model.windowEmbeddings(audioPath, std::nullopt, stop);
        if (embedded) {
            const SpeakerEmbeddingKind kind = model.modelKind();
            auto average = SpeakerEmbedding::average(embedded->vectors, kind);
            const double seconds = double(embedded->vectors.size()) * m_acoustic.configuration().windowHop;
            // Too little speech is final: the acoustic path would hear no more of it.
            return checked(average ? std::optional(SpeakerEmbedding{std::move(*average), kind}) : std::nullopt, seconds);
        }
        if (embedded.error().isCancellation() || stop.stop_requested())
            return std::unexpected(SpeakerEmbedderError::analysis(SpeakerDiarizationError::cancelled()));
    }
    auto voiceprint = m_acoustic.voiceprint(audioPath, stop);
    if (!voiceprint)
        return std::unexpected(SpeakerEmbedderError::analysis(voiceprint.error()));
    return checked(std::move(voiceprint->embedding), voiceprint->speechSeconds);
}

std::optional<SpeakerEmbedding> EngineSpeakerEmbedder::acousticEmbedding(std::span<const float> samples, double sampleRate,
                                                                         const AcousticSpeakerDiarizer& acoustic)
{
    if (!(sampleRate > 0) || samples.empty())
        return std::nullopt;
    MFCCExtractor features(sampleRate);
    features.append(samples);
    auto voiceprint = acoustic.voiceprint(features, {});
    if (!voiceprint)
        return std::nullopt;
    return voiceprint->embedding;
}

} // namespace tessaro
