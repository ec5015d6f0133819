#pragma once

#include <optional>

namespace tessaro {

/// A completion report of a generation run, for the processing progress of its meeting.
struct MinutesProgress {
    /// 0 to 1; never lower than an earlier report of the same run.
    double fraction = 0;
    int partsDone = 0;
    int partsTotal = 0;
    /// Seconds until the run ends, from the pace of the answers obtained so far; none until
    /// two answers were generated.
    std::optional<double> estimatedSecondsLeft;

    friend bool operator==(const MinutesProgress&, const MinutesProgress&) = default;
};

} // namespace tessaro
