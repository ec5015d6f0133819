#include "transcription/internal/SpeechStretches.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tessaro {

namespace {

constexpr double kBlock = BlockLevels::kBlockSeconds;

// Where to end a stretch that begins at `start` and runs past `maxSeconds`: the middle of the
// quietest block within its second half (the later one on ties), else the hard limit.
double cutPoint(std::span<const double> levels, double start, double maxSeconds)
{
    const double earliest = start + maxSeconds / 2;
    const double latest = start + maxSeconds - kBlock / 2;
    std::optional<std::size_t> quietest;
    for (auto i = std::size_t(std::max(0.0, std::floor(earliest / kBlock))); i < levels.size(); ++i) {
        const double middle = double(i) * kBlock + kBlock / 2;
        if (middle > latest)
            break;
        if (middle >= earliest && (!quietest || levels[i] <= levels[*quietest]))
            quietest = i;
    }
    return quietest ? double(*quietest) * kBlock + kBlock / 2 : start + maxSeconds;
}

} // namespace

std::vector<TimeRange> speechStretches(std::span<const double> levels, std::span<const TimeRange> voiced,
                                       double duration, double maxSeconds)
{
    std::vector<TimeRange> widened;
    for (const TimeRange& range : voiced) {
        const TimeRange wide{std::max(0.0, range.start - kBlock), std::min(duration, range.end + kBlock)};
        if (!widened.empty() && wide.start <= widened.back().end)
            widened.back().end = std::max(widened.back().end, wide.end);
        else if (wide.end > wide.start)
            widened.push_back(wide);
    }
    std::vector<TimeRange> stretches;
    for (const TimeRange& range : widened) {
        double start = range.start;
        while (range.end - start > maxSeconds) {
            const double cut = cutPoint(levels, start, maxSeconds);
            stretches.push_back({start, cut});
            start = cut;
        }
        stretches.push_back({start, range.end});
    }
    return stretches;
}

} // namespace tessaro
