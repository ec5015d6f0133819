#pragma once

#include "recording/CaptureError.h"

#include <QString>

#include <expected>
#include <functional>

namespace tessaro {

/// Produces meter levels of one microphone without recording it; used for one start only.
class MicrophoneLevelSource {
public:
    virtual ~MicrophoneLevelSource() = default;

    /// Receives each level (0 ... 1, the gain shown as a shift) on the source's own thread, at
    /// most ten times a second. Set before `start`; cleared by `stop`.
    virtual void setLevelHandler(std::function<void(float level)> handler) = 0;
    /// The microphone gain the meter shows, from `effectiveMicGain`.
    virtual void setGain(float gain) = 0;
    /// Opens `deviceUID`, or the default input when it is empty or unknown; fails with `streamFailed`.
    virtual std::expected<void, CaptureError> start(const QString& deviceUID) = 0;
    /// Stops delivering levels and closes the device.
    virtual void stop() = 0;
};

} // namespace tessaro
