#pragma once

#include "recording/CaptureCallbacks.h"
#include "recording/CaptureError.h"

#include <QString>

#include <chrono>
#include <expected>

namespace tessaro {

/// Records one microphone into "mic.caf" of a meeting folder: mono 16-bit PCM at the track rate,
/// the user's gain applied, aligned with the wall clock less pauses (silence before a late first
/// sound and in a stall), so that it keeps step with the recording's other track. When the chosen device goes away it carries on with the default
/// input; when there is none it reports `streamFailed` and keeps what was written.
class MicrophoneCapture {
public:
    virtual ~MicrophoneCapture() = default;

    /// The moment the recording began, shared by all its tracks, from which this track's clock
    /// counts; call before `start()`. Without it, `start()` is that moment.
    virtual void setOrigin(std::chrono::steady_clock::time_point origin) = 0;
    /// Sets the callbacks; call before `start()`.
    virtual void setCallbacks(CaptureCallbacks callbacks) = 0;
    /// The gain multiplied into the samples, from `effectiveMicGain`; takes effect at the next buffer.
    virtual void setGain(float gain) = 0;
    /// Opens the device and starts recording; fails with `streamFailed`. Called once.
    virtual std::expected<void, CaptureError> start() = 0;
    /// While paused, delivered audio is dropped and not counted.
    virtual void setPaused(bool paused) = 0;
    /// Stops capture, completes the file and returns its length in seconds.
    virtual double stop() = 0;

    /// Absolute path of the track file.
    virtual QString filePath() const = 0;
    /// Frames per second of the track file.
    virtual int sampleRate() const = 0;
    /// Frames appended to the file so far.
    virtual qint64 writtenFrames() const = 0;
};

} // namespace tessaro
