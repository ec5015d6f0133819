#pragma once

#include "recording/AudioCaptureService.h"
#include "recording/CaptureRecords.h"
#include "meetingviews/LivePeaks.h"
#include "store/FileStore.h"
#include "store/Meeting.h"
#include "store/MeetingMarker.h"
#include "store/PersistenceStore.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace tessaro {

class Recording;

/// One live recording, from its start until the finished meeting is handed to its owner:
/// creates the meeting and its folder, drives the capture, publishes the phase, the recorded
/// time, the levels and the live timeline, stores the markers, and at the end turns the
/// capture's tracks into the meeting's recording. The recording and its tracks are stored as
/// soon as the capture runs, and its duration every few seconds, so that a process that dies
/// while recording leaves a meeting that knows its files. Needs no view: the record screen's
/// view model, live speakers, captions and the pipeline all follow the same session. Built by
/// C++ with its services; main thread only.
class RecordingSession : public QObject {
    Q_OBJECT

public:
    /// The life of one session.
    enum class Phase {
        idle,      ///< nothing runs; a session may start
        starting,  ///< the meeting is being created and the capture started
        recording, ///< the capture runs and time counts
        paused,    ///< the capture drops audio and time stands still
        stopping,  ///< the capture is being stopped and its result stored
        finished,  ///< the meeting was stored and handed to the owner
        failed,    ///< the session ended with an error, see `failureMessage`
    };
    Q_ENUM(Phase)

    /// A marker of this session as the live timeline draws it.
    struct LiveMarker {
        QUuid id;           ///< the stored marker's identifier
        MarkerKind kind = MarkerKind::important;
        double offset = 0;  ///< seconds from the start of the recording

        friend bool operator==(const LiveMarker&, const LiveMarker&) = default;
    };

    /// What the session reads of time, the host and the settings; replaced in tests.
    struct Environment {
        /// The wall clock: start, end and change times of the records, and the default title.
        std::function<QDateTime()> now;
        /// Starts the half-second beat, calling `beat` on this thread; destroying the returned
        /// object stops it.
        std::function<std::unique_ptr<QObject>(std::function<void()> beat)> startBeat;
        /// The fixed transcription language of new meetings; none (or no function) means the
        /// language is detected from the audio.
        std::function<std::optional<QString>()> transcriptionLanguage;
        /// The name of this computer, stored with each recording; none when the system has none.
        std::optional<QString> hostName;

        /// The system clock, a timer beat and the machine's host name, with the language the
        /// owner reads from the user's settings.
        static Environment system(std::function<std::optional<QString>()> transcriptionLanguage);
    };

    /// Called once with the meeting of a finished session.
    using FinishedHandler = std::function<void(const std::shared_ptr<Meeting>& meeting)>;

    /// A session for `mode` over shared services, which must outlive it.
    RecordingSession(MeetingMode mode, AudioCaptureService& capture, PersistenceStore& store, FileStore fileStore,
                     Environment environment, QObject* parent = nullptr);
    ~RecordingSession() override;

    /// Where the session stands; `failureMessage` holds the text of `failed`.
    Phase phase() const { return m_phase; }
    /// The user-facing message of the failure that ended the session; empty unless `failed`.
    const QString& failureMessage() const { return m_failureMessage; }
    /// The message of the last change of the session that could not be saved (a pause, a
    /// marker); the change was taken back and recording goes on. "" for none.
    const QString& saveErrorMessage() const { return m_saveErrorMessage; }
    /// Recorded seconds: half a second per beat that found the session recording; pauses do not count.
    double elapsed() const { return m_elapsed; }
    /// The latest microphone levels (0 ... 1), oldest first, at most 60.
    const QList<float>& micLevels() const { return m_micLevels; }
    /// The latest system-audio levels (0 ... 1), oldest first, at most 60.
    const QList<float>& systemLevels() const { return m_systemLevels; }
    /// The peaks the live timeline shows, republished on the half-second beat when they changed.
    const LivePeaks& timelinePeaks() const { return m_timelinePeaks; }
    const QList<float>& timelinePeakBins() const { return m_timelinePeaks.bins; }
    /// The markers added in this session per kind; kinds never added are absent.
    const std::map<MarkerKind, qint64>& markerCounts() const { return m_markerCounts; }
    /// The markers added in this session per kind, as text ("2 tasks · 1 decision"); "" for none.
    QString countSummary() const;
    /// The markers added in this session, in order; changes with `countSummary`.
    const QList<LiveMarker>& liveMarkers() const { return m_liveMarkers; }
    /// True when the capture ended on its own (a lost device) and the session kept what it had.
    bool wasInterrupted() const { return m_wasInterrupted; }
    /// The user-facing reason of that interruption; empty without one.
    const QString& interruptionMessage() const { return m_interruptionMessage; }
    MeetingMode mode() const { return m_mode; }
    /// True in call mode, where the other applications' sound is recorded beside the microphone.
    bool recordsSystemAudio() const { return m_mode == MeetingMode::videoCall; }
    /// The identifier of the session's meeting; null while there is none.
    QUuid meetingID() const;
    /// The session's meeting, set once it was first saved.
    const std::shared_ptr<Meeting>& meeting() const { return m_meeting; }

