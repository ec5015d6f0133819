#pragma once

#include <QString>

namespace tessaro {

/// A failure to diarize a recording, with the message that screens show.
struct SpeakerDiarizationError {
    enum class Code {
        audioUnreadable,  ///< the recording could not be read; `message` says why
        modelUnavailable, ///< the speaker model could not be loaded or run; `message` says why
        cancelled,        ///< the caller asked to stop; never turned into a fallback
    };

    Code code = Code::audioUnreadable;
    QString message;

    static SpeakerDiarizationError audioUnreadable(QString message) { return {Code::audioUnreadable, std::move(message)}; }
    static SpeakerDiarizationError modelUnavailable(QString message) { return {Code::modelUnavailable, std::move(message)}; }
    static SpeakerDiarizationError cancelled() { return {Code::cancelled, {}}; }

    bool isCancellation() const { return code == Code::cancelled; }
    /// The user-facing English message.
    QString errorDescription() const;

    friend bool operator==(const SpeakerDiarizationError&, const SpeakerDiarizationError&) = default;
};

} // namespace tessaro
