#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tessaro {

/// One motion under the current reduce-motion setting, ready for a Qt Quick animation.
class MotionValue
{
    Q_GADGET
    QML_VALUE_TYPE(motionValue)
    /// False when the change must happen at once (no animation).
    Q_PROPERTY(bool animates MEMBER m_animates CONSTANT)
    /// Length of one run, in milliseconds (half a cycle for breathing motions).
    Q_PROPERTY(int duration MEMBER m_duration CONSTANT)
    /// The timing curve; springs follow their damped response.
    Q_PROPERTY(QEasingCurve easing MEMBER m_easing CONSTANT)
    /// True for breathing motions, which go out and back for ever.
    Q_PROPERTY(bool repeatsForever MEMBER m_repeatsForever CONSTANT)

public:
    MotionValue() = default;
    MotionValue(bool animates, int duration, const QEasingCurve& easing, bool repeatsForever)
        : m_animates(animates), m_duration(duration), m_easing(easing), m_repeatsForever(repeatsForever)
    {
    }

private:
    bool m_animates = false;
    int m_duration = 0;
    QEasingCurve m_easing;
    bool m_repeatsForever = false;
};

} // namespace tessaro
