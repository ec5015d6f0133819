#include "recording/view/RecordOrbMotion.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessaro {

namespace {

constexpr double breathPeriod = 5.0;
constexpr double ringPeriod = 1.6;
constexpr int glyphBars = 5;

} // namespace

RecordOrbMotion::RecordOrbMotion(QObject* parent)
    : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &RecordOrbMotion::drawFrame);
    refresh();
}

qreal RecordOrbMotion::effectiveDiameter(qreal diameter, qreal scale)
{
    return diameter * std::clamp(scale, 1.0, 1.4);
}

RecordOrbMotion::Frame RecordOrbMotion::frameAt(Phase phase, qreal D, bool animating, double t)
{
    Frame frame;
    const double breath = animating ? (1 - std::cos(2 * std::numbers::pi * t / breathPeriod)) / 2 : 0.0;
    frame.orbScale = 1 + 0.04 * breath;
    if (phase == Phase::Recording) {
        const double progress = animating ? std::fmod(t, ringPeriod) / ringPeriod : 0.5;
        frame.ringDiameter = D * (1 + 0.28 * progress);
        frame.ringOpacity = animating ? (1 - progress) * 0.6 : 0.45;
        // The glyph's highlight walks across its bars, once per ring.
        if (animating)
            frame.glyphHighlight = int(std::fmod(t, ringPeriod) / ringPeriod * glyphBars) % glyphBars;
    }
    return frame;
}

int RecordOrbMotion::frameInterval(Phase phase)
{
    return phase == Phase::Recording ? 1000 / 30 : 100;
}

bool RecordOrbMotion::animating() const
{
    return m_phase != Phase::Preparing && m_onScreen && !m_inBackground && !m_reduceMotion;
}

template <typename T>
void RecordOrbMotion::assign(T& field, T value)
{
    if (field == value)
        return;
    field = value;
    refresh();
    Q_EMIT inputsChanged();
}

void RecordOrbMotion::setPhase(Phase phase) { assign(m_phase, phase); }
void RecordOrbMotion::setDiameter(qreal diameter) { assign(m_diameter, diameter); }
void RecordOrbMotion::setScale(qreal scale) { assign(m_scale, scale); }
void RecordOrbMotion::setOnScreen(bool onScreen) { assign(m_onScreen, onScreen); }
void RecordOrbMotion::setInBackground(bool inBackground) { assign(m_inBackground, inBackground); }
void RecordOrbMotion::setReduceMotion(bool reduce) { assign(m_reduceMotion, reduce); }

void RecordOrbMotion::refresh()
{
    // No frames are asked for while the orb stands still.
    if (animating())
        m_timer.start(frameInterval(m_phase));
    else
        m_timer.stop();
    drawFrame();
}

void RecordOrbMotion::drawFrame()
{
    const double t = QDateTime::currentMSecsSinceEpoch() / 1000.0;
    const Frame frame = frameAt(m_phase, effectiveDiameter(), animating(), t);
    if (frame == m_frame)
        return;
    m_frame = frame;
    Q_EMIT frameChanged();
}

} // namespace tessaro
