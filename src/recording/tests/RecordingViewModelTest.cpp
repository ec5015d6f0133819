#include "recording/view/RecordingViewModel.h"

#include "recording/CallTitles.h"
#include "recording/CaptureFactory.h"
#include "recording/internal/LiveAudioCaptureService.h"
#include "store/ModelContainerStore.h"

#include "FileSizeLimit.h"
#include "recording/testing/PulseTestServer.h"
#include "recording/testing/SoundServerTest.h"
#include "recording/testing/TrackFile.h"
#include "doubles/FixedCapturePermissions.h"
#include "doubles/ScriptedAudioCaptureService.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <string>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

using Phase = RecordingViewModel::Phase;
using testing::PulseTestServer;
using testing::waitUntil;

// The store, the clock and the beat of a session; the capture is chosen by each fixture.
class RecordingSessionFixture : public testing::SoundServerTest {
protected:
    void SetUp() override
    {
        QSettings settings;
        settings.clear();
        settings.setValue(u"audioQuality"_s, u"voice"_s);
        m_fileStore = FileStore::create(m_folder.path()).value();
        m_store = ModelContainerStore::open(*m_fileStore, {false, false, databasePath()}).value();
    }

    QString databasePath() const { return m_folder.filePath(u"meetings.store"_s); }

    std::unique_ptr<RecordingViewModel> makeSession(MeetingMode mode, AudioCaptureService& capture)
    {
        RecordingViewModel::Environment environment{
            .now = [this] { return m_now; },
            .startBeat =
                [this](std::function<void()> beat) {
                    m_beat = std::move(beat);
                    auto handle = std::make_unique<QObject>();
                    QObject::connect(handle.get(), &QObject::destroyed, [this] { m_beat = {}; });
                    return handle;
                },
            .transcriptionLanguage = [this] { return m_language; },
            .hostName = u"test-host"_s,
        };
        auto session = std::make_unique<RecordingViewModel>(mode, capture, *m_store, *m_fileStore, std::move(environment));
        session->setOnFinished([this](const std::shared_ptr<Meeting>& meeting) { m_finished.push_back(meeting); });
        return session;
    }

    void beats(int count)
    {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(m_beat) << "the half-second beat does not run";
            m_beat();
        }
    }

    // The meetings as a second connection reads them from the database file.
    std::vector<std::shared_ptr<Meeting>> storedMeetings() const
    {
        auto reader = ModelContainerStore::open(*m_fileStore, {false, true, databasePath()});
        EXPECT_TRUE(reader.has_value());
        if (!reader)
            return {};
        m_readers.push_back(std::move(*reader));
        return m_readers.back()->fetchMeetings().value();
    }

    bool meetingFolderExists(const QUuid& id) const
    {
        return QDir(m_fileStore->baseURL()).exists(id.toString(QUuid::WithoutBraces).toUpper());
    }

    QTemporaryDir m_folder;
    std::optional<FileStore> m_fileStore;
    std::unique_ptr<ModelContainerStore> m_store;
    mutable std::vector<std::unique_ptr<ModelContainerStore>> m_readers;
    QDateTime m_now = QDateTime(QDate(2026, 3, 4), QTime(9, 30), Qt::UTC);
    std::optional<QString> m_language = u"es"_s;
    std::function<void()> m_beat;
    std::vector<std::shared_ptr<Meeting>> m_finished;
};

// ---- With a real sound server

