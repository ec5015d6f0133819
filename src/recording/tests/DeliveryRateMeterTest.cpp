#include "recording/internal/DeliveryRateMeter.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

/// Feeds `callbacks` deliveries of `frames` every `intervalNanos` and returns the last answer.
std::optional<DeliveryRateMeter::Correction> feed(DeliveryRateMeter& meter, quint64& nanos, int callbacks, qint64 frames,
                                                  quint64 intervalNanos, int declaredRate)
{
    std::optional<DeliveryRateMeter::Correction> last;
    for (int i = 0; i < callbacks; ++i) {
        nanos += intervalNanos;
        if (auto answer = meter.correctedRate(frames, nanos, declaredRate))
            last = answer;
    }
    return last;
}

struct RateCase {
    const char* name;
    qint64 framesPerCallback;
    quint64 intervalNanos;
    int callbacks;
    int declaredRate;
    std::optional<int> corrected;
};

class DeliveryRateMeter_Window : public testing::TestWithParam<RateCase> {};

TEST_P(DeliveryRateMeter_Window, CorrectsOnlyFarOffRatesToTheNearestStandardRate)
{
    const RateCase& row = GetParam();
    // Given a fresh meter and a stream delivering at the row's pace
    DeliveryRateMeter meter;
    quint64 nanos = 5'000'000'000;

    // When a window's worth of callbacks arrives (the first one only opens it)
    const auto answer = feed(meter, nanos, row.callbacks + 1, row.framesPerCallback, row.intervalNanos, row.declaredRate);

    // Then the correction is the row's
    ASSERT_EQ(answer.has_value(), row.corrected.has_value());
    if (answer) {
        EXPECT_EQ(answer->rate, *row.corrected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeliveryRateMeter_Window,
    testing::Values(
        // 480 frames per 20 ms: 24,000 fps against a declared 48,000 Hz.
        RateCase{"halfTheDeclaredRate", 480, 20'000'000, 50, 48000, 24000},
        // 920 frames per 20 ms: 46,000 fps, a deviation of 0.042.
        RateCase{"withinTolerance", 920, 20'000'000, 50, 48000, std::nullopt},
        RateCase{"exactRate", 960, 20'000'000, 50, 48000, std::nullopt},
        // 761 frames per 80 ms: 9,512.5 fps, as far from 8,000 as from 11,025.
        RateCase{"tieGoesToTheLowerRate", 761, 80'000'000, 13, 48000, 8000},
        // 752 frames per 80 ms: 9,400 fps.
        RateCase{"nearerTo8000", 752, 80'000'000, 13, 48000, 8000},
        // 768 frames per 80 ms: 9,600 fps.
        RateCase{"nearerTo11025", 768, 80'000'000, 13, 48000, 11025},
        // Less than a second of callbacks finishes no window.
        RateCase{"windowNotFinished", 480, 20'000'000, 49, 48000, std::nullopt}),
    [](const testing::TestParamInfo<RateCase>& info) { return std::string(info.param.name); });

TEST(DeliveryRateMeter_Window, ReportsTheMeasuredRate)
{
    // Given a stream delivering 24,000 fps declared at 48,000 Hz
    DeliveryRateMeter meter;
    quint64 nanos = 1'000'000'000;

    // When a window finishes
    const auto answer = feed(meter, nanos, 51, 480, 20'000'000, 48000);

    // Then the measured rate comes with the correction
    ASSERT_TRUE(answer.has_value());
    EXPECT_NEAR(answer->measuredRate, 24000.0, 0.5);
}

TEST(DeliveryRateMeter_Window, AGapRestartsTheWindow)
{
    // Given half a second of half-rate deliveries
    DeliveryRateMeter meter;
    quint64 nanos = 1'000'000'000;
    EXPECT_FALSE(feed(meter, nanos, 26, 480, 20'000'000, 48000).has_value());

    // When delivery stalls for 0.1 s (a pause, a rebuilt stream) and resumes
    nanos += 100'000'000;
    EXPECT_FALSE(meter.correctedRate(480, nanos, 48000).has_value());

    // Then the half second before the gap does not count: another 0.9 s finish no window
    EXPECT_FALSE(feed(meter, nanos, 45, 480, 20'000'000, 48000).has_value());
    // ... and a full second after the gap does
    EXPECT_TRUE(feed(meter, nanos, 5, 480, 20'000'000, 48000).has_value());
}

TEST(DeliveryRateMeter_Window, ACorrectedStreamIsNotCorrectedAgain)
{
    // Given a stream corrected from 48,000 to 24,000 Hz
    DeliveryRateMeter meter;
    quint64 nanos = 1'000'000'000;
    const auto first = feed(meter, nanos, 51, 480, 20'000'000, 48000);
    ASSERT_TRUE(first.has_value());

    // When it goes on delivering at that pace, now declared at the corrected rate
    const auto later = feed(meter, nanos, 200, 480, 20'000'000, first->rate);

    // Then nothing more is corrected
    EXPECT_FALSE(later.has_value());
}

TEST(DeliveryRateMeter_Window, TimeGoingBackwardsIsIgnored)
{
    // Given a meter that saw a delivery
    DeliveryRateMeter meter;
    EXPECT_FALSE(meter.correctedRate(480, 2'000'000'000, 48000).has_value());

    // When the next one carries an earlier time, then a second of half rate follows
    EXPECT_FALSE(meter.correctedRate(480, 1'000'000'000, 48000).has_value());
    quint64 nanos = 1'000'000'000;

    // Then the window starts from the later deliveries only
    EXPECT_TRUE(feed(meter, nanos, 50, 480, 20'000'000, 48000).has_value());
}

} // namespace
} // namespace tessaro
