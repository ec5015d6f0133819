#include "meetingviews/view/TimelineBars.h"

#include "meetingviews/TimelineGeometry.h"

#include <QPainter>

namespace tessaro {

TimelineBars::TimelineBars(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
}

void TimelineBars::paint(QPainter* painter)
{
    painter->setPen(Qt::NoPen);
    if (m_samples.isEmpty()) {
        painter->fillRect(QRectF(0, height() / 2 - 1, width(), 2), m_color);
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    for (const auto& bar : TimelineGeometry::bars(m_samples, width(), height(), m_playedFraction)) {
        painter->setBrush(bar.played ? m_playedColor : m_color);
        const double radius = bar.rect.width() / 2;
        painter->drawRoundedRect(bar.rect, radius, radius);
    }
}

void TimelineBars::setSamples(const QList<float>& samples)
{
    if (m_samples == samples)
        return;
    m_samples = samples;
    Q_EMIT samplesChanged();
    update();
}

void TimelineBars::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    Q_EMIT colorChanged();
    update();
}

void TimelineBars::setPlayedColor(const QColor& color)
{
    if (m_playedColor == color)
        return;
    m_playedColor = color;
    Q_EMIT colorChanged();
    update();
}

void TimelineBars::setPlayedFraction(double fraction)
{
    if (m_playedFraction == fraction)
        return;
    m_playedFraction = fraction;
    Q_EMIT playedFractionChanged();
    update();
}

} // namespace tessaro