class RecordingViewModelTest : public RecordingSessionFixture {
protected:
    /// False when the test was skipped or failed for want of a sound server.
    bool startServer()
    {
        if (!startSoundServer(PulseTestServer::Inputs::microphone))
            return false;
        CaptureEnvironment environment{
            .makeMicrophone = makeMicrophoneCapture,
            .makeSystemAudio = makeSystemAudioCapture,
            .availableBytes = [] { return std::optional<qint64>(10'000'000'000); },
        };
        m_capture = std::make_unique<LiveAudioCaptureService>(m_permissions, std::move(environment));
        return true;
    }

    testing::FixedCapturePermissions m_permissions;
    std::unique_ptr<LiveAudioCaptureService> m_capture;
};

TEST_F(RecordingViewModelTest, RecordingViewModel_Stop_StoresTheCallWithItsTracksAndMarkers)
{
    if (!startServer())
        return;

    // Given a call recording that captures audio and feeds a live consumer
    auto session = makeSession(MeetingMode::videoCall, *m_capture);
    std::atomic<int> consumedBuffers = 0;
    session->setLiveAudioConsumer([&](std::span<const float>, TrackKind) { ++consumedBuffers; });
    session->setInterview(true);
    QSignalSpy levels(session.get(), &RecordingViewModel::micLevelsChanged);
    session->start(u"  Weekly sync "_s);
    ASSERT_EQ(session->phase(), Phase::recording) << session->failureMessage().toStdString();
    const QUuid id = session->meetingID();
    ASSERT_FALSE(id.isNull());
    ASSERT_TRUE(levels.wait(20000));
    ASSERT_TRUE(waitUntil([&] { return consumedBuffers > 0; }));

    // When it runs three beats, gets a padded note, pauses over two beats with a blank note,
    // resumes for one beat and stops a minute after it started
    beats(3);
    session->addMarker(MarkerKind::note, u"  Budget is frozen \n"_s);
    session->pause();
    EXPECT_EQ(session->phase(), Phase::paused);
    EXPECT_EQ(session->meeting()->status, MeetingStatus::paused);
    beats(2);
    session->addMarker(MarkerKind::task, u" \n\t "_s);
    session->resume();
    EXPECT_EQ(session->phase(), Phase::recording);
    beats(1);
    m_now = m_now.addSecs(60);
    session->stop();

    // Then the session finished once, the beat stopped, and the stored meeting holds one recording
    // whose tracks are the existing microphone and system files, plus both markers
    ASSERT_EQ(session->phase(), Phase::finished) << session->failureMessage().toStdString();
    EXPECT_DOUBLE_EQ(session->elapsed(), 2.0);
    EXPECT_FALSE(m_beat);
    ASSERT_EQ(m_finished.size(), 1u);
    EXPECT_EQ(m_finished.front()->id, id);
    EXPECT_EQ(session->countSummary(), countSummary({{MarkerKind::task, 1}, {MarkerKind::note, 1}}));

    const auto meetings = storedMeetings();
    ASSERT_EQ(meetings.size(), 1u);
    const auto& meeting = meetings.front();
    EXPECT_EQ(meeting->id, id);
    EXPECT_EQ(meeting->title, u"  Weekly sync "_s);
    EXPECT_FALSE(meeting->titleIsAutomatic);
    EXPECT_TRUE(meeting->isInterview);
    EXPECT_EQ(meeting->language, u"es"_s);
    EXPECT_EQ(meeting->mode, MeetingMode::videoCall);
    EXPECT_EQ(meeting->status, MeetingStatus::processingTranscription);
    EXPECT_EQ(meeting->endedAt, m_now);
    ASSERT_EQ(meeting->recordingsStorage.size(), 1u);
    const auto& recording = meeting->recordingsStorage.items().front();
    EXPECT_EQ(recording->startedAt, m_now.addSecs(-60));
    EXPECT_EQ(recording->endedAt, m_now);
    EXPECT_EQ(recording->sourceDeviceName, u"test-host"_s);
    EXPECT_GT(recording->durationSeconds, 0.0);
    const auto& tracks = recording->tracksStorage.items();
    ASSERT_EQ(tracks.size(), 2u);
    const QString folder = id.toString(QUuid::WithoutBraces).toUpper();
    EXPECT_EQ(tracks[0]->kind, TrackKind::microphone);
    EXPECT_EQ(tracks[0]->relativePath, folder + u"/mic.caf"_s);
    EXPECT_EQ(tracks[1]->kind, TrackKind::system);
    EXPECT_EQ(tracks[1]->relativePath, folder + u"/system.caf"_s);
    for (const auto& track : tracks) {
        EXPECT_EQ(track->format, u"caf"_s);
        EXPECT_EQ(track->sampleRate, 16000);
        EXPECT_EQ(track->channels, 1);
        const auto file = testing::TrackFile::read(m_fileStore->absolutePath(track->relativePath));
        ASSERT_TRUE(file.has_value()) << track->relativePath.toStdString();
        EXPECT_EQ(file->sampleRate, 16000);
    }

    const auto markers = meeting->orderedMarkers();
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0]->kind(), MarkerKind::note);
    EXPECT_EQ(markers[0]->note, u"Budget is frozen"_s);
    EXPECT_DOUBLE_EQ(markers[0]->offsetSeconds, 1.5);
    EXPECT_EQ(markers[1]->kind(), MarkerKind::task);
    EXPECT_EQ(markers[1]->note, std::nullopt);
    EXPECT_DOUBLE_EQ(markers[1]->offsetSeconds, 1.5);
    for (const auto& marker : markers)
        EXPECT_EQ(marker->source, u"mac"_s);
    ASSERT_EQ(session->liveMarkers().size(), 2);
    EXPECT_EQ(session->liveMarkers()[0], (RecordingViewModel::LiveMarker{markers[0]->id, MarkerKind::note, 1.5}));
}

