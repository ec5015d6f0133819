#include "meetingviews/LivePeaks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace tessaro {
namespace {

struct PeaksCase {
    std::string name;
    std::vector<float> levels;
    LivePeaks expected;
};

class LivePeaks_Append : public ::testing::TestWithParam<PeaksCase> {};

TEST_P(LivePeaks_Append, GathersLevelsIntoBins)
{
    // Given empty peaks
    LivePeaks peaks;

    // When the case's levels are appended
    for (float level : GetParam().levels)
        peaks.append(level);

    // Then the bins, their size and the fill of the last one are the case's
    EXPECT_EQ(peaks, GetParam().expected);
}

std::vector<float> ramp(int count)
{
    std::vector<float> levels;
    for (int i = 0; i < count; ++i)
        levels.push_back(float(i % 10) / 10.0f);
    return levels;
}

QList<float> rampPairs(int bins)
{
    // Pairs of the ramp merged by their maximum: 0.1, 0.3, 0.5, 0.7, 0.9, 0.1, …
    QList<float> merged;
    for (int i = 0; i < bins; ++i)
        merged.append(float((2 * i + 1) % 10) / 10.0f);
    return merged;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LivePeaks_Append,
    ::testing::Values(
        PeaksCase{"nothing", {}, LivePeaks{}},
        PeaksCase{"one_level_per_bin_at_first", {0.2f, 0.7f}, LivePeaks{{0.2f, 0.7f}, 1, 0}},
        PeaksCase{"levels_clamped", {-0.5f, 1.5f}, LivePeaks{{0.0f, 1.0f}, 1, 0}},
        PeaksCase{"non_finite_counts_as_zero",
                  {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()},
                  LivePeaks{{0.0f, 0.0f}, 1, 0}},
        PeaksCase{"past_160_bins_neighbours_merge", ramp(161), LivePeaks{rampPairs(80) << 0.0f, 2, 1}},
        PeaksCase{"the_lone_last_bin_keeps_filling", [] { auto l = ramp(161); l.push_back(0.95f); return l; }(),
                  LivePeaks{rampPairs(80) << 0.95f, 2, 0}},
        PeaksCase{"after_a_merge_two_levels_share_a_new_bin", [] { auto l = ramp(162); l.push_back(0.3f); l.push_back(0.6f); return l; }(),
                  LivePeaks{rampPairs(80) << 0.1f << 0.6f, 2, 0}}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tessaro
