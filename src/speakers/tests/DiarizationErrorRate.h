#pragma once

#include "speakers/SpeakerDiarization.h"
#include "transcription/testing/SpeechFixtures.h"

#include <vector>

namespace tessaro::testing {

/// The diarization error rate of `hypothesis` against `reference`: missed speech, false alarms
/// and speaker confusion over the reference's speech, on a 10 ms grid, leaving out `collar`
/// seconds on each side of every reference boundary, with hypothesis speakers mapped one to one
/// onto reference voices in the way that errs least.
double diarizationErrorRate(const std::vector<ReferenceTurn>& reference, const std::vector<SpeakerTurn>& hypothesis,
                            double collar);

} // namespace tessaro::testing
