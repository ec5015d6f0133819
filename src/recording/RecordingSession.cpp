#include "recording/RecordingSession.h"

#include "recording/CallTitles.h"
#include "recording/internal/RecordingLogging.h"
#include "store/Recording.h"

#include <QSysInfo>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype levelHistory = 60;
constexpr double beatSeconds = 0.5;
// The recorded duration is stored every five seconds while recording.
constexpr int durationSaveBeats = 10;

// Appends `level`, keeping the newest values only; true when the list changed.
bool appendLevel(QList<float>& levels, float level)
{
    // A full list that holds only `level` stays as it is: no copy to compare against on every update.
    const bool unchanged = levels.size() == levelHistory && std::ranges::all_of(levels, [level](float held) {
        return held == level;
    });
    levels.append(level);
    if (levels.size() > levelHistory)
        levels.remove(0, levels.size() - levelHistory);
    return !unchanged;
}

} // namespace

RecordingSession::Environment
RecordingSession::Environment::system(std::function<std::optional<QString>()> transcriptionLanguage)
{
    const QString host = QSysInfo::machineHostName();
    return {
        .now = [] { return QDateTime::currentDateTimeUtc(); },
        .startBeat =
            [](std::function<void()> beat) -> std::unique_ptr<QObject> {
            auto timer = std::make_unique<QTimer>();
            // A precise timer: the beat adds a fixed half second, so it should come every half second.
            timer->setTimerType(Qt::PreciseTimer);
            timer->setInterval(500);
            QObject::connect(timer.get(), &QTimer::timeout, timer.get(), std::move(beat));
            timer->start();
            return timer;
        },
        .transcriptionLanguage = std::move(transcriptionLanguage),
        .hostName = host.isEmpty() ? std::nullopt : std::optional<QString>(host),
    };
}

RecordingSession::RecordingSession(MeetingMode mode, AudioCaptureService& capture, PersistenceStore& store,
                                   FileStore fileStore, Environment environment, QObject* parent)
    : QObject(parent)
    , m_mode(mode)
    , m_capture(capture)
    , m_store(store)
    , m_fileStore(std::move(fileStore))
    , m_environment(std::move(environment))
{
    connect(&m_capture, &AudioCaptureService::levelsChanged, this, [this] { handleLevels(m_capture.levels()); });
    connect(&m_capture, &AudioCaptureService::captureFailed, this, &RecordingSession::handleCaptureFailure);
}

RecordingSession::~RecordingSession() = default;

QString RecordingSession::countSummary() const
{
    return tessaro::countSummary(m_markerCounts);
}

QUuid RecordingSession::meetingID() const
{
    return m_meeting ? m_meeting->id : QUuid();
}

void RecordingSession::start(const std::optional<QString>& title)
{
    if (m_phase != Phase::idle)
        return;
    setPhase(Phase::starting);

    const QDateTime now = m_environment.now();
    const bool titleIsAutomatic = !title.has_value();
    //: The title of a new recording; %1 is its date and time, e.g. "Jan 5, 2024, 9:00 AM"
    const QString meetingTitle = title.value_or(tr("Meeting on %1").arg(abbreviatedDateTime(now)));
    const std::optional<QString> language =
        m_environment.transcriptionLanguage ? m_environment.transcriptionLanguage() : std::nullopt;
    auto meeting = std::make_shared<Meeting>(QUuid::createUuid(), meetingTitle, now, std::nullopt, m_mode,
                                             MeetingStatus::recording, std::nullopt, language, std::nullopt,
                                             titleIsAutomatic);
    meeting->isInterview = m_isInterview;
    meeting->createdAt = now;
    meeting->updatedAt = now;

    const auto folder = m_fileStore.directory(meeting->id);
    if (!folder) {
        qCWarning(lcRecording) << "No se pudo crear la carpeta de la reunión:" << folder.error().description();
        failStart(folder.error().description());
        return;
    }
    m_store.context().insert(meeting);
    if (const auto saved = m_store.save(); !saved) {
        qCWarning(lcRecording) << "No se pudo guardar la reunión nueva:" << saved.error().description();
        // Taken back, so that no later save by anyone writes it.
        meeting->discardChanges();
        if (const auto removed = m_fileStore.removeDirectory(meeting->id); !removed)
            qCWarning(lcRecording) << "No se pudo borrar la carpeta:" << removed.error().description();
        failStart(saved.error().message());
        return;
    }
    setMeeting(meeting);

    // The capture hands its buffers to the consumer present when it starts.
    m_capture.setAudioConsumer(m_liveAudioConsumer);
    if (const auto started = m_capture.start(m_mode, *folder); !started) {
        qCWarning(lcRecording) << "La captura no arrancó:" << started.error().message();
        failStart(started.error().message());
        return;
    }
    qCInfo(lcRecording) << "Sesión de grabación iniciada para la reunión" << meeting->id;
    setPhase(Phase::recording);
    m_beat = m_environment.startBeat([this] { beat(); });
    storeRecording();
}

