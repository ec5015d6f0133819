#pragma once

#include "recording/CaptureError.h"

#include <functional>
#include <span>

namespace tessaro {

/// What a capture engine reports while it records. Every callback runs on the engine's own
/// capture thread, never under its locks: receivers must be thread-safe and return quickly.
struct CaptureCallbacks {
    /// The level (0 ... 1) of each buffer appended to the track.
    std::function<void(float level)> onLevel;
    /// Each buffer just appended to the track: mono float samples at the track's rate.
    std::function<void(std::span<const float> samples)> onWrite;
    /// The capture ended on its own (its device went away); what was written stays in the file.
    std::function<void(const CaptureError& error)> onFailure;
};

} // namespace tessaro
