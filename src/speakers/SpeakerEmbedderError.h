#pragma once

#include "speakers/SpeakerDiarizationError.h"

#include <QString>

#include <variant>

namespace tessaro {

/// The sample held too little speech for a voiceprint.
struct NotEnoughSpeech {
    double found = 0;    ///< seconds of speech measured (0 when no voice vector came out)
    double required = 0; ///< the minimum, 4 seconds

    friend bool operator==(const NotEnoughSpeech&, const NotEnoughSpeech&) = default;
};

/// A failure to turn a voice sample into a voiceprint: too little speech, or the failure of the
/// audio analysis (unreadable audio, cancellation).
struct SpeakerEmbedderError {
    std::variant<NotEnoughSpeech, SpeakerDiarizationError> reason;

    static SpeakerEmbedderError notEnoughSpeech(double found, double required) { return {NotEnoughSpeech{found, required}}; }
    static SpeakerEmbedderError analysis(SpeakerDiarizationError error) { return {std::move(error)}; }

    /// The shortfall, when that is the reason.
    const NotEnoughSpeech* notEnoughSpeech() const { return std::get_if<NotEnoughSpeech>(&reason); }
    bool isCancellation() const;
    /// The user-facing English message.
    QString errorDescription() const;

    friend bool operator==(const SpeakerEmbedderError&, const SpeakerEmbedderError&) = default;
};

} // namespace tessaro
