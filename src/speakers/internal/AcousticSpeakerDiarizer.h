#pragma once

#include "speakers/MFCCExtractor.h"
#include "speakers/SpeakerDiarizationService.h"
#include "speakers/internal/AcousticDiarizationConfiguration.h"

#include <expected>
#include <optional>
#include <stop_token>
#include <vector>

namespace tessaro {

/// Tells speakers apart from classic acoustic features alone: cepstral coefficients and a level
/// every 10 ms, 1.5 s windows with enough voiced frames, described by the mean and spread of
/// their coefficients, clustered into voices and laid out as turns. Immutable; any thread may
/// call it, several calls at once.
class AcousticSpeakerDiarizer final : public SpeakerDiarizationService {
public:
    using Configuration = AcousticDiarizationConfiguration;

    /// One kept analysis window.
    struct SpeechWindow {
        double midpoint = 0;          ///< seconds of the original recording (after the time map)
        int firstFrame = 0;           ///< the feature frames [firstFrame, endFrame) it covers
        int endFrame = 0;
        std::vector<float> embedding; ///< 12 coefficient means over its voiced frames, then 12 deviations

        friend bool operator==(const SpeechWindow&, const SpeechWindow&) = default;
    };

    /// A whole file's voiceprint and the seconds of speech it rests on (0 without one).
    struct Voiceprint {
        std::optional<SpeakerEmbedding> embedding;
        double speechSeconds = 0;
    };

    explicit AcousticSpeakerDiarizer(Configuration configuration = Configuration::defaults());

    const Configuration& configuration() const { return m_configuration; }

    std::expected<SpeakerDiarizationResult, SpeakerDiarizationError>
    diarize(const QString& audioPath, const std::optional<DiarizationHints>& hints, std::stop_token stop) const override;

    /// The features of a file at its own sample rate, channels averaged, read a second at a time.
    static std::expected<MFCCExtractor, SpeakerDiarizationError> readFeatures(const QString& audioPath,
                                                                              std::stop_token stop);
    /// The windows with enough voiced frames, in time order; with `speechSegments` (even
    /// empty) only windows near speech, with `timeMap` their midpoints on the original timeline.
    std::expected<std::vector<SpeechWindow>, SpeakerDiarizationError>
    speechWindows(const MFCCExtractor& features, const std::optional<std::vector<TimeRange>>& speechSegments,
                  const std::optional<SilenceTimeMap>& timeMap, std::stop_token stop) const;
    /// Windows, clustering and turns of features already read.
    std::expected<SpeakerDiarizationResult, SpeakerDiarizationError>
    analyze(const MFCCExtractor& features, const std::optional<DiarizationHints>& hints, std::stop_token stop) const;
    /// The acoustic voiceprint of a whole file, for enrollment.
    std::expected<Voiceprint, SpeakerDiarizationError> voiceprint(const QString& audioPath, std::stop_token stop) const;
    /// The same for samples in memory.
    std::expected<Voiceprint, SpeakerDiarizationError> voiceprint(const MFCCExtractor& features, std::stop_token stop) const;

private:
    Configuration m_configuration;
};

} // namespace tessaro