void RecordingSession::storeRecording()
{
    auto recording = std::make_shared<Recording>(QUuid::createUuid(), m_meeting->startedAt, std::nullopt, 0.0,
                                                 m_environment.hostName);
    addTracks(*recording, m_capture.tracks());
    m_meeting->recordingsStorage.append(recording);
    m_recording = recording;
    // A refused save leaves the recording to be stored at stop; the capture goes on.
    if (!saveOrTakeBack("las pistas"))
        m_recording.reset();
}

void RecordingSession::addTracks(Recording& recording, const QList<CaptureResult::Track>& tracks) const
{
    for (const CaptureResult::Track& track : tracks) {
        const QString relativePath = m_fileStore.relativePath(track.filePath);
        const auto& held = recording.tracksStorage.items();
        if (std::any_of(held.begin(), held.end(), [&](const auto& t) { return t->relativePath == relativePath; }))
            continue;
        recording.tracksStorage.append(std::make_shared<AudioTrack>(QUuid::createUuid(), track.kind, relativePath,
                                                                    track.format, track.sampleRate, track.channels));
    }
}

void RecordingSession::failStart(const QString& message)
{
    if (m_meeting) {
        if (const auto deleted = m_store.deleteMeeting(m_meeting); !deleted)
            qCWarning(lcRecording) << "No se pudo borrar la reunión fallida:" << deleted.error().description();
        setMeeting(nullptr);
    }
    setPhase(Phase::failed, message);
}

void RecordingSession::pause()
{
    if (m_phase != Phase::recording)
        return;
    if (const auto paused = m_capture.pause(); !paused) {
        setPhase(Phase::failed, paused.error().message());
        return;
    }
    setPhase(Phase::paused);
    m_meeting->set(&Meeting::status, MeetingStatus::paused);
    m_meeting->set(&Meeting::updatedAt, m_environment.now());
    saveOrTakeBack("la pausa");
}

void RecordingSession::resume()
{
    if (m_phase != Phase::paused)
        return;
    if (const auto resumed = m_capture.resume(); !resumed) {
        setPhase(Phase::failed, resumed.error().message());
        return;
    }
    setPhase(Phase::recording);
    m_meeting->set(&Meeting::status, MeetingStatus::recording);
    m_meeting->set(&Meeting::updatedAt, m_environment.now());
    saveOrTakeBack("la reanudación");
}

void RecordingSession::stop()
{
    if (m_phase != Phase::recording && m_phase != Phase::paused)
        return;
    setPhase(Phase::stopping);
    stopBeat();
    const CaptureResult result = m_capture.stop(false);
    // The capture returns no track only when nothing was running.
    if (result.tracks.isEmpty()) {
        setPhase(Phase::failed, CaptureError::of(CaptureError::Code::notRecording).message());
        return;
    }
    finish(result);
}

