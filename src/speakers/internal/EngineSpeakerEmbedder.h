#pragma once

#include "speakers/SpeakerDiarizerSelector.h"
#include "speakers/SpeakerEmbedder.h"
#include "speakers/internal/AcousticSpeakerDiarizer.h"
#include "speakers/internal/SpeakerEmbeddingModel.h"

#include <optional>

namespace tessaro {

/// The speaker embedder on an engine: with the model engine (where its runtime exists) the
/// average of the model's window vectors, falling back to the acoustic voiceprint when the model
/// fails; otherwise the acoustic voiceprint.
class EngineSpeakerEmbedder final : public SpeakerEmbedder {
public:
    EngineSpeakerEmbedder(SpeakerDiarizerSelector::Engine engine, bool modelRuntimeAvailable,
                          AcousticSpeakerDiarizer acoustic, SpeakerEmbeddingModelLoader loader);

    std::expected<SpeakerEmbedding, SpeakerEmbedderError> embed(const QString& audioPath,
                                                                std::stop_token stop) const override;
    SpeakerEmbeddingKind expectedKind() const override;

    /// The acoustic voiceprint of samples in memory (no minimum of speech); none without a
    /// positive rate, samples or a usable window.
    static std::optional<SpeakerEmbedding> acousticEmbedding(std::span<const float> samples, double sampleRate,
                                                             const AcousticSpeakerDiarizer& acoustic);

private:
    bool usesModel() const;
    std::expected<SpeakerEmbedding, SpeakerEmbedderError> checked(std::optional<SpeakerEmbedding> embedding,
                                                                  double speechSeconds) const;

    const SpeakerDiarizerSelector::Engine m_engine;
    const bool m_modelRuntimeAvailable;
    const AcousticSpeakerDiarizer m_acoustic;
    const SpeakerEmbeddingModelLoader m_loader;
};

} // namespace tessaro
