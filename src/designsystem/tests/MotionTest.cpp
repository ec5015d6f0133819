#include "designsystem/Motion.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using enum MotionCurve;

struct MotionRow {
    Motion motion;
    MotionTiming full;
    MotionTiming reduced;
};

void PrintTo(const MotionRow& row, std::ostream* out)
{
    *out << motionName(row.motion).data();
}

class MotionCatalogue : public ::testing::TestWithParam<MotionRow> {};

TEST_P(MotionCatalogue, Motion_Timing_FullAndReduced)
{
    // Given a motion of the catalogue
    const MotionRow& row = GetParam();
    // When its timing is asked with and without reduced motion
    // Then the full table and the reduced table answer, the reduced one always without damping
    EXPECT_EQ(motionTiming(row.motion, false), row.full);
    EXPECT_EQ(motionTiming(row.motion, true), row.reduced);
    EXPECT_EQ(MotionPolicy{true}.timing(row.motion), row.reduced);
    EXPECT_EQ(MotionPolicy{false}.timing(row.motion), row.full);
}

INSTANTIATE_TEST_SUITE_P(AllMotions, MotionCatalogue, ::testing::Values(
    MotionRow{Motion::liveWave, {linear, 0.1, 0}, {none, 0, 0}},
    MotionRow{Motion::waveSettle, {spring, 0.6, 0.85}, {easeInOut, 0.2, 0}},
    MotionRow{Motion::brassMarkerDrop, {spring, 0.35, 0.7}, {easeInOut, 0.15, 0}},
    MotionRow{Motion::listToDetailZoom, {none, 0, 0}, {none, 0, 0}},
    MotionRow{Motion::processingStageAdvance, {easeInOut, 0.3, 0}, {none, 0, 0}},
    MotionRow{Motion::cardAppear, {easeOut, 0.25, 0}, {easeInOut, 0.15, 0}},
    MotionRow{Motion::calendarScopeChange, {spring, 0.3, 0.9}, {easeInOut, 0.15, 0}},
    MotionRow{Motion::recordingPulse, {none, 0, 0}, {none, 0, 0}},
    MotionRow{Motion::cardSpring, {spring, 0.5, 0.72}, {easeInOut, 0.15, 0}},
    MotionRow{Motion::orbBreath, {breathing, 5.0, 0}, {none, 0, 0}},
    MotionRow{Motion::countUp, {easeOut, 0.9, 0}, {easeInOut, 0.15, 0}},
    MotionRow{Motion::auroraDrift, {breathing, 10.0, 0}, {none, 0, 0}},
    MotionRow{Motion::liquidIndicator, {spring, 0.4, 0.75}, {easeInOut, 0.15, 0}}),
    [](const auto& info) { return std::string(motionName(info.param.motion).data()); });

TEST(Motion, Motion_ReducedMotion_StopsAmbientAndShortensMoving)
{
    // Given reduced motion, Then exactly the ambient motions and the two without a curve stop
    std::vector<Motion> stopped;
    for (Motion motion : allMotions()) {
        if (!MotionPolicy{true}.animation(motion).animates)
            stopped.push_back(motion);
        else
            EXPECT_EQ(motionTiming(motion, true).curve, easeInOut);
    }
    EXPECT_EQ(stopped, (std::vector<Motion>{Motion::liveWave, Motion::listToDetailZoom, Motion::processingStageAdvance,
                                            Motion::recordingPulse, Motion::orbBreath, Motion::auroraDrift}));
    // And the two motions without a curve never animate
    EXPECT_FALSE(MotionPolicy{false}.animation(Motion::listToDetailZoom).animates);
    EXPECT_FALSE(MotionPolicy{false}.animation(Motion::recordingPulse).animates);
}

TEST(Motion, Motion_Names_ParseExactlyTheThirteen)
{
    // Given names, Then only the exact case names parse, in catalogue order
    ASSERT_EQ(allMotions().size(), 13u);
    for (int i = 0; i < kMotionCount; ++i)
        EXPECT_EQ(motionFromName(QString(motionName(allMotions()[std::size_t(i)]))), static_cast<Motion>(i));
    EXPECT_EQ(motionFromName(u"cardSpring"), Motion::cardSpring);
    EXPECT_EQ(int(*motionFromName(u"cardSpring")), 8);
    EXPECT_FALSE(motionFromName(u"CardSpring"));
    EXPECT_FALSE(motionFromName(u""));
}

TEST(Motion, MotionAnimation_Curves_BecomeQtAnimations)
{
    // Given full timings, When converted, Then lengths and repetition follow the curve kind
    const MotionAnimation appear = MotionPolicy{false}.animation(Motion::cardAppear);
    EXPECT_TRUE(appear.animates);
    EXPECT_EQ(appear.durationMs, 250);
    EXPECT_FALSE(appear.repeatsForever);
    EXPECT_GT(appear.easing.valueForProgress(0.5), 0.5); // ease-out is ahead at half time

    const MotionAnimation breath = MotionPolicy{false}.animation(Motion::orbBreath);
    EXPECT_EQ(breath.durationMs, 2500); // out in half the period, back in the other half
    EXPECT_TRUE(breath.repeatsForever);
    EXPECT_NEAR(breath.easing.valueForProgress(0.5), 0.5, 0.01);

    const MotionAnimation reduced = MotionPolicy{true}.animation(Motion::cardSpring);
    EXPECT_EQ(reduced.durationMs, 150);
    EXPECT_NEAR(reduced.easing.valueForProgress(0.25), 0.13, 0.03); // ease-in-out starts slowly
    EXPECT_EQ(MotionPolicy{true}.animation(Motion::waveSettle).durationMs, 200);
}

TEST(Motion, MotionAnimation_Spring_FollowsTheDampedResponse)
{
    // Given the card spring (response 0.5 s, damping 0.72), When converted
    const MotionAnimation spring = MotionPolicy{false}.animation(Motion::cardSpring);
    // Then it runs until the spring settles, overshoots a little, and ends exactly at the target
    EXPECT_GT(spring.durationMs, 500);
    EXPECT_LT(spring.durationMs, 1500);
    double peak = 0;
    for (int i = 0; i <= 100; ++i)
        peak = std::max(peak, spring.easing.valueForProgress(i / 100.0));
    EXPECT_GT(peak, 1.01);
    EXPECT_LT(peak, 1.08);
    EXPECT_DOUBLE_EQ(spring.easing.valueForProgress(1.0), 1.0);
    EXPECT_NEAR(spring.easing.valueForProgress(0.0), 0.0, 1e-9);
    // A stiffer damping overshoots less
    const MotionAnimation calendar = MotionPolicy{false}.animation(Motion::calendarScopeChange);
    double calendarPeak = 0;
    for (int i = 0; i <= 100; ++i)
        calendarPeak = std::max(calendarPeak, calendar.easing.valueForProgress(i / 100.0));
    EXPECT_LT(calendarPeak, peak);
}

} // namespace
} // namespace tessaro
