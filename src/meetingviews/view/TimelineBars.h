#pragma once

#include <QColor>
#include <QList>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace tessaro {

/// The level bars of the recording timeline, all drawn in one pass: bars up to the played point
/// in the accent colour, the rest in `color`; a thin line across the middle when there are none.
class TimelineBars : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    /// Bar levels left to right, nominally 0 ... 1.
    Q_PROPERTY(QList<float> samples READ samples WRITE setSamples NOTIFY samplesChanged)
    /// Colour of the bars not yet played.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    /// Colour of the played bars.
    Q_PROPERTY(QColor playedColor READ playedColor WRITE setPlayedColor NOTIFY colorChanged)
    /// The played share of the track, 0 ... 1.
    Q_PROPERTY(double playedFraction READ playedFraction WRITE setPlayedFraction NOTIFY playedFractionChanged)

public:
    explicit TimelineBars(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

    QList<float> samples() const { return m_samples; }
    void setSamples(const QList<float>& samples);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    QColor playedColor() const { return m_playedColor; }
    void setPlayedColor(const QColor& color);
    double playedFraction() const { return m_playedFraction; }
    void setPlayedFraction(double fraction);

Q_SIGNALS:
    void samplesChanged();
    void colorChanged();
    void playedFractionChanged();

private:
    QList<float> m_samples;
    QColor m_color;
    QColor m_playedColor;
    double m_playedFraction = 0;
};

} // namespace tessaro