TEST_F(RecordingViewModelTest, RecordingViewModel_Stop_RightAfterStartKeepsTheMicrophoneTrack)
{
    if (!startServer())
        return;

    // Given an in-person recording that has just started
    auto session = makeSession(MeetingMode::inPerson, *m_capture);
    session->start();
    ASSERT_EQ(session->phase(), Phase::recording) << session->failureMessage().toStdString();

    // When it stops at once
    session->stop();

    // Then the meeting is stored with one recording of one microphone track whose file exists
    ASSERT_EQ(session->phase(), Phase::finished) << session->failureMessage().toStdString();
    EXPECT_EQ(session->elapsed(), 0.0);
    EXPECT_EQ(m_finished.size(), 1u);
    const auto meetings = storedMeetings();
    ASSERT_EQ(meetings.size(), 1u);
    EXPECT_TRUE(meetings.front()->titleIsAutomatic);
    EXPECT_EQ(meetings.front()->status, MeetingStatus::processingTranscription);
    ASSERT_EQ(meetings.front()->recordingsStorage.size(), 1u);
    const auto& tracks = meetings.front()->recordingsStorage.items().front()->tracksStorage.items();
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks.front()->kind, TrackKind::microphone);
    EXPECT_TRUE(QFile::exists(m_fileStore->absolutePath(tracks.front()->relativePath)));
}

TEST_F(RecordingViewModelTest, RecordingViewModel_Discard_LeavesNoMeetingAndNoFolder)
{
    if (!startServer())
        return;

    // Given a running call recording with a marker and some levels
    auto session = makeSession(MeetingMode::videoCall, *m_capture);
    QSignalSpy levels(session.get(), &RecordingViewModel::micLevelsChanged);
    session->start();
    ASSERT_EQ(session->phase(), Phase::recording) << session->failureMessage().toStdString();
    const QUuid id = session->meetingID();
    ASSERT_TRUE(meetingFolderExists(id));
    ASSERT_TRUE(levels.wait(20000));
    beats(2);
    session->addMarker(MarkerKind::decision);

    // When it is discarded
    session->discard();

    // Then nothing of it is left, in the store, on disk or in the session, and no one was called
    EXPECT_EQ(session->phase(), Phase::idle);
    EXPECT_TRUE(session->meetingID().isNull());
    EXPECT_TRUE(storedMeetings().empty());
    EXPECT_FALSE(meetingFolderExists(id));
    EXPECT_EQ(session->elapsed(), 0.0);
    EXPECT_TRUE(session->micLevels().isEmpty());
    EXPECT_TRUE(session->liveMarkers().isEmpty());
    EXPECT_EQ(session->countSummary(), QString());
    EXPECT_FALSE(m_beat);
    EXPECT_TRUE(m_finished.empty());
}

/// How a running capture ends on its own, and the reason the session gives.
struct CaptureEndCase {
    const char* name;
    enum class Cause { microphoneUnplugged, soundServerDies, diskFills } cause;
    CaptureError error;
};

class RecordingViewModelCaptureEndTest : public RecordingViewModelTest, public ::testing::WithParamInterface<CaptureEndCase> {
protected:
    /// The largest file of the library but the session's track: the store must still be
    /// able to grow when the track no longer can.
    qint64 largestLibraryFile(const QString& track) const
    {
        qint64 largest = 0;
        QDirIterator files(m_folder.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QFileInfo file = files.nextFileInfo();
            if (file.absoluteFilePath() != QFileInfo(track).absoluteFilePath())
                largest = std::max(largest, file.size());
        }
        return largest;
    }
};

