#pragma once

namespace tessaro {

/// How many steps of a generation run are done, out of how many known so far: the chunks of a
/// long transcript and the deliverable passes together. Shown to the user as "step n of m".
struct AIRunSteps {
    int completed = 0;
    int total = 0;

    friend bool operator==(const AIRunSteps&, const AIRunSteps&) = default;
};

} // namespace tessaro
