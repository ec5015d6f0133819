#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QQmlParserStatus>
#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QLocale;

namespace tessaro {

/// The geometry and spoken value of a live waveform: nine mirrored bars that follow the newest
/// levels, or, once the capture is over, the three-line glyph with its dot. A helper of the
/// waveform component, which sets its inputs; it holds no state of the capture.
class LiveWaveformLayout : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    /// The level history, oldest first, each nominally 0 ... 1.
    Q_PROPERTY(QList<qreal> levels READ levels WRITE setLevels NOTIFY levelsChanged)
    /// The capture's state as the host sees it.
    Q_PROPERTY(State state READ state WRITE setState NOTIFY stateChanged)
    /// The failure's message, spoken while `state` is `Failed`.
    Q_PROPERTY(QString failureMessage READ failureMessage WRITE setFailureMessage NOTIFY failureMessageChanged)
    /// Width of one bar, in pixels.
    Q_PROPERTY(qreal barWidth READ barWidth WRITE setBarWidth NOTIFY geometryChanged)
    /// Space between two bars, in pixels.
    Q_PROPERTY(qreal gap READ gap WRITE setGap NOTIFY geometryChanged)
    /// Height of the bars' box: the smaller of the maximum and the base height, in pixels.
    Q_PROPERTY(qreal boxHeight READ boxHeight WRITE setBoxHeight NOTIFY geometryChanged)
    /// Width of the bars' box: nine bars and eight gaps.
    Q_PROPERTY(qreal boxWidth READ boxWidth NOTIFY geometryChanged)
    /// The nine rectangles, left to right, in the box's coordinates: bars, or the settled glyph.
    Q_PROPERTY(QList<QRectF> bars READ bars NOTIFY barsChanged)
    /// The settled glyph's dot, in the box's coordinates.
    Q_PROPERTY(QRectF dot READ dot NOTIFY geometryChanged)
    /// What assistive technologies read as the bars' value; changes at most once a second.
    Q_PROPERTY(QString spokenValue READ spokenValue NOTIFY spokenValueChanged)

public:
    /// The capture's state; `Failed` carries `failureMessage`.
    enum class State { Failed, Preparing, Recording, Paused, Settled };
    Q_ENUM(State)

    /// The level offered to accessibility, taken at most once a second.
    struct SpokenLevel {
        double level = 0;
        std::optional<qint64> takenAtMs; ///< none until the first level was taken

        /// Takes `newest` when a second has passed since the last one; true when it was taken.
        bool offer(double newest, qint64 nowMs);
    };

    explicit LiveWaveformLayout(QObject* parent = nullptr);

    /// Bars of every unsettled state: the centre shows the newest level, each step outward one
    /// older, the same on both sides; silent bars are dots of `barWidth` square.
    static QList<QRectF> liveBars(const QList<qreal>& levels, State state, qreal barWidth, qreal gap, qreal boxHeight);
    /// The settled glyph: three lines of three segments, the last line shorter.
    static QList<QRectF> settledGlyph(qreal barWidth, qreal gap, qreal boxHeight);
    /// The brass dot right of the glyph's last segment.
    static QRectF settledDot(qreal barWidth, qreal gap, qreal boxHeight);
    /// The accessibility value of a state with the spoken level.
    static QString spokenText(State state, double spokenLevel, const QString& failureMessage, const QLocale& locale);

    QList<qreal> levels() const { return m_levels; }
    void setLevels(const QList<qreal>& levels);
    State state() const { return m_state; }
    void setState(State state);
    QString failureMessage() const { return m_failureMessage; }
    void setFailureMessage(const QString& message);
    qreal barWidth() const { return m_barWidth; }
    void setBarWidth(qreal width);
    qreal gap() const { return m_gap; }
    void setGap(qreal gap);
    qreal boxHeight() const { return m_boxHeight; }
    void setBoxHeight(qreal height);
    qreal boxWidth() const { return 9 * m_barWidth + 8 * m_gap; }
    QList<QRectF> bars() const { return m_bars; }
    QRectF dot() const { return settledDot(m_barWidth, m_gap, m_boxHeight); }
    QString spokenValue() const { return m_spokenValue; }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void levelsChanged();
    void stateChanged();
    void failureMessageChanged();
    void geometryChanged();
    void barsChanged();
    void spokenValueChanged();

private:
    void refreshBars();
    void refreshSpokenValue();

    QList<qreal> m_levels;
    State m_state = State::Preparing;
    QString m_failureMessage;
    qreal m_barWidth = 4;
    qreal m_gap = 4;
    qreal m_boxHeight = 48;
    QList<QRectF> m_bars;
    QString m_spokenValue;
    SpokenLevel m_spoken;
    QElapsedTimer m_clock;
    bool m_completed = false;
};

} // namespace tessaro
