#pragma once

#include "speakers/SpeakerDiarization.h"
#include "speakers/SpeakerDiarizationError.h"

#include <QString>

#include <expected>
#include <optional>
#include <stop_token>

namespace tessaro {

/// Works out who spoke when in a finished recording.
class SpeakerDiarizationService {
public:
    virtual ~SpeakerDiarizationService() = default;

    /// The speaker turns, speaker count and voice vectors of the audio file at `audioPath` (any
    /// format FFmpeg reads), using `hints` from an earlier preprocessing pass when given. A
    /// recording without usable speech gives `SpeakerDiarizationResult::empty()`, not a failure.
    /// Blocking and thread-safe: call it off the GUI thread, several at once if need be. Ends
    /// with `SpeakerDiarizationError::cancelled()` soon after `stop` is requested.
    virtual std::expected<SpeakerDiarizationResult, SpeakerDiarizationError>
    diarize(const QString& audioPath, const std::optional<DiarizationHints>& hints, std::stop_token stop) const = 0;
};

} // namespace tessaro
