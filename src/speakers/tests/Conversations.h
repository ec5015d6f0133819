#pragma once

#include "transcription/testing/SpeechFixtures.h"

#include <vector>

namespace tessaro::testing {

/// About 60 s: awb and rms alternating over eight turns of 4–10 s with 0.5–1 s pauses.
std::vector<ConversationTurn> twoVoiceMeeting();
/// About 90 s: awb, rms and slt taking turns.
std::vector<ConversationTurn> threeVoiceMeeting();

} // namespace tessaro::testing
