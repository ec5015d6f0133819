#include "designsystem/Motion.h"

#include <QPointF>

#include <cmath>
#include <numbers>

namespace tessaro {
namespace {

using enum MotionCurve;

constexpr std::array<QLatin1StringView, kMotionCount> kNames{
    QLatin1StringView("liveWave"), QLatin1StringView("waveSettle"), QLatin1StringView("brassMarkerDrop"),
    QLatin1StringView("listToDetailZoom"), QLatin1StringView("processingStageAdvance"),
    QLatin1StringView("cardAppear"), QLatin1StringView("calendarScopeChange"),
    QLatin1StringView("recordingPulse"), QLatin1StringView("cardSpring"), QLatin1StringView("orbBreath"),
    QLatin1StringView("countUp"), QLatin1StringView("auroraDrift"), QLatin1StringView("liquidIndicator"),
};

// Parallel constant tables indexed by the motion's case number.
constexpr std::array<MotionCurve, kMotionCount> kFullCurves{
    linear, spring, spring, none, easeInOut, easeOut, spring, none, spring, breathing, easeOut, breathing, spring};
constexpr std::array<double, kMotionCount> kFullDurations{0.1, 0.6, 0.35, 0, 0.3, 0.25, 0.3, 0, 0.5, 5.0, 0.9, 10.0, 0.4};
constexpr std::array<double, kMotionCount> kFullDampings{0, 0.85, 0.7, 0, 0, 0, 0.9, 0, 0.72, 0, 0, 0, 0.75};
constexpr std::array<MotionCurve, kMotionCount> kReducedCurves{
    none, easeInOut, easeInOut, none, none, easeInOut, easeInOut, none, easeInOut, none, easeInOut, none, easeInOut};
constexpr std::array<double, kMotionCount> kReducedDurations{0, 0.2, 0.15, 0, 0, 0.15, 0.15, 0, 0.15, 0, 0.15, 0, 0.15};

constexpr std::array<Motion, kMotionCount> makeAllMotions()
{
    std::array<Motion, kMotionCount> motions{};
    for (int i = 0; i < kMotionCount; ++i)
        motions[std::size_t(i)] = static_cast<Motion>(i);
    return motions;
}

constexpr auto kAllMotions = makeAllMotions();

QEasingCurve cubicBezier(QPointF c1, QPointF c2)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(c1, c2, QPointF(1, 1));
    return curve;
}

// Position of a unit step response of a damped spring; response is the undamped period in seconds.
struct SpringResponse {
    double omega;
    double zeta;

    double position(double t) const
    {
        if (zeta >= 1)
            return 1 - (1 + omega * t) * std::exp(-omega * t);
        const double damped = omega * std::sqrt(1 - zeta * zeta);
        return 1 - std::exp(-zeta * omega * t) * (std::cos(damped * t) + zeta * omega / damped * std::sin(damped * t));
    }

    double velocity(double t) const
    {
        if (zeta >= 1)
            return omega * omega * t * std::exp(-omega * t);
        const double damped = omega * std::sqrt(1 - zeta * zeta);
        return std::exp(-zeta * omega * t) * (omega * omega / damped) * std::sin(damped * t);
    }

    // Time after which the remaining motion is below one part in a thousand.
    double settlingTime() const { return std::log(1000.0) / (std::max(zeta, 0.05) * omega); }
};

// Qt has no damped-spring easing with a response and a damping fraction: sample the spring
// into a cubic Hermite spline, which QEasingCurve takes as Bézier segments.
QEasingCurve springEasing(const SpringResponse& spring, double length)
{
    // Qt 6.4's QEasingCurve corrupts memory beyond ten Bézier segments; ten follow a spring closely enough.
    constexpr int kSegments = 10;
    QEasingCurve curve(QEasingCurve::BezierSpline);
    for (int i = 0; i < kSegments; ++i) {
        const double t0 = length * i / kSegments;
        const double t1 = length * (i + 1) / kSegments;
        const double dt = t1 - t0;
        const double y0 = spring.position(t0);
        const double y1 = i + 1 == kSegments ? 1.0 : spring.position(t1);
        const double slope0 = spring.velocity(t0) * dt / 3;
        const double slope1 = i + 1 == kSegments ? 0.0 : spring.velocity(t1) * dt / 3;
        const double x0 = double(i) / kSegments;
        const double x1 = double(i + 1) / kSegments;
        const double dx = (x1 - x0) / 3;
        curve.addCubicBezierSegment(QPointF(x0 + dx, y0 + slope0), QPointF(x1 - dx, y1 - slope1), QPointF(x1, y1));
    }
    return curve;
}

} // namespace

const std::array<Motion, kMotionCount>& allMotions()
{
    return kAllMotions;
}

QLatin1StringView motionName(Motion motion)
{
    return kNames[std::size_t(motion)];
}

std::optional<Motion> motionFromName(QStringView name)
{
    for (Motion motion : kAllMotions) {
        if (name == motionName(motion))
            return motion;
    }
    return std::nullopt;
}

MotionTiming motionTiming(Motion motion, bool reduceMotion)
{
    const auto i = std::size_t(motion);
    if (reduceMotion)
        return MotionTiming{kReducedCurves[i], kReducedDurations[i], 0};
    return MotionTiming{kFullCurves[i], kFullDurations[i], kFullDampings[i]};
}

MotionAnimation motionAnimation(const MotionTiming& timing)
{
    const auto ms = [](double seconds) { return int(std::lround(seconds * 1000)); };
    switch (timing.curve) {
    case linear:
        return {true, ms(timing.duration), QEasingCurve(QEasingCurve::Linear), false};
    case easeInOut:
        return {true, ms(timing.duration), cubicBezier({0.42, 0}, {0.58, 1}), false};
    case easeOut:
        return {true, ms(timing.duration), cubicBezier({0, 0}, {0.58, 1}), false};
    case breathing:
        return {true, ms(timing.duration * 0.5), cubicBezier({0.42, 0}, {0.58, 1}), true};
    case spring: {
        const SpringResponse response{2 * std::numbers::pi / timing.duration, timing.damping};
        const double length = response.settlingTime();
        return {true, ms(length), springEasing(response, length), false};
    }
    case none:
        break;
    }
    return {};
}

} // namespace tessaro
