#pragma once

#include <QString>

namespace tessaro {

/// A failure to transcribe a track, with the message that screens show.
struct TranscriptionError {
    enum class Code {
        languageUnavailable, ///< `text` is the requested locale's identifier (underscore form)
        assetDownloadFailed, ///< the speech model could not be installed; `text` says why
        audioUnreadable,     ///< the track could not be read; `text` says why
        transcriptionFailed, ///< the engine failed; `text` says why
    };

    Code code = Code::transcriptionFailed;
    QString text;

    static TranscriptionError languageUnavailable(QString identifier) { return {Code::languageUnavailable, std::move(identifier)}; }
    static TranscriptionError assetDownloadFailed(QString reason) { return {Code::assetDownloadFailed, std::move(reason)}; }
    static TranscriptionError audioUnreadable(QString reason) { return {Code::audioUnreadable, std::move(reason)}; }
    static TranscriptionError transcriptionFailed(QString reason) { return {Code::transcriptionFailed, std::move(reason)}; }

    /// The user-facing English message.
    QString errorDescription() const;

    friend bool operator==(const TranscriptionError&, const TranscriptionError&) = default;
};

} // namespace tessaro
