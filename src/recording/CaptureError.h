#pragma once

#include <QString>

namespace tessaro {

/// A permission that recording or its neighbours ask the user for.
enum class AppPermission { microphone, systemAudio, speechRecognition, calendar };

/// A failure of audio capture, with the message that screens show.
struct CaptureError {
    enum class Code {
        permissionDenied,    ///< `permission` was not granted
        streamFailed,        ///< the capture stream could not run; `reason` says why
        writerFailed,        ///< the track file could not be written; `reason` says why
        noDiskSpace,         ///< less free space than a recording needs
        noDisplayAvailable,  ///< no display to capture system audio from
        alreadyRecording,    ///< a recording runs already
        notRecording,        ///< nothing records
        soundServerLost,     ///< the sound server went away during the recording
    };

    Code code = Code::streamFailed;
    /// The denied permission; meaningful for `permissionDenied` only.
    AppPermission permission = AppPermission::microphone;
    /// A short English developer reason, appended to the message of stream and writer failures.
    QString reason;

    static CaptureError denied(AppPermission permission) { return {Code::permissionDenied, permission, {}}; }
    static CaptureError stream(QString reason) { return {Code::streamFailed, AppPermission::microphone, std::move(reason)}; }
    static CaptureError writer(QString reason) { return {Code::writerFailed, AppPermission::microphone, std::move(reason)}; }
    static CaptureError of(Code code) { return {code, AppPermission::microphone, {}}; }

    /// The user-facing English message.
    QString message() const;

    friend bool operator==(const CaptureError&, const CaptureError&) = default;
};

} // namespace tessaro
