#pragma once

#include <QEasingCurve>
#include <QLatin1StringView>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

namespace tessaro {

/// The closed catalogue of named motions; every animated change takes its timing from one of them.
enum class Motion : std::uint8_t {
    liveWave, waveSettle, brassMarkerDrop, listToDetailZoom, processingStageAdvance, cardAppear,
    calendarScopeChange, recordingPulse, cardSpring, orbBreath, countUp, auroraDrift, liquidIndicator,
};

/// Number of motions in the catalogue.
inline constexpr int kMotionCount = 13;

/// The kind of a timing curve; breathing is an ease-in-out that repeats for ever, out and back.
enum class MotionCurve : std::uint8_t { linear, easeInOut, easeOut, spring, breathing, none };

/// One timing: duration in seconds (a spring's response, a breathing cycle's full period), damping fraction for springs.
struct MotionTiming {
    MotionCurve curve = MotionCurve::none;
    double duration = 0;
    double damping = 0;

    friend constexpr bool operator==(const MotionTiming&, const MotionTiming&) = default;
};

/// Every motion in catalogue order.
const std::array<Motion, kMotionCount>& allMotions();

/// The motion's name ("liveWave", … "liquidIndicator").
QLatin1StringView motionName(Motion motion);

/// The motion with exactly this name (case-sensitive), or none.
std::optional<Motion> motionFromName(QStringView name);

/// The full timing, or the reduced one when the user asked to reduce motion.
MotionTiming motionTiming(Motion motion, bool reduceMotion);

/// A timing as a Qt Quick animation: whether it animates, its length, its easing and whether it loops out and back.
struct MotionAnimation {
    bool animates = false;
    int durationMs = 0;
    QEasingCurve easing;
    bool repeatsForever = false;
};

/// The animation of a timing; springs become an easing that follows the damped spring until it settles.
MotionAnimation motionAnimation(const MotionTiming& timing);

/// Whether motion is reduced; asks the catalogue for the right form of each motion.
struct MotionPolicy {
    bool reduceMotion = false;

    /// The timing of a motion under this policy.
    MotionTiming timing(Motion motion) const { return motionTiming(motion, reduceMotion); }
    /// The animation of a motion under this policy.
    MotionAnimation animation(Motion motion) const { return motionAnimation(timing(motion)); }
};

} // namespace tessaro
