#include "recording/internal/TrackClock.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace std::chrono_literals;
using Clock = TrackClock::Clock;

const Clock::time_point t0 = Clock::time_point() + 1000s;

TEST(TrackClock_Expected, NothingBeforeStart)
{
    // Given a clock that was never started
    const TrackClock clock(48000);

    // Then nothing is expected and nothing padded, however late
    EXPECT_EQ(clock.expectedFrames(t0 + 10s), 0);
    EXPECT_EQ(clock.paddingFrames(t0 + 10s, 0), 0);
}

TEST(TrackClock_Expected, LeavesPausesOut)
{
    // Given a clock started at t0, paused from 2 s to 12 s
    TrackClock clock(48000);
    clock.start(t0);
    clock.setPaused(true, t0 + 2s);
    clock.setPaused(true, t0 + 5s); // a repeated pause changes nothing

    // Then during the pause the track stands at the pause's start
    EXPECT_EQ(clock.expectedFrames(t0 + 8s), 2 * 48000);

    // When it resumes at 12 s, a second later three seconds are expected
    clock.setPaused(false, t0 + 12s);
    clock.setPaused(false, t0 + 12500ms); // a repeated resume changes nothing
    EXPECT_EQ(clock.expectedFrames(t0 + 13s), 3 * 48000);
}

struct PaddingCase {
    const char* name;
    int sampleRate;
    std::chrono::nanoseconds elapsed;
    qint64 written;
    qint64 padding;
};

class TrackClock_Padding : public testing::TestWithParam<PaddingCase> {};

TEST_P(TrackClock_Padding, FillsTheWholeDeficitOnceBeyondAQuarterSecond)
{
    const PaddingCase& row = GetParam();
    // Given a clock started at t0 and a track holding `written` frames
    TrackClock clock(row.sampleRate);
    clock.start(t0);

    // Then the padding at t0 + elapsed is the row's
    EXPECT_EQ(clock.paddingFrames(t0 + row.elapsed, row.written), row.padding);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrackClock_Padding,
    testing::Values(PaddingCase{"exactly12000At48k", 48000, 250ms, 0, 0},
                    PaddingCase{"12001At48k", 48000, 250020834ns, 0, 12001},
                    PaddingCase{"exactly4000At16k", 16000, 250ms, 0, 0},
                    PaddingCase{"4001At16k", 16000, 250062500ns, 0, 4001},
                    PaddingCase{"threeSecondsOfNothing", 48000, 3s, 0, 144000},
                    PaddingCase{"deficitBeyondWhatIsWritten", 48000, 3s, 100000, 44000},
                    PaddingCase{"aheadOfTheClock", 48000, 1s, 60000, 0}),
    [](const testing::TestParamInfo<PaddingCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro
