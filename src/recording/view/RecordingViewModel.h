#pragma once

#include "recording/RecordingSession.h"
#include "recording/view/SpeakerPrompts.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <memory>
#include <optional>

namespace tessaro {

/// The live recording screen's view of one `RecordingSession`: its state as properties, its
/// commands as invokables, and the who-is-speaking question that live speaker tracking attaches
/// while it runs beside the session. Built by C++ with its services; main thread only.
class RecordingViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("RecordingViewModel is built by C++ with its services")

    /// Where the session stands; `failureMessage` holds the text of `failed`.
    Q_PROPERTY(tessaro::RecordingSession::Phase phase READ phase NOTIFY phaseChanged)
    /// The user-facing message of the failure that ended the session; empty unless `failed`.
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY failureMessageChanged)
    /// Recorded seconds: half a second per beat that found the session recording; pauses do not count.
    Q_PROPERTY(double elapsed READ elapsed NOTIFY elapsedChanged)
    /// The latest microphone levels (0 ... 1), oldest first, at most 60.
    Q_PROPERTY(QList<float> micLevels READ micLevels NOTIFY micLevelsChanged)
    /// The latest system-audio levels (0 ... 1), oldest first, at most 60.
    Q_PROPERTY(QList<float> systemLevels READ systemLevels NOTIFY systemLevelsChanged)
    /// The bins of the live timeline (0 ... 1), republished on the half-second beat when they changed.
    Q_PROPERTY(QList<float> timelinePeaks READ timelinePeakBins NOTIFY timelinePeaksChanged)
    /// The markers added in this session per kind, as text ("2 tasks · 1 decision"); "" for none.
    Q_PROPERTY(QString countSummary READ countSummary NOTIFY countSummaryChanged)
    /// True when the capture ended on its own (a lost device) and the session kept what it had.
    Q_PROPERTY(bool wasInterrupted READ wasInterrupted NOTIFY wasInterruptedChanged)
    /// The user-facing reason of that interruption; empty without one.
    Q_PROPERTY(QString interruptionMessage READ interruptionMessage NOTIFY interruptionMessageChanged)
    /// True in call mode, where the other applications' sound is recorded beside the microphone.
    Q_PROPERTY(bool recordsSystemAudio READ recordsSystemAudio CONSTANT)
    /// The identifier of the session's meeting; null while there is none.
    Q_PROPERTY(QUuid meetingID READ meetingID NOTIFY meetingIDChanged)
    /// The message of the last change of the session that could not be saved (a pause, a
    /// marker); the change was taken back and recording goes on. "" for none.
    Q_PROPERTY(QString saveErrorMessage READ saveErrorMessage NOTIFY saveErrorMessageChanged)

public:
    using Phase = RecordingSession::Phase;
    using LiveMarker = RecordingSession::LiveMarker;
    using Environment = RecordingSession::Environment;
    using FinishedHandler = RecordingSession::FinishedHandler;

    /// A view of a session of its own for `mode` over shared services, which must outlive it.
    RecordingViewModel(MeetingMode mode, AudioCaptureService& capture, PersistenceStore& store, FileStore fileStore,
                       Environment environment, QObject* parent = nullptr);
    ~RecordingViewModel() override;

    /// The session shown, for the features that run beside it without a view.
    RecordingSession& session() { return m_session; }
    const RecordingSession& session() const { return m_session; }

    Phase phase() const { return m_session.phase(); }
    const QString& failureMessage() const { return m_session.failureMessage(); }
    const QString& saveErrorMessage() const { return m_session.saveErrorMessage(); }
    double elapsed() const { return m_session.elapsed(); }
    const QList<float>& micLevels() const { return m_session.micLevels(); }
    const QList<float>& systemLevels() const { return m_session.systemLevels(); }
    const LivePeaks& timelinePeaks() const { return m_session.timelinePeaks(); }
    const QList<float>& timelinePeakBins() const { return m_session.timelinePeakBins(); }
    const std::map<MarkerKind, qint64>& markerCounts() const { return m_session.markerCounts(); }
    QString countSummary() const { return m_session.countSummary(); }
    const QList<LiveMarker>& liveMarkers() const { return m_session.liveMarkers(); }
    bool wasInterrupted() const { return m_session.wasInterrupted(); }
    const QString& interruptionMessage() const { return m_session.interruptionMessage(); }
    MeetingMode mode() const { return m_session.mode(); }
    bool recordsSystemAudio() const { return m_session.recordsSystemAudio(); }
    QUuid meetingID() const { return m_session.meetingID(); }
    const std::shared_ptr<Meeting>& meeting() const { return m_session.meeting(); }

    bool isInterview() const { return m_session.isInterview(); }
    void setInterview(bool isInterview) { m_session.setInterview(isInterview); }
    void setOnFinished(FinishedHandler handler) { m_session.setOnFinished(std::move(handler)); }
    void setLiveAudioConsumer(AudioCaptureService::AudioConsumer consumer)
    {
        m_session.setLiveAudioConsumer(std::move(consumer));
    }

    /// Live speaker tracking's who-is-speaking question; null while the session has none.
    SpeakerPromptSource* speakerPrompts() const { return m_speakerPrompts; }
    /// Carries that question outside the window; null while there is none.
    SpeakerPromptRelay* promptRelay() const { return m_promptRelay; }
    /// Attached by live speaker tracking while it runs with the session, and detached (null) when
    /// it ends; the relay must outlive its attachment.
    void setLiveSpeakers(SpeakerPromptSource* prompts, SpeakerPromptRelay* relay);

    void start(const std::optional<QString>& title = std::nullopt) { m_session.start(title); }
    Q_INVOKABLE void pause() { m_session.pause(); }
    Q_INVOKABLE void resume() { m_session.resume(); }
    Q_INVOKABLE void stop() { m_session.stop(); }
    Q_INVOKABLE void discard() { m_session.discard(); }
    Q_INVOKABLE void reset() { m_session.reset(); }
    void addMarker(MarkerKind kind, std::optional<QString> note = std::nullopt, std::optional<double> offset = std::nullopt)
    {
        m_session.addMarker(kind, std::move(note), offset);
    }

Q_SIGNALS:
    void phaseChanged();
    void failureMessageChanged();
    void saveErrorMessageChanged();
    void elapsedChanged();
    void micLevelsChanged();
    void systemLevelsChanged();
    void timelinePeaksChanged();
    void countSummaryChanged();
    void wasInterruptedChanged();
    void interruptionMessageChanged();
    void meetingIDChanged();
    void liveSpeakersChanged();

private:
    RecordingSession m_session;
    QPointer<SpeakerPromptSource> m_speakerPrompts;
    SpeakerPromptRelay* m_promptRelay = nullptr;
};

} // namespace tessaro
