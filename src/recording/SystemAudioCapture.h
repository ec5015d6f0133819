#pragma once

#include "recording/TrackCapture.h"

namespace tessaro {

/// Records what the other applications play (never this application's own sounds) into
/// "system.caf" of a meeting folder, so that quiet stretches, output changes and stalls are
/// silence in the file.
class SystemAudioCapture : public TrackCapture {};

} // namespace tessaro
