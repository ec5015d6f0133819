#pragma once

#include "speakers/SpeakerDiarizationService.h"
#include "speakers/internal/AcousticSpeakerDiarizer.h"
#include "speakers/internal/SpeakerEmbeddingModel.h"

#include <vector>

namespace tessaro {

/// Tells speakers apart with the speaker embedding model: the acoustic diarizer's features,
/// windows, clustering and turns, but each window described by the model's vector of a
/// 3-second excerpt around it, read at 16 kHz. Loads the model afresh for every run.
class CoreAISpeakerDiarizer final : public SpeakerDiarizationService {
public:
    /// Seconds of audio the model hears around each window's centre.
    static constexpr double kExcerptSeconds = 3.0;

    /// The windows of a file and one model vector per window, in window order.
    struct WindowEmbeddings {
        std::vector<AcousticSpeakerDiarizer::SpeechWindow> windows;
        std::vector<std::vector<float>> vectors;
    };

    CoreAISpeakerDiarizer(QString modelPath, AcousticSpeakerDiarizer acoustic, SpeakerEmbeddingModelLoader loader);

    std::expected<SpeakerDiarizationResult, SpeakerDiarizationError>
    diarize(const QString& audioPath, const std::optional<DiarizationHints>& hints, std::stop_token stop) const override;

    /// Loads the model, reads the features and windows and embeds each window's excerpt.
    std::expected<WindowEmbeddings, SpeakerDiarizationError>
    windowEmbeddings(const QString& audioPath, const std::optional<DiarizationHints>& hints, std::stop_token stop) const;

    /// The kind of this diarizer's vectors ("coreAIModel:SpeakerEmbedding-v1" for the model file).
    SpeakerEmbeddingKind modelKind() const;

private:
    const QString m_modelPath;
    const AcousticSpeakerDiarizer m_acoustic;
    const SpeakerEmbeddingModelLoader m_loader;
};

} // namespace tessaro