void RecordingSession::handleCaptureFailure(const CaptureError& error)
{
    // A failure reported after the session stopped has nothing left to keep.
    if (m_phase != Phase::recording && m_phase != Phase::paused)
        return;
    qCWarning(lcRecording) << "La captura terminó sola; se guarda lo grabado:" << error.message();
    finish(m_capture.stop(true), error.message());
}

void RecordingSession::finish(const CaptureResult& result, const QString& interruptionMessage)
{
    stopBeat();
    setInterruption(result.wasInterrupted, interruptionMessage);

    const QDateTime now = m_environment.now();
    if (m_recording) {
        m_recording->set(&Recording::endedAt, std::optional<QDateTime>(now));
        m_recording->set(&Recording::durationSeconds, result.duration);
        addTracks(*m_recording, result.tracks);
    } else {
        auto recording = std::make_shared<Recording>(QUuid::createUuid(), m_meeting->startedAt, now, result.duration,
                                                     m_environment.hostName);
        addTracks(*recording, result.tracks);
        m_meeting->recordingsStorage.append(recording);
    }
    m_meeting->set(&Meeting::endedAt, now);
    m_meeting->set(&Meeting::status, MeetingStatus::processingTranscription);
    m_meeting->set(&Meeting::updatedAt, now);

    if (const auto saved = m_store.save(); !saved) {
        // Taken back: the audio files stay in the meeting's folder, and the meeting is found
        // as an interrupted recording at the next launch.
        qCWarning(lcRecording) << "No se pudo guardar la grabación terminada:" << saved.error().description();
        takeBackChanges();
        setPhase(Phase::failed, saved.error().message());
        return;
    }
    qCInfo(lcRecording) << "Grabación terminada con" << result.tracks.size() << "pistas";
    setPhase(Phase::finished);
    if (m_onFinished)
        m_onFinished(m_meeting);
}

void RecordingSession::discard()
{
    stopBeat();
    // Without a meeting the capture's last folder belongs to an earlier, kept session.
    if (m_meeting) {
        m_capture.discard();
        if (const auto deleted = m_store.deleteMeeting(m_meeting); !deleted)
            qCWarning(lcRecording) << "No se pudo borrar la reunión descartada:" << deleted.error().description();
        setMeeting(nullptr);
    }
    setPhase(Phase::idle);
    clearSessionState();
}

void RecordingSession::reset()
{
    if (m_phase == Phase::starting || m_phase == Phase::recording || m_phase == Phase::paused
        || m_phase == Phase::stopping)
        return;
    setPhase(Phase::idle);
    clearSessionState();
    setInterruption(false, {});
    setMeeting(nullptr);
}

void RecordingSession::addMarker(MarkerKind kind, std::optional<QString> note, std::optional<double> offset)
{
    if (m_phase != Phase::recording && m_phase != Phase::paused)
        return;
    if (!m_meeting)
        return;
    if (note) {
        note = note->trimmed();
        if (note->isEmpty())
            note.reset();
    }
    double seconds = offset.value_or(m_elapsed);
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;

    const QDateTime now = m_environment.now();
    auto marker = std::make_shared<MeetingMarker>(QUuid::createUuid(), kind, seconds, std::move(note),
                                                  MarkerSource::mac, now);
    m_meeting->markersStorage.append(marker);
    m_meeting->set(&Meeting::updatedAt, now);
    if (!saveOrTakeBack("una marca"))
        return;

    ++m_markerCounts[kind];
    m_liveMarkers.append({marker->id, kind, seconds});
    Q_EMIT countSummaryChanged();
}

void RecordingSession::handleLevels(CaptureLevels levels)
{
    if (appendLevel(m_micLevels, levels.mic))
        Q_EMIT micLevelsChanged();
    if (appendLevel(m_systemLevels, levels.system))
        Q_EMIT systemLevelsChanged();
    if (m_phase == Phase::recording)
        m_pendingPeaks.append(std::max(levels.mic, levels.system));
}