TEST_P(RecordingViewModelCaptureEndTest, RecordingViewModel_CaptureEnds_FinishesWithWhatWasCaptured)
{
    const CaptureEndCase& c = GetParam();
    if (!startServer())
        return;

    // Given a running in-person recording whose microphone delivers audio
    auto session = makeSession(MeetingMode::inPerson, *m_capture);
    QSignalSpy levels(session.get(), &RecordingViewModel::micLevelsChanged);
    session->start();
    ASSERT_EQ(session->phase(), Phase::recording) << session->failureMessage().toStdString();
    ASSERT_TRUE(levels.wait(20000));
    const QString track = QDir(m_fileStore->baseURL()).filePath(session->meetingID().toString(QUuid::WithoutBraces).toUpper() + u"/mic.caf"_s);

    // When the case's cause ends the capture
    std::optional<testing::FileSizeLimit> limit;
    switch (c.cause) {
    case CaptureEndCase::Cause::microphoneUnplugged:
        ASSERT_TRUE(soundServer().pactl({u"unload-module"_s, u"module-remap-source"_s}));
        break;
    case CaptureEndCase::Cause::soundServerDies:
        soundServer().kill();
        break;
    case CaptureEndCase::Cause::diskFills:
        // The track may grow by about a second more; the library keeps room for its rows.
        ASSERT_TRUE(QFileInfo::exists(track)) << track.toStdString();
        limit.emplace(rlim_t(std::max(QFileInfo(track).size() + 96'000, largestLibraryFile(track) + 512'000)));
        ASSERT_TRUE(limit->applied());
        break;
    }

    // Then the session finishes on its own, marked interrupted with the reason, and the meeting
    // goes to transcription with the track captured until then
    ASSERT_TRUE(waitUntil([&] { return session->phase() != Phase::recording; }, 60.0));
    limit.reset();
    ASSERT_EQ(session->phase(), Phase::finished) << session->failureMessage().toStdString();
    EXPECT_TRUE(session->wasInterrupted());
    EXPECT_EQ(session->interruptionMessage(), c.error.message());
    EXPECT_EQ(m_finished.size(), 1u);
    const auto meetings = storedMeetings();
    ASSERT_EQ(meetings.size(), 1u);
    EXPECT_EQ(meetings.front()->status, MeetingStatus::processingTranscription);
    ASSERT_EQ(meetings.front()->recordingsStorage.size(), 1u);
    const auto& recording = meetings.front()->recordingsStorage.items().front();
    const auto& tracks = recording->tracksStorage.items();
    ASSERT_EQ(tracks.size(), 1u);
    const auto written = testing::TrackFile::read(m_fileStore->absolutePath(tracks.front()->relativePath));
    ASSERT_TRUE(written.has_value());
    // Every frame the recording counted is in the file.
    EXPECT_GT(recording->durationSeconds, 0.0);
    EXPECT_GE(double(written->samples.size()) / double(written->sampleRate), recording->durationSeconds - 1e-9);

    // And a reset forgets the interruption but keeps the meeting
    session->reset();
    EXPECT_FALSE(session->wasInterrupted());
    EXPECT_EQ(storedMeetings().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    RecordingViewModel, RecordingViewModelCaptureEndTest,
    ::testing::Values(CaptureEndCase{"microphoneUnplugged", CaptureEndCase::Cause::microphoneUnplugged,
                                     CaptureError::stream(u"input device disconnected"_s)},
                      CaptureEndCase{"soundServerDies", CaptureEndCase::Cause::soundServerDies,
                                     CaptureError::of(CaptureError::Code::soundServerLost)},
                      CaptureEndCase{"diskFills", CaptureEndCase::Cause::diskFills,
                                     CaptureError::of(CaptureError::Code::noDiskSpace)}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- With a scripted capture

class RecordingViewModelScriptedTest : public RecordingSessionFixture {
protected:
    testing::ScriptedAudioCaptureService m_capture;
};

TEST_F(RecordingViewModelScriptedTest, RecordingViewModel_Start_CaptureRefusalLeavesNoMeetingAndNoFolder)
{
    // Given a capture that refuses to start for lack of space
    m_capture.startError = CaptureError::of(CaptureError::Code::noDiskSpace);
    auto session = makeSession(MeetingMode::inPerson, m_capture);

    // When a recording starts
    session->start();

    // Then the session failed with the capture's text and left nothing behind
    EXPECT_EQ(session->phase(), Phase::failed);
    EXPECT_EQ(session->failureMessage(), CaptureError::of(CaptureError::Code::noDiskSpace).message());
    EXPECT_TRUE(session->meetingID().isNull());
    EXPECT_TRUE(storedMeetings().empty());
    EXPECT_TRUE(QDir(m_fileStore->baseURL()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_FALSE(m_beat);

    // And a second start is refused until a reset
    m_capture.startError.reset();
    session->start();
    EXPECT_EQ(session->phase(), Phase::failed);
    session->reset();
    session->start();
    EXPECT_EQ(session->phase(), Phase::recording);
}

TEST_F(RecordingViewModelScriptedTest, RecordingViewModel_Levels_KeepSixtyAndFeedPeaksOnlyWhileRecording)
{
    // Given a recording session
    auto session = makeSession(MeetingMode::videoCall, m_capture);
    session->start();
    ASSERT_EQ(session->phase(), Phase::recording);

    // When 61 levels arrive while recording, then one more while paused, with a beat after each
    QSignalSpy systemLevelSignals(session.get(), &RecordingViewModel::systemLevelsChanged);
    for (int i = 0; i < 61; ++i)
        m_capture.reportLevels({float(i) / 100.0f, 0.9f});
    // (the 61st system level leaves a full history of the same value as it was: no signal)
    EXPECT_EQ(systemLevelSignals.count(), 60);
    beats(1);
    const QList<float> recordedPeaks = session->timelinePeakBins();
    session->pause();
    m_capture.reportLevels({0.05f, 0.0f});
    session->resume();
    beats(1);

    // Then each history holds the newest 60 values, the first level dropped, and the peaks hold
    // the louder side of each recorded level but nothing from the pause
    ASSERT_EQ(session->micLevels().size(), 60);
    EXPECT_FLOAT_EQ(session->micLevels().front(), 0.02f);
    EXPECT_FLOAT_EQ(session->micLevels().back(), 0.05f);
    EXPECT_EQ(session->systemLevels().size(), 60);
    EXPECT_EQ(recordedPeaks, QList<float>(61, 0.9f));
    EXPECT_EQ(session->timelinePeakBins(), recordedPeaks);
}

TEST_F(RecordingViewModelScriptedTest, RecordingViewModel_TracksAreStoredFromTheFirstSecond)
{
    // Given a recording that just started
    auto session = makeSession(MeetingMode::inPerson, m_capture);
    session->start();
    ASSERT_EQ(session->phase(), Phase::recording);

    // Then the stored meeting already names its recording and track, still open
    auto stored = storedMeetings();
    ASSERT_EQ(stored.size(), 1u);
    ASSERT_EQ(stored[0]->recordingsStorage.size(), 1u);
    auto recording = stored[0]->recordingsStorage.items().front();
    EXPECT_FALSE(recording->endedAt.has_value());
    EXPECT_EQ(recording->durationSeconds, 0.0);
    EXPECT_EQ(recording->sourceDeviceName, u"test-host"_s);
    ASSERT_EQ(recording->tracksStorage.size(), 1u);
    EXPECT_EQ(recording->tracksStorage.items().front()->kind, TrackKind::microphone);
    EXPECT_TRUE(recording->tracksStorage.items().front()->relativePath.endsWith(u"/mic.caf"_s));

    // When it records for five seconds, its duration is stored as it goes
    beats(9);
    EXPECT_EQ(storedMeetings().back()->recordingsStorage.items().front()->durationSeconds, 0.0);
    beats(1);
    EXPECT_EQ(storedMeetings().back()->recordingsStorage.items().front()->durationSeconds, 5.0);

    // And at stop the same recording ends with the capture's duration, its track named once
    m_capture.duration = 5.2;
    session->stop();
    ASSERT_EQ(session->phase(), Phase::finished);
    stored = storedMeetings();
    ASSERT_EQ(stored.back()->recordingsStorage.size(), 1u);
    recording = stored.back()->recordingsStorage.items().front();
    EXPECT_EQ(recording->durationSeconds, 5.2);
    EXPECT_EQ(recording->endedAt, m_now);
    EXPECT_EQ(recording->tracksStorage.size(), 1u);
    EXPECT_EQ(stored.back()->status, MeetingStatus::processingTranscription);
}

TEST_F(RecordingViewModelScriptedTest, RecordingViewModel_TracksRefusedAtStart_AreStoredAtStop)
{
    // Given a library that refuses new tracks
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(databasePath().toUtf8().constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TRIGGER refuse BEFORE INSERT ON AudioTrack BEGIN SELECT RAISE(ABORT, 'refused'); END",
                           nullptr, nullptr, nullptr), SQLITE_OK);

    // When a recording starts
    auto session = makeSession(MeetingMode::inPerson, m_capture);
    session->start();

    // Then it records on, says that the change was not saved, and nothing half-written remains
    EXPECT_EQ(session->phase(), Phase::recording);
    EXPECT_FALSE(session->saveErrorMessage().isEmpty());
    ASSERT_TRUE(session->meeting());
    EXPECT_TRUE(session->meeting()->recordingsStorage.items().empty());
    EXPECT_EQ(storedMeetings().back()->recordingsStorage.size(), 0u);

    // And once the library accepts tracks again, stop stores the recording with its track
    ASSERT_EQ(sqlite3_exec(db, "DROP TRIGGER refuse", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    beats(12);
    session->stop();
    ASSERT_EQ(session->phase(), Phase::finished);
    const auto stored = storedMeetings().back();
    ASSERT_EQ(stored->recordingsStorage.size(), 1u);
    EXPECT_EQ(stored->recordingsStorage.items().front()->tracksStorage.size(), 1u);
    EXPECT_EQ(stored->recordingsStorage.items().front()->durationSeconds, m_capture.duration);
}

TEST_F(RecordingViewModelScriptedTest, RecordingViewModel_Stop_WithNothingCapturedFails)
{
    // Given a recording whose capture stopped behind the session's back
    auto session = makeSession(MeetingMode::inPerson, m_capture);
    session->start();
    ASSERT_EQ(session->phase(), Phase::recording);
    m_capture.stop(false);

    // When the session stops
    session->stop();

    // Then it failed with the capture's text and no one was handed a meeting
    EXPECT_EQ(session->phase(), Phase::failed);
    EXPECT_EQ(session->failureMessage(), CaptureError::of(CaptureError::Code::notRecording).message());
    EXPECT_TRUE(m_finished.empty());
}

TEST_F(RecordingViewModelScriptedTest, RecordingViewModel_Stop_ASaveRefusedByAFullDiskIsShown)
{
    // Given a running recording
    auto session = makeSession(MeetingMode::inPerson, m_capture);
    session->start();
    ASSERT_EQ(session->phase(), Phase::recording);

    // When it stops on a volume that is full
    {
        testing::FileSizeLimit full(1);
        ASSERT_TRUE(full.applied());
        session->stop();
    }

    // Then the session failed with the library's message and no one was handed a meeting
    EXPECT_EQ(session->phase(), Phase::failed);
    EXPECT_FALSE(session->failureMessage().isEmpty());
    EXPECT_TRUE(m_finished.empty());
}

TEST_F(RecordingViewModelScriptedTest, RecordingViewModel_Start_KeepsAGivenTitleAsGiven)
{
    struct Case {
        const char* name;
        std::optional<QString> given;
        QString title;
        bool automatic;
    };
    const Case cases[] = {
        {"padded", u"  Weekly sync "_s, u"  Weekly sync "_s, false},
        {"blank", u"   "_s, u"   "_s, false},
        {"empty", u""_s, u""_s, false},
        {"none", std::nullopt, u"Meeting on "_s + abbreviatedDateTime(m_now), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Given a new session
        auto session = makeSession(MeetingMode::inPerson, m_capture);

        // When it starts with the case's title
        session->start(c.given);

        // Then the meeting carries the title as given, automatic only when none was given
        ASSERT_EQ(session->phase(), Phase::recording);
        const auto meeting = session->meeting();
        ASSERT_TRUE(meeting);
        EXPECT_EQ(meeting->title, c.title);
        EXPECT_EQ(meeting->titleIsAutomatic, c.automatic);
        session->stop();
    }
}

// Where a marker is added from, and what should be stored.
enum class MarkerMoment { recording, paused, idle, starting, stopping, finished, failedStart };

struct MarkerCase {
    std::string name;
    MarkerMoment moment;
    std::optional<QString> note;
    std::optional<double> offset;
    bool stored;
    std::optional<QString> storedNote;
    double storedOffset;
};

class RecordingViewModel_AddMarker : public RecordingViewModelScriptedTest,
                                     public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(RecordingViewModel_AddMarker, StoresTrimmedMarkersOnlyWhileRecordingOrPaused)
{
    // Given a session at the case's moment, after three recorded beats where it recorded
    const MarkerCase& row = GetParam();
    auto session = makeSession(MeetingMode::inPerson, m_capture);
    auto mark = [&] { session->addMarker(MarkerKind::question, row.note, row.offset); };
    switch (row.moment) {
    case MarkerMoment::recording:
    case MarkerMoment::paused:
    case MarkerMoment::finished:
        session->start();
        beats(3);
        if (row.moment == MarkerMoment::paused) {
            session->pause();
            beats(2);
        }
        if (row.moment == MarkerMoment::finished)
            session->stop();
        // When a question is marked
        mark();
        break;
    case MarkerMoment::idle:
        mark();
        break;
    case MarkerMoment::starting:
        m_capture.duringStart = mark;
        session->start();
        break;
    case MarkerMoment::stopping:
        m_capture.duringStop = mark;
        session->start();
        session->stop();
        break;
    case MarkerMoment::failedStart:
        m_capture.startError = CaptureError::of(CaptureError::Code::alreadyRecording);
        session->start();
        mark();
        break;
    }

    // Then it is stored with the trimmed note and the clamped offset, or nothing changed at all
    const auto meetings = storedMeetings();
    std::vector<std::shared_ptr<MeetingMarker>> markers;
    for (const auto& meeting : meetings) {
        for (const auto& marker : meeting->orderedMarkers())
            markers.push_back(marker);
    }
    if (!row.stored) {
        EXPECT_TRUE(markers.empty());
        EXPECT_TRUE(session->markerCounts().empty());
        EXPECT_TRUE(session->liveMarkers().isEmpty());
        return;
    }
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers.front()->kind(), MarkerKind::question);
    EXPECT_EQ(markers.front()->note, row.storedNote);
    EXPECT_DOUBLE_EQ(markers.front()->offsetSeconds, row.storedOffset);
    EXPECT_EQ(markers.front()->source, u"mac"_s);
    EXPECT_EQ(markers.front()->createdAt, m_now);
    EXPECT_EQ(session->markerCounts(), (std::map<MarkerKind, qint64>{{MarkerKind::question, 1}}));
    ASSERT_EQ(session->liveMarkers().size(), 1);
    EXPECT_EQ(session->liveMarkers().front(),
              (RecordingViewModel::LiveMarker{markers.front()->id, MarkerKind::question, row.storedOffset}));
}

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordingViewModel_AddMarker,
    ::testing::Values(
        MarkerCase{"no_note_at_the_elapsed_time", MarkerMoment::recording, std::nullopt, std::nullopt, true, std::nullopt, 1.5},
        MarkerCase{"padded_note_is_trimmed", MarkerMoment::recording, u"\n  Who owns this?\n"_s, std::nullopt, true, u"Who owns this?"_s, 1.5},
        MarkerCase{"blank_note_is_dropped", MarkerMoment::recording, u" \n\t "_s, std::nullopt, true, std::nullopt, 1.5},
        MarkerCase{"given_offset_is_kept", MarkerMoment::recording, std::nullopt, 42.25, true, std::nullopt, 42.25},
        MarkerCase{"negative_offset_becomes_zero", MarkerMoment::recording, std::nullopt, -3.0, true, std::nullopt, 0.0},
        MarkerCase{"unknown_offset_becomes_zero", MarkerMoment::recording, std::nullopt, nan, true, std::nullopt, 0.0},
        MarkerCase{"paused_mark_falls_at_the_pause", MarkerMoment::paused, u"later"_s, std::nullopt, true, u"later"_s, 1.5},
        MarkerCase{"ignored_when_idle", MarkerMoment::idle, u"x"_s, std::nullopt, false, std::nullopt, 0.0},
        MarkerCase{"ignored_while_starting", MarkerMoment::starting, u"x"_s, std::nullopt, false, std::nullopt, 0.0},
        MarkerCase{"ignored_while_stopping", MarkerMoment::stopping, u"x"_s, std::nullopt, false, std::nullopt, 0.0},
        MarkerCase{"ignored_when_finished", MarkerMoment::finished, u"x"_s, std::nullopt, false, std::nullopt, 0.0},
        MarkerCase{"ignored_after_a_failed_start", MarkerMoment::failedStart, u"x"_s, std::nullopt, false, std::nullopt, 0.0}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tessaro
