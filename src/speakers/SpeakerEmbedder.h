#pragma once

#include "speakers/SpeakerEmbedderError.h"
#include "speakers/SpeakerEmbedding.h"

#include <QString>

#include <expected>
#include <stop_token>

namespace tessaro {

/// Turns a recording of one voice into one voiceprint.
class SpeakerEmbedder {
public:
    /// The least speech, in seconds, a sample must hold.
    static constexpr double kMinimumSpeechSeconds = 4.0;

    virtual ~SpeakerEmbedder() = default;

    /// The voiceprint of the audio file at `audioPath` (any format FFmpeg reads). Fails with
    /// `notEnoughSpeech` below `kMinimumSpeechSeconds` of speech, with the audio analysis's error
    /// when the file cannot be read, or with cancellation soon after `stop` is requested.
    /// Blocking and thread-safe: call it off the GUI thread.
    virtual std::expected<SpeakerEmbedding, SpeakerEmbedderError> embed(const QString& audioPath,
                                                                        std::stop_token stop) const = 0;

    /// The kind `embed` produces when its engine works: the kind a new recording gets on this
    /// computer.
    virtual SpeakerEmbeddingKind expectedKind() const = 0;
};

} // namespace tessaro
