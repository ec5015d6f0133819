#include "speakers/internal/FallbackSpeakerDiarizer.h"

#include "speakers/internal/SpeakersLogging.h"

namespace tessaro {

FallbackSpeakerDiarizer::FallbackSpeakerDiarizer(std::unique_ptr<SpeakerDiarizationService> primary,
                                                 std::unique_ptr<SpeakerDiarizationService> fallback)
    : m_primary(std::move(primary)), m_fallback(std::move(fallback))
{
}

std::expected<SpeakerDiarizationResult, SpeakerDiarizationError>
FallbackSpeakerDiarizer::diarize(const QString& audioPath, const std::optional<DiarizationHints>& hints,
                                 std::stop_token stop) const
{
    auto primary = m_primary->diarize(audioPath, hints, stop);
    if (primary || primary.error().isCancellation())
        return primary;
    if (stop.stop_requested())
        return std::unexpected(SpeakerDiarizationError::cancelled());
    qCCritical(lcSpeakers, "Diarizador principal falló, se usa el de respaldo: %s",
               qUtf8Printable(primary.error().errorDescription()));
    return m_fallback->diarize(audioPath, hints, stop);
}

} // namespace tessaro
