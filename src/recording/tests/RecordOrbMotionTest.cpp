#include "recording/view/RecordOrbMotion.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using Phase = RecordOrbMotion::Phase;

TEST(RecordOrbMotionTest, EffectiveDiameter_KeepsTheTextScaleWithinItsBounds)
{
    struct Case {
        qreal scale;
        qreal expected;
    };
    for (const Case& c : {Case{0.8, 96}, Case{1.0, 96}, Case{1.2, 115.2}, Case{2.0, 134.4}})
        EXPECT_NEAR(RecordOrbMotion::effectiveDiameter(96, c.scale), c.expected, 1e-9) << c.scale;
}

TEST(RecordOrbMotionTest, Frame_BreathesAndSendsOutTheRingWhileAnimating)
{
    const qreal D = 100;
    // At the start of a breath the orb is plain; half a breath (2.5 s) later it is 4 % larger
    EXPECT_NEAR(RecordOrbMotion::frameAt(Phase::Idle, D, true, 0.0).orbScale, 1.0, 1e-9);
    EXPECT_NEAR(RecordOrbMotion::frameAt(Phase::Idle, D, true, 2.5).orbScale, 1.04, 1e-9);
    EXPECT_NEAR(RecordOrbMotion::frameAt(Phase::Idle, D, true, 5.0).orbScale, 1.0, 1e-9);

    // While idle there is no ring and no highlight
    const auto idle = RecordOrbMotion::frameAt(Phase::Idle, D, true, 1.0);
    EXPECT_EQ(idle.ringDiameter, 0);
    EXPECT_EQ(idle.glyphHighlight, -1);

    // While recording the ring grows from the orb's edge to 1.28 D and fades out every 1.6 s
    const auto start = RecordOrbMotion::frameAt(Phase::Recording, D, true, 0.0);
    EXPECT_NEAR(start.ringDiameter, D, 1e-6);
    EXPECT_NEAR(start.ringOpacity, 0.6, 1e-6);
    const auto middle = RecordOrbMotion::frameAt(Phase::Recording, D, true, 0.8);
    EXPECT_NEAR(middle.ringDiameter, 1.14 * D, 1e-6);
    EXPECT_NEAR(middle.ringOpacity, 0.3, 1e-6);
    EXPECT_GE(middle.glyphHighlight, 0);
    EXPECT_LT(middle.glyphHighlight, 5);
}

TEST(RecordOrbMotionTest, Frame_StandsStillWithoutAnimation)
{
    // Given reduced motion, the background, the orb off screen: no animation
    for (double t : {0.0, 1.3, 2.5, 7.9}) {
        const auto recording = RecordOrbMotion::frameAt(Phase::Recording, 100, false, t);
        // Then the orb does not breathe, the ring stands at 1.14 D with opacity 0.45
        EXPECT_DOUBLE_EQ(recording.orbScale, 1.0) << t;
        EXPECT_NEAR(recording.ringDiameter, 114, 1e-9) << t;
        EXPECT_DOUBLE_EQ(recording.ringOpacity, 0.45) << t;
        EXPECT_EQ(recording.glyphHighlight, -1) << t;
    }
}

TEST(RecordOrbMotionTest, Animating_OnlyOnScreenInFrontWithMotionAndNotPreparing)
{
    struct Case {
        const char* name;
        Phase phase;
        bool onScreen;
        bool inBackground;
        bool reduceMotion;
        bool animating;
    };
    const Case cases[]{
        {"idle on screen", Phase::Idle, true, false, false, true},
        {"recording on screen", Phase::Recording, true, false, false, true},
        {"preparing never moves", Phase::Preparing, true, false, false, false},
        {"off screen", Phase::Idle, false, false, false, false},
        {"in the background", Phase::Recording, true, true, false, false},
        {"reduced motion", Phase::Recording, true, false, true, false},
    };
    for (const Case& c : cases) {
        RecordOrbMotion motion;
        motion.setPhase(c.phase);
        motion.setOnScreen(c.onScreen);
        motion.setInBackground(c.inBackground);
        motion.setReduceMotion(c.reduceMotion);
        EXPECT_EQ(motion.animating(), c.animating) << c.name;
        if (!c.animating) {
            EXPECT_DOUBLE_EQ(motion.orbScale(), 1.0) << c.name;
        }
    }
}

TEST(RecordOrbMotionTest, Preparing_ShowsNoRing)
{
    // Given an orb on screen being prepared
    RecordOrbMotion motion;
    motion.setOnScreen(true);
    motion.setPhase(Phase::Preparing);

    // Then no ring and no breath
    EXPECT_FALSE(motion.ringShown());
    EXPECT_DOUBLE_EQ(motion.orbScale(), 1.0);

    // When recording starts, the ring appears
    motion.setPhase(Phase::Recording);
    EXPECT_TRUE(motion.ringShown());
}

TEST(RecordOrbMotionTest, Frames_ComeOnlyWhileAnimating)
{
    // Given an animating orb, frames arrive on their own
    RecordOrbMotion motion;
    motion.setPhase(Phase::Recording);
    motion.setOnScreen(true);
    QSignalSpy frames(&motion, &RecordOrbMotion::frameChanged);
    ASSERT_TRUE(frames.wait(1000));

    // When it leaves the screen, they stop
    motion.setOnScreen(false);
    frames.clear();
    EXPECT_FALSE(frames.wait(300));
    EXPECT_EQ(RecordOrbMotion::frameInterval(Phase::Recording), 33);
    EXPECT_EQ(RecordOrbMotion::frameInterval(Phase::Idle), 100);
}

} // namespace
} // namespace tessaro
