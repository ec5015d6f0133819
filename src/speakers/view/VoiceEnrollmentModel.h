#pragma once

#include "speakers/SpeakerEmbedding.h"
#include "speakers/VoiceProfileStoring.h"
#include "speakers/VoiceSampleRecording.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <expected>
#include <functional>
#include <memory>

namespace tessaro {

/// One voice enrollment at a time: a three-step countdown, ten ticks of recording with a live
/// level history, then the voice's embedding saved as the user's own profile. The recording
/// lives in its own private temporary folder, removed at the end of every run.
class VoiceEnrollmentModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the application")

    /// Where the run is.
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    /// The number the countdown shows (3, 2, 1); 0 outside the countdown.
    Q_PROPERTY(int countdown READ countdown NOTIFY phaseChanged)
    /// The description of the error that ended the last run; empty unless failed.
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY phaseChanged)
    /// The latest microphone levels of the recording, oldest first, at most 60.
    Q_PROPERTY(QList<qreal> levels READ levels NOTIFY levelsChanged)
    /// Whole ticks recorded so far, 0 to 10.
    Q_PROPERTY(int elapsedSeconds READ elapsedSeconds NOTIFY elapsedSecondsChanged)
    /// The share of the passage read so far (0 … 1), for its highlight.
    Q_PROPERTY(qreal readFraction READ readFraction NOTIFY readFractionChanged)
    /// The passage to read, its read part and its unread part (HTML-escaped, split between
    /// characters as the user sees them).
    Q_PROPERTY(QString passage READ passage CONSTANT)
    Q_PROPERTY(QString readPassageHtml READ readPassageHtml NOTIFY readFractionChanged)
    Q_PROPERTY(QString unreadPassageHtml READ unreadPassageHtml NOTIFY readFractionChanged)
    /// The last microphone check found access off.
    Q_PROPERTY(bool microphoneDenied READ microphoneDenied NOTIFY microphoneDeniedChanged)
    /// The record button can start a run now.
    Q_PROPERTY(bool canRecord READ canRecord NOTIFY phaseChanged)

public:
    /// Capitalised because QML reads enumerators only so.
    enum class Phase { Countdown, Failed, Idle, Recording, Processing, Saved };
    Q_ENUM(Phase)

    /// Computes the embedding of a recorded file, or the user-facing reason it cannot.
    using Embed = std::function<QCoro::Task<std::expected<SpeakerEmbedding, QString>>(QString path)>;
    /// Waits one tick; the application waits on a timer, tests on their own clock.
    using Wait = std::function<QCoro::Task<>(std::chrono::milliseconds)>;

    static constexpr int recordedTicks = 10;
    static constexpr int maximumLevels = 60;

    /// `store`, `recorder` and `access` must outlive the model.
    VoiceEnrollmentModel(VoiceProfileStoring& store, VoiceSampleRecording& recorder, MicrophoneAccess& access, Embed embed,
                         QString temporaryRoot, std::chrono::milliseconds tick, Wait wait, QObject* parent = nullptr);
    ~VoiceEnrollmentModel() override;

    Phase phase() const { return m_phase; }
    int countdown() const { return m_phase == Phase::Countdown ? m_countdown : 0; }
    QString failureMessage() const { return m_phase == Phase::Failed ? m_failure : QString(); }
    QList<qreal> levels() const { return m_levels; }
    int elapsedSeconds() const { return m_elapsed; }
    qreal readFraction() const;
    static QString passage();
    QString readPassageHtml() const;
    QString unreadPassageHtml() const;
    bool microphoneDenied() const { return m_microphoneDenied; }
    bool canRecord() const { return m_phase == Phase::Idle || m_phase == Phase::Failed; }

    /// The record button: checks microphone access and, unless it is off, starts a run.
    Q_INVOKABLE void record();
    /// Starts a run unless one is under way.
    Q_INVOKABLE void start();
    /// Stops the run under way at once: the microphone is released and the phase is idle again.
    Q_INVOKABLE void cancel();
    /// Opens the settings where microphone access is turned on.
    Q_INVOKABLE void openMicrophoneSettings();

Q_SIGNALS:
    void phaseChanged();
    void levelsChanged();
    void elapsedSecondsChanged();
    void readFractionChanged();
    void microphoneDeniedChanged();
    /// The user's own profile was saved by this model.
    void saved();

private:
    static QCoro::Task<> run(QPointer<VoiceEnrollmentModel> self, quint64 runID);
    bool isCurrent(quint64 runID) const { return runID == m_runID; }
    void setPhase(Phase phase, int countdown = 0, const QString& failure = {});
    void setElapsed(int elapsed);
    void appendLevel(float level);
    /// The length, in UTF-16 units, of the passage's read part.
    qsizetype readLength() const;

    VoiceProfileStoring& m_store;
    VoiceSampleRecording& m_recorder;
    MicrophoneAccess& m_access;
    const Embed m_embed;
    const QString m_temporaryRoot;
    const std::chrono::milliseconds m_tick;
    const Wait m_wait;

    Phase m_phase = Phase::Idle;
    int m_countdown = 0;
    QString m_failure;
    QList<qreal> m_levels;
    int m_elapsed = 0;
    bool m_microphoneDenied = false;
    /// The run under way; a cancelled or replaced run finds another number and stops.
    quint64 m_runID = 0;
};

} // namespace tessaro
