#include "recording/view/LiveWaveformLayout.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tessaro {

namespace {

constexpr int barCount = 9;
constexpr double silenceBelow = 0.05;

} // namespace

bool LiveWaveformLayout::SpokenLevel::offer(double newest, qint64 nowMs)
{
    if (takenAtMs && nowMs - *takenAtMs < 1000)
        return false;
    level = newest;
    takenAtMs = nowMs;
    return true;
}

LiveWaveformLayout::LiveWaveformLayout(QObject* parent)
    : QObject(parent)
{
    m_clock.start();
    refreshBars();
    refreshSpokenValue();
}

QList<QRectF> LiveWaveformLayout::liveBars(const QList<qreal>& levels, State state, qreal barWidth, qreal gap,
                                           qreal boxHeight)
{
    const bool showsLevels = (state == State::Recording || state == State::Paused) && !levels.isEmpty();
    const qsizetype count = levels.size();
    QList<QRectF> bars;
    bars.reserve(barCount);
    for (int k = -4; k <= 4; ++k) {
        const double envelope = 1.0 - 0.55 * std::abs(k) / 4.0;
        double level = 0;
        if (showsLevels) {
            const double raw = levels.at(std::max<qsizetype>(count - 1 - std::abs(k), 0));
            level = std::isfinite(raw) ? std::clamp(raw, 0.0, 1.0) : 0.0;
        }
        const qreal height = std::max(barWidth, envelope * boxHeight * level);
        bars.append(QRectF((barWidth + gap) * (k + 4), (boxHeight - height) / 2, barWidth, height));
    }
    return bars;
}

QList<QRectF> LiveWaveformLayout::settledGlyph(qreal barWidth, qreal gap, qreal boxHeight)
{
    const qreal segment = (7 * gap + 6.25 * barWidth) / 3;
    QList<QRectF> glyph;
    glyph.reserve(barCount);
    for (int i = 0; i < barCount; ++i) {
        const int row = i / 3;
        const int column = i % 3;
        const qreal width = row == 2 ? 0.55 * segment : segment;
        glyph.append(QRectF((barWidth / 2 + width) * column, 3 * barWidth * row + (boxHeight - 7 * barWidth) / 2,
                            width, barWidth));
    }
    return glyph;
}

QRectF LiveWaveformLayout::settledDot(qreal barWidth, qreal gap, qreal boxHeight)
{
    const QRectF last = settledGlyph(barWidth, gap, boxHeight).back();
    const qreal diameter = 1.75 * barWidth;
    const QPointF centre(last.right() + gap + 0.875 * barWidth, last.center().y());
    return QRectF(centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter);
}

QString LiveWaveformLayout::spokenText(State state, double spokenLevel, const QString& failureMessage,
                                       const QLocale& locale)
{
    switch (state) {
    case State::Preparing:
        return tr("Preparing…");
    case State::Recording:
        if (spokenLevel < silenceBelow)
            return tr("Silence");
        return locale.toString(qRound(spokenLevel * 100)) + locale.percent();
    case State::Paused:
        return tr("Paused");
    case State::Settled:
        return {};
    case State::Failed:
        return failureMessage;
    }
    return {};
}

void LiveWaveformLayout::setLevels(const QList<qreal>& levels)
{
    if (levels == m_levels)
        return;
    m_levels = levels;
    Q_EMIT levelsChanged();
    refreshBars();
    // The value read out follows the levels, but not the ones the view first shows.
    if (m_completed && m_spoken.offer(levels.isEmpty() ? 0.0 : levels.back(), m_clock.elapsed()))
        refreshSpokenValue();
}

void LiveWaveformLayout::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
    refreshBars();
    refreshSpokenValue();
}

void LiveWaveformLayout::setFailureMessage(const QString& message)
{
    if (message == m_failureMessage)
        return;
    m_failureMessage = message;
    Q_EMIT failureMessageChanged();
    refreshSpokenValue();
}

void LiveWaveformLayout::setBarWidth(qreal width)
{
    if (qFuzzyCompare(width, m_barWidth))
        return;
    m_barWidth = width;
    Q_EMIT geometryChanged();
    refreshBars();
}

void LiveWaveformLayout::setGap(qreal gap)
{
    if (qFuzzyCompare(gap, m_gap))
        return;
    m_gap = gap;
    Q_EMIT geometryChanged();
    refreshBars();
}

void LiveWaveformLayout::setBoxHeight(qreal height)
{
    if (qFuzzyCompare(height, m_boxHeight))
        return;
    m_boxHeight = height;
    Q_EMIT geometryChanged();
    refreshBars();
}

void LiveWaveformLayout::componentComplete()
{
    m_completed = true;
}

void LiveWaveformLayout::refreshBars()
{
    const QList<QRectF> bars = m_state == State::Settled ? settledGlyph(m_barWidth, m_gap, m_boxHeight)
                                                         : liveBars(m_levels, m_state, m_barWidth, m_gap, m_boxHeight);
    if (bars == m_bars)
        return;
    m_bars = bars;
    Q_EMIT barsChanged();
}

void LiveWaveformLayout::refreshSpokenValue()
{
    const QString value = spokenText(m_state, m_spoken.level, m_failureMessage, QLocale());
    if (value == m_spokenValue)
        return;
    m_spokenValue = value;
    Q_EMIT spokenValueChanged();
}

} // namespace tessaro
