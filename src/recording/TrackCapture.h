#pragma once

#include "recording/CaptureCallbacks.h"
#include "recording/CaptureError.h"

#include <QString>

#include <chrono>
#include <expected>

namespace tessaro {

/// Records one track of a recording into a file of the meeting's folder: mono 16-bit PCM at the
/// track rate, aligned with the wall clock less pauses, so that it keeps step with the
/// recording's other tracks and a second of the file is a second of the meeting.
class TrackCapture {
public:
    virtual ~TrackCapture() = default;

    /// The moment the recording began, shared by all its tracks, from which this track's clock
    /// counts; call before `start()`. Without it, `start()` is that moment.
    virtual void setOrigin(std::chrono::steady_clock::time_point origin) = 0;
    /// Sets the callbacks; call before `start()`.
    virtual void setCallbacks(CaptureCallbacks callbacks) = 0;
    /// Opens what the track records and starts recording; fails with `streamFailed`. Called once.
    virtual std::expected<void, CaptureError> start() = 0;
    /// While paused, delivered audio is dropped and the paused time is left out of the track.
    virtual void setPaused(bool paused) = 0;
    /// Stops capture, writes the tail, completes the file and returns its length in seconds.
    virtual double stop() = 0;

    /// Absolute path of the track file.
    virtual QString filePath() const = 0;
    /// Frames per second of the track file.
    virtual int sampleRate() const = 0;
    /// Frames appended to the file so far, audio and silence.
    virtual qint64 writtenFrames() const = 0;
};

} // namespace tessaro