    /// True when the session's meeting is an interview.
    bool isInterview() const { return m_isInterview; }
    /// Marks the next meeting as an interview; set by the owner before `start`.
    void setInterview(bool isInterview) { m_isInterview = isInterview; }
    /// Receives the finished meeting; set by the owner before `start`.
    void setOnFinished(FinishedHandler handler) { m_onFinished = std::move(handler); }
    /// Receives every captured buffer with its track on a capture thread, for live features
    /// beside the recording; used from the next `start`. Must be thread-safe and quick.
    void setLiveAudioConsumer(AudioCaptureService::AudioConsumer consumer) { m_liveAudioConsumer = std::move(consumer); }

    /// From `idle`: creates and saves the meeting (titled `title` exactly as given, or "Meeting on"
    /// and the date when none is given), creates its folder and starts the capture; ends
    /// `recording` or `failed`.
    void start(const std::optional<QString>& title = std::nullopt);
    /// From `recording`: pauses the capture; the meeting's status becomes `paused`.
    void pause();
    /// From `paused`: records again; the meeting's status becomes `recording`.
    void resume();
    /// From `recording` or `paused`: stops the capture, stores the recording and hands the meeting
    /// to the owner; ends `finished` or `failed`.
    void stop();
    /// In any phase: stops the capture and deletes the meeting and its folder; ends `idle`.
    void discard();
    /// From `idle`, `finished` or `failed`: forgets the session (its stored meeting stays).
    void reset();

    /// In `recording` or `paused`: stores a marker at once. The note is trimmed and dropped when
    /// blank; the offset defaults to `elapsed` and is never below 0. Ignored in other phases.
    void addMarker(MarkerKind kind, std::optional<QString> note = std::nullopt, std::optional<double> offset = std::nullopt);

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

private:
    void setPhase(Phase phase, const QString& failureMessage = {});
    void setElapsed(double elapsed);
    void setMeeting(std::shared_ptr<Meeting> meeting);
    void setInterruption(bool interrupted, const QString& message);
    void failStart(const QString& message);
    void handleLevels(CaptureLevels levels);
    void handleCaptureFailure(const CaptureError& error);
    void beat();
    void stopBeat();
    void finish(const CaptureResult& result, const QString& interruptionMessage = {});
    /// Stores the running capture's recording and tracks.
    void storeRecording();
    /// Adds the tracks of `tracks` that the recording does not hold yet.
    void addTracks(Recording& recording, const QList<CaptureResult::Track>& tracks) const;
    void clearSessionState();
    /// Saves the session's change; a refused save takes it back and says so.
    bool saveOrTakeBack(const char* what);
    /// Gives the meeting, its session's recording and tracks their stored values back.
    void takeBackChanges();

    const MeetingMode m_mode;
    AudioCaptureService& m_capture;
    PersistenceStore& m_store;
    const FileStore m_fileStore;
    const Environment m_environment;

    Phase m_phase = Phase::idle;
    QString m_failureMessage;
    QString m_saveErrorMessage;
    double m_elapsed = 0;
    QList<float> m_micLevels;
    QList<float> m_systemLevels;
    LivePeaks m_pendingPeaks;
    LivePeaks m_timelinePeaks;
    std::map<MarkerKind, qint64> m_markerCounts;
    QList<LiveMarker> m_liveMarkers;
    bool m_wasInterrupted = false;
    QString m_interruptionMessage;
    bool m_isInterview = false;
    std::shared_ptr<Meeting> m_meeting;
    /// The recording of the running capture, once stored.
    std::shared_ptr<Recording> m_recording;
    int m_beatsSinceDurationSaved = 0;
    std::unique_ptr<QObject> m_beat;
    FinishedHandler m_onFinished;
    AudioCaptureService::AudioConsumer m_liveAudioConsumer;
};

} // namespace tessaro
