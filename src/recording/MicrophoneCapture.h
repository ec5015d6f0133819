#pragma once

#include "recording/TrackCapture.h"

namespace tessaro {

/// Records one microphone into "mic.caf" of a meeting folder, the user's gain applied, with
/// silence before a late first sound and in a stall. When the chosen device goes away it
/// carries on with the default input; when there is none it reports `streamFailed` and keeps
/// what was written.
class MicrophoneCapture : public TrackCapture {
public:
    /// The gain multiplied into the samples, from `effectiveMicGain`; takes effect at the next buffer.
    virtual void setGain(float gain) = 0;
};

} // namespace tessaro