void RecordingSession::beat()
{
    if (m_phase != Phase::recording)
        return;
    // A fixed half second per beat: a late timer must not stretch the recorded time.
    setElapsed(m_elapsed + beatSeconds);
    if (m_recording && ++m_beatsSinceDurationSaved >= durationSaveBeats) {
        m_beatsSinceDurationSaved = 0;
        m_recording->set(&Recording::durationSeconds, m_elapsed);
        saveOrTakeBack("la duración");
    }
    if (m_timelinePeaks != m_pendingPeaks) {
        const bool binsChanged = m_timelinePeaks.bins != m_pendingPeaks.bins;
        m_timelinePeaks = m_pendingPeaks;
        if (binsChanged)
            Q_EMIT timelinePeaksChanged();
    }
}

void RecordingSession::stopBeat()
{
    m_beat.reset();
}

void RecordingSession::clearSessionState()
{
    m_recording.reset();
    m_beatsSinceDurationSaved = 0;
    setElapsed(0);
    if (!m_micLevels.isEmpty()) {
        m_micLevels.clear();
        Q_EMIT micLevelsChanged();
    }
    if (!m_systemLevels.isEmpty()) {
        m_systemLevels.clear();
        Q_EMIT systemLevelsChanged();
    }
    if (!m_markerCounts.empty() || !m_liveMarkers.isEmpty()) {
        m_markerCounts.clear();
        m_liveMarkers.clear();
        Q_EMIT countSummaryChanged();
    }
    m_pendingPeaks = {};
    if (m_timelinePeaks != LivePeaks{}) {
        const bool binsChanged = !m_timelinePeaks.bins.isEmpty();
        m_timelinePeaks = {};
        if (binsChanged)
            Q_EMIT timelinePeaksChanged();
    }
}

bool RecordingSession::saveOrTakeBack(const char* what)
{
    const auto saved = m_store.save();
    if (saved)
        return true;
    qCWarning(lcRecording) << "No se pudo guardar tras" << what << ":" << saved.error().description();
    takeBackChanges();
    if (m_saveErrorMessage != saved.error().message()) {
        m_saveErrorMessage = saved.error().message();
        Q_EMIT saveErrorMessageChanged();
    }
    return false;
}

void RecordingSession::takeBackChanges()
{
    // What the meeting holds first, so that records added since the last save leave their owners.
    if (m_recording) {
        // A copy: a track added since the last save leaves the list as it is taken back.
        const auto tracks = m_recording->tracksStorage.items();
        for (const auto& track : tracks)
            track->discardChanges();
        m_recording->discardChanges();
    }
    m_meeting->discardChanges();
}

void RecordingSession::setPhase(Phase phase, const QString& failureMessage)
{
    // Two failed phases differ when their messages do.
    const bool messageChanged = failureMessage != m_failureMessage;
    const bool caseOrMessageChanged = phase != m_phase || messageChanged;
    m_phase = phase;
    m_failureMessage = failureMessage;
    if (caseOrMessageChanged)
        Q_EMIT phaseChanged();
    if (messageChanged)
        Q_EMIT failureMessageChanged();
}

void RecordingSession::setElapsed(double elapsed)
{
    if (elapsed == m_elapsed)
        return;
    m_elapsed = elapsed;
    Q_EMIT elapsedChanged();
}

void RecordingSession::setMeeting(std::shared_ptr<Meeting> meeting)
{
    const QUuid before = meetingID();
    m_meeting = std::move(meeting);
    if (meetingID() != before)
        Q_EMIT meetingIDChanged();
}

void RecordingSession::setInterruption(bool interrupted, const QString& message)
{
    if (interrupted != m_wasInterrupted) {
        m_wasInterrupted = interrupted;
        Q_EMIT wasInterruptedChanged();
    }
    if (message != m_interruptionMessage) {
        m_interruptionMessage = message;
        Q_EMIT interruptionMessageChanged();
    }
}

} // namespace tessaro
