#pragma once

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace tessaro {

/// The moving parts of the record orb, computed from the frame time alone: the slow breath while
/// idle, the fading ring while recording, and the glyph's travelling highlight. Runs its own
/// frame timer only while the orb may move. A helper of the orb component, which sets its inputs.
class RecordOrbMotion : public QObject {
    Q_OBJECT
    QML_ELEMENT

    /// What the orb shows.
    Q_PROPERTY(Phase phase READ phase WRITE setPhase NOTIFY inputsChanged)
    /// The disc's diameter at the default text size, in pixels.
    Q_PROPERTY(qreal diameter READ diameter WRITE setDiameter NOTIFY inputsChanged)
    /// The text-size metric given by the host; it enlarges the disc by at most 40 %.
    Q_PROPERTY(qreal scale READ scale WRITE setScale NOTIFY inputsChanged)
    /// The orb is on screen.
    Q_PROPERTY(bool onScreen READ onScreen WRITE setOnScreen NOTIFY inputsChanged)
    /// The window's application is in the background (hidden or suspended).
    Q_PROPERTY(bool inBackground READ inBackground WRITE setInBackground NOTIFY inputsChanged)
    /// The user asked for reduced motion.
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY inputsChanged)

    /// The disc's diameter D after the text-size metric, in pixels.
    Q_PROPERTY(qreal effectiveDiameter READ effectiveDiameter NOTIFY inputsChanged)
    /// The orb moves: not preparing, on screen, not in the background, motion not reduced.
    Q_PROPERTY(bool animating READ animating NOTIFY inputsChanged)
    /// Scale of the disc this frame: 1 to 1.04 with the breath.
    Q_PROPERTY(qreal orbScale READ orbScale NOTIFY frameChanged)
    /// The ring is drawn (only while recording).
    Q_PROPERTY(bool ringShown READ ringShown NOTIFY inputsChanged)
    /// The ring's diameter this frame, in pixels.
    Q_PROPERTY(qreal ringDiameter READ ringDiameter NOTIFY frameChanged)
    /// The ring's opacity this frame.
    Q_PROPERTY(qreal ringOpacity READ ringOpacity NOTIFY frameChanged)
    /// Which of the glyph's five bars is highlighted this frame; -1 for none.
    Q_PROPERTY(int glyphHighlight READ glyphHighlight NOTIFY frameChanged)

public:
    enum class Phase { Idle, Preparing, Recording };
    Q_ENUM(Phase)

    /// One frame's drawing values.
    struct Frame {
        qreal orbScale = 1;
        qreal ringDiameter = 0;
        qreal ringOpacity = 0;
        int glyphHighlight = -1;

        friend bool operator==(const Frame&, const Frame&) = default;
    };

    explicit RecordOrbMotion(QObject* parent = nullptr);

    /// D: the diameter times the metric kept to 1.0 ... 1.4.
    static qreal effectiveDiameter(qreal diameter, qreal scale);
    /// The drawing values at `t` seconds on the wall clock for an orb of effective diameter `D`.
    static Frame frameAt(Phase phase, qreal D, bool animating, double t);
    /// Milliseconds between two frames: 30 per second while recording, 10 otherwise.
    static int frameInterval(Phase phase);

    Phase phase() const { return m_phase; }
    void setPhase(Phase phase);
    qreal diameter() const { return m_diameter; }
    void setDiameter(qreal diameter);
    qreal scale() const { return m_scale; }
    void setScale(qreal scale);
    bool onScreen() const { return m_onScreen; }
    void setOnScreen(bool onScreen);
    bool inBackground() const { return m_inBackground; }
    void setInBackground(bool inBackground);
    bool reduceMotion() const { return m_reduceMotion; }
    void setReduceMotion(bool reduce);

    qreal effectiveDiameter() const { return effectiveDiameter(m_diameter, m_scale); }
    bool animating() const;
    qreal orbScale() const { return m_frame.orbScale; }
    bool ringShown() const { return m_phase == Phase::Recording; }
    qreal ringDiameter() const { return m_frame.ringDiameter; }
    qreal ringOpacity() const { return m_frame.ringOpacity; }
    int glyphHighlight() const { return m_frame.glyphHighlight; }

Q_SIGNALS:
    void inputsChanged();
    void frameChanged();

private:
    template <typename T>
    void assign(T& field, T value);
    void refresh();
    void drawFrame();

    Phase m_phase = Phase::Idle;
    qreal m_diameter = 96;
    qreal m_scale = 1;
    bool m_onScreen = false;
    bool m_inBackground = false;
    bool m_reduceMotion = false;
    Frame m_frame;
    QTimer m_timer;
};

} // namespace tessaro
