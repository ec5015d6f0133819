#pragma once

#include "speakers/SpeakerDiarizationService.h"

#include <memory>

namespace tessaro {

/// Tries `primary` and, when it fails for any reason but cancellation, runs `fallback` with the
/// same file and hints. The two never run at once.
class FallbackSpeakerDiarizer final : public SpeakerDiarizationService {
public:
    FallbackSpeakerDiarizer(std::unique_ptr<SpeakerDiarizationService> primary,
                            std::unique_ptr<SpeakerDiarizationService> fallback);

    std::expected<SpeakerDiarizationResult, SpeakerDiarizationError>
    diarize(const QString& audioPath, const std::optional<DiarizationHints>& hints, std::stop_token stop) const override;

private:
    const std::unique_ptr<SpeakerDiarizationService> m_primary;
    const std::unique_ptr<SpeakerDiarizationService> m_fallback;
};

} // namespace tessaro
