#include "transcription/internal/SpeechStretches.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

constexpr double kLoud = -20;
constexpr double kQuiet = -70;

TEST(SpeechStretchesTest, SpeechStretches_WidenedByOneBlockAndClampedToTrack)
{
    // Given: voice at 0…1 s and 5…6 s of a 6-second track
    const std::vector<double> levels(12, kQuiet);
    const std::vector<TimeRange> voiced{{0, 1}, {5, 6}};
    // When
    const auto stretches = speechStretches(levels, voiced, 6, 30);
    // Then
    EXPECT_EQ(stretches, (std::vector<TimeRange>{{0, 1.5}, {4.5, 6}}));
}

TEST(SpeechStretchesTest, SpeechStretches_RangesThatTouchOnceWidenedAreJoined)
{
    const std::vector<double> levels(20, kQuiet);
    EXPECT_EQ(speechStretches(levels, std::vector<TimeRange>{{1, 2}, {3, 4}}, 10, 30),
              (std::vector<TimeRange>{{0.5, 4.5}}));
    EXPECT_TRUE(speechStretches(levels, {}, 10, 30).empty());
}

TEST(SpeechStretchesTest, SpeechStretches_LongSpeechIsCutInItsQuietestBlock)
{
    // Given: 70 s of continuous loud speech with a pause in block 50 (25…25.5 s)
    std::vector<double> levels(140, kLoud);
    levels[50] = -45;
    // When
    const auto stretches = speechStretches(levels, std::vector<TimeRange>{{0, 70}}, 70, 30);
    // Then: cut in the middle of the pause, then in the latest loud block allowed
    ASSERT_EQ(stretches.size(), 3u);
    EXPECT_DOUBLE_EQ(stretches[0].start, 0);
    EXPECT_DOUBLE_EQ(stretches[0].end, 25.25);
    EXPECT_DOUBLE_EQ(stretches[1].start, 25.25);
    EXPECT_DOUBLE_EQ(stretches[1].end, 54.75);
    EXPECT_DOUBLE_EQ(stretches[2].end, 70);
    for (const TimeRange& stretch : stretches)
        EXPECT_LE(stretch.length(), 30.0);
}

} // namespace
} // namespace tessaro
