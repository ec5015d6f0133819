#pragma once

#include <QString>

#include <expected>
#include <functional>

namespace tessaro {

/// Records one voice sample from the microphone for enrollment. The application hands the
/// enrollment a recorder over its microphone capture; tests hand it one over a test server.
class VoiceSampleRecording {
public:
    virtual ~VoiceSampleRecording() = default;

    /// Starts recording into a file inside `directory` and answers that file's path, or the
    /// capture's user-facing error. `onLevel` gets one level (0 … 1) per captured buffer, on the
    /// capture's own thread.
    virtual std::expected<QString, QString> start(const QString& directory, std::function<void(float)> onLevel) = 0;
    /// Stops the recording under way, if any, and completes its file.
    virtual void stop() = 0;
};

/// Whether the user lets the application use the microphone, and the way to change it.
class MicrophoneAccess {
public:
    virtual ~MicrophoneAccess() = default;

    /// True when microphone access is off (denied, restricted or refused when asked).
    virtual bool isDenied() = 0;
    /// Opens the settings where the user turns microphone access on.
    virtual void openSettings() = 0;
};

} // namespace tessaro
