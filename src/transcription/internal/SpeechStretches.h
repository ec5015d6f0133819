#pragma once

#include "transcription/SpeechActivity.h"

#include <span>
#include <vector>

namespace tessaro {

/// The stretches of a track worth decoding: its voiced ranges widened by one block on each side
/// (soft word onsets and endings fall under the voice gate), joined where they then touch, and
/// cut in the quietest block of their second half-window so that none is longer than `maxSeconds`.
/// Everything else is silence that is never decoded, which keeps engines from inventing text there.
std::vector<TimeRange> speechStretches(std::span<const double> levels, std::span<const TimeRange> voiced,
                                       double duration, double maxSeconds);

} // namespace tessaro
