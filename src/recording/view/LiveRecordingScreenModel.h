#pragma once

#include "recording/view/LiveMarkerListModel.h"
#include "recording/view/LiveWaveformLayout.h"
#include "recording/view/RecordingPromptOverlayModel.h"
#include "recording/view/RecordingViewModel.h"

#include "recording/AudioCaptureService.h"
#include "store/ClockText.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tessaro {

/// What the live recording screen shows of a session beyond its raw state: which controls are
/// enabled in each phase, the clock text, whether each source hears sound, the marker rows, and
/// the marker verbs the screen's buttons call. Built by C++ over the running session.
class LiveRecordingScreenModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("LiveRecordingScreenModel is built by C++ over a recording session")

    /// The session shown; its pause, resume, stop and discard verbs are called directly.
    Q_PROPERTY(tessaro::RecordingViewModel* session READ session CONSTANT)
    /// The session's markers, newest first.
    Q_PROPERTY(tessaro::LiveMarkerListModel* markers READ markers CONSTANT)
    /// True while the session is starting: the header shows "Preparing…" instead of the clock.
    Q_PROPERTY(bool starting READ starting NOTIFY startingChanged)
    /// True while paused: the middle button resumes and the clock turns secondary.
    Q_PROPERTY(bool paused READ paused NOTIFY pausedChanged)
    /// True only while recording: pausing is possible.
    Q_PROPERTY(bool canPause READ canPause NOTIFY canPauseChanged)
    /// False only while stopping: the stop button and its shortcut work in every other phase.
    Q_PROPERTY(bool canStop READ canStop NOTIFY canStopChanged)
    /// True while recording or paused: the marker bar and its shortcut work.
    Q_PROPERTY(bool canMark READ canMark NOTIFY canMarkChanged)
    /// The recorded time as a clock ("04:07", "1:00:00"); changes with the session's elapsed time.
    Q_PROPERTY(QString timerText READ timerText NOTIFY timerTextChanged)
    /// True when the newest microphone level is above the activity threshold.
    Q_PROPERTY(bool micActive READ micActive NOTIFY micActiveChanged)
    /// True when the newest level of the other applications' sound is above the threshold.
    Q_PROPERTY(bool systemActive READ systemActive NOTIFY systemActiveChanged)
    /// True when the session records an interview; read when the session starts.
    Q_PROPERTY(bool interview READ interview NOTIFY interviewChanged)
    /// The state both waveforms show for the session's phase.
    Q_PROPERTY(tessaro::LiveWaveformLayout::State waveState READ waveState NOTIFY waveStateChanged)
    /// The microphone's latest levels, oldest first, as the waveform reads them.
    Q_PROPERTY(QList<qreal> micLevels READ micLevels NOTIFY micLevelsChanged)
    /// The other applications' latest levels, oldest first, as the waveform reads them.
    Q_PROPERTY(QList<qreal> systemLevels READ systemLevels NOTIFY systemLevelsChanged)
    /// The who-is-speaking question of the session's live speaker tracking.
    Q_PROPERTY(tessaro::RecordingPromptOverlayModel* prompt READ prompt CONSTANT)
    /// The microphone gain (0.25 ... 2.0, 1.0 unchanged), kept in the "micGain" setting.
    Q_PROPERTY(double micGain READ micGain NOTIFY micGainChanged)
    /// The gain as a whole percentage in the user's locale ("100%").
    Q_PROPERTY(QString micGainText READ micGainText NOTIFY micGainTextChanged)

public:
    /// What the screen last announced to assistive technologies: "Recording stopped. Transcribing"
    /// when the recording stops, "Marker added at " with the marker's time and the marker summary
    /// for each new marker; empty before the first. `announced` comes with every announcement,
    /// also when its text repeats.
    Q_PROPERTY(QString announcement READ announcement NOTIFY announced)

    /// Lowest and highest microphone gain, and the step between two choices.
    static constexpr double minimumGain = 0.25;
    static constexpr double maximumGain = 2.0;
    static constexpr double gainStep = 0.05;

    /// Follows `session` and sets the gain of `capture`, the session's capture; both must
    /// outlive the model.
    LiveRecordingScreenModel(RecordingViewModel& session, AudioCaptureService& capture, QObject* parent = nullptr);

    RecordingViewModel* session() const { return &m_session; }
    LiveMarkerListModel* markers() const { return m_markers; }
    RecordingPromptOverlayModel* prompt() const { return m_prompt; }
    LiveWaveformLayout::State waveState() const { return waveStateFor(m_session.phase()); }
    QList<qreal> micLevels() const { return asReals(m_session.micLevels()); }
    QList<qreal> systemLevels() const { return asReals(m_session.systemLevels()); }
    bool starting() const { return m_session.phase() == RecordingViewModel::Phase::starting; }
    bool paused() const { return m_session.phase() == RecordingViewModel::Phase::paused; }
    bool canPause() const { return m_session.phase() == RecordingViewModel::Phase::recording; }
    bool canStop() const { return m_session.phase() != RecordingViewModel::Phase::stopping; }
    bool canMark() const { return canPause() || paused(); }
    QString timerText() const { return clockText(m_session.elapsed()); }
    bool micActive() const { return isActive(m_session.micLevels()); }
    bool systemActive() const { return isActive(m_session.systemLevels()); }
    bool interview() const { return m_session.isInterview(); }
    double micGain() const { return m_micGain; }
    QString micGainText() const;
    const QString& announcement() const { return m_announcement; }

    /// The waveform state of a phase: not yet recording is preparing, stopping and finished are
    /// settled.
    static LiveWaveformLayout::State waveStateFor(RecordingViewModel::Phase phase);
    /// True when the newest level is above 0.05; no levels count as silence.
    static bool isActive(const QList<float>& levels);

    /// Adds a marker of the kind named by `kindRaw` ("important", "task"…) at the current time.
    Q_INVOKABLE void mark(const QString& kindRaw);
    /// Adds a note marker at `offset` seconds, the moment the user asked to add it (not when saved).
    Q_INVOKABLE void addNote(const QString& note, double offset);
    /// Sets the microphone gain, kept within its range and on its steps, stores it in the
    /// "micGain" setting and applies it to the running capture.
    Q_INVOKABLE void setMicGain(double gain);

Q_SIGNALS:
    void startingChanged();
    void pausedChanged();
    void canPauseChanged();
    void canStopChanged();
    void canMarkChanged();
    void timerTextChanged();
    void micActiveChanged();
    void systemActiveChanged();
    void interviewChanged();
    void micGainChanged();
    void micGainTextChanged();
    void waveStateChanged();
    void micLevelsChanged();
    void systemLevelsChanged();
    void announced();

private:
    void followPhase();
    void followMarkers();
    void announce(const QString& text);

    // QML's list<real> takes doubles; a list of floats would reach it empty.
    static QList<qreal> asReals(const QList<float>& levels) { return {levels.begin(), levels.end()}; }

    RecordingViewModel& m_session;
    AudioCaptureService& m_capture;
    double m_micGain = 1.0;
    RecordingViewModel::Phase m_phase;
    qsizetype m_markerCount;
    QString m_announcement;
    LiveMarkerListModel* const m_markers;
    RecordingPromptOverlayModel* const m_prompt;
};

} // namespace tessaro
