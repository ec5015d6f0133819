// The application ended while recording (killed, or asked to terminate as at logout) and started
// again, each run in a process of its own over a private sound server and a temporary library.
#include "recording/TrackLength.h"
#include "store/ModelContainerStore.h"
#include "store/Recording.h"

#include "recording/testing/PulseTestServer.h"
#include "recording/testing/SoundServerTest.h"
#include "recording/testing/TrackFile.h"
#include "recording/tests/doubles/RecordedTrack.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using testing::PulseTestServer;
using testing::TrackFile;
using FirstLaunchAfterAnInterruptedRecording = testing::SoundServerTest;

/// A private home for one run of the application: its data and settings folders.
class AppHome {
public:
    AppHome()
    {
        EXPECT_TRUE(m_home.isValid());
        // The application's data folder under XDG_DATA_HOME, as QStandardPaths names it.
        m_appData = m_home.filePath(u"data/Orvanta/Tessaro"_s);
        QDir().mkpath(m_appData);
        QDir().mkpath(m_home.filePath(u"config/Orvanta"_s));
        files = std::make_unique<FileStore>(FileStore::create(m_appData).value());
    }

    /// Writes a setting where the application reads it.
    void setSetting(const QString& key, const QString& value) const
    {
        QFile file(m_home.filePath(u"config/Orvanta/Tessaro.conf"_s));
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(u"[General]\n%1=%2\n"_s.arg(key, value).toUtf8());
    }

    /// The library, opened as the application opens it; close it before the application runs.
    std::unique_ptr<ModelContainerStore> openLibrary() const
    {
        return ModelContainerStore::open(*files, {false, false, m_appData + u"/default.store"_s}).value();
    }

    /// Starts the probe application with `request` in this home.
    void start(QProcess& process, const QString& request) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_DATA_HOME"_s, m_home.filePath(u"data"_s));
        environment.insert(u"XDG_CONFIG_HOME"_s, m_home.filePath(u"config"_s));
        environment.insert(u"XDG_RUNTIME_DIR"_s, m_home.path());
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        // Every message with its kind and category, so that the application's errors can be told apart.
        environment.insert(u"QT_MESSAGE_PATTERN"_s, u"%{type} %{category}: %{message}"_s);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(TESSARO_APP_PROBE), {request});
    }

    std::unique_ptr<FileStore> files;

private:
    QTemporaryDir m_home;
    QString m_appData;
};

/// The application's own warnings and errors in what a run wrote to standard error.
std::vector<std::string> applicationErrors(const QByteArray& standardError)
{
    static const QRegularExpression line(uR"(^(warning|critical|fatal) com\.orvanta\.tessaro[^\n]*)"_s,
                                         QRegularExpression::MultilineOption);
    std::vector<std::string> errors;
    for (auto it = line.globalMatch(QString::fromLocal8Bit(standardError)); it.hasNext();)
        errors.push_back(it.next().captured(0).toStdString());
    return errors;
}

/// Starts the application again on the library: it must render two frames and end normally.
void launchAgain(const AppHome& home)
{
    QProcess process;
    home.start(process, u"frames"_s);
    ASSERT_TRUE(process.waitForFinished(60000));
    const QByteArray error = process.readAllStandardError();
    ASSERT_EQ(process.exitStatus(), QProcess::NormalExit) << error.toStdString();
    ASSERT_EQ(process.exitCode(), 0) << error.toStdString();
    EXPECT_TRUE(process.readAllStandardOutput().contains("frames"));
    EXPECT_EQ(applicationErrors(error), std::vector<std::string>()) << error.toStdString();
}

/// The seconds of audio a track file holds as libsndfile reads it.
double secondsIn(const QString& path)
{
    const auto track = TrackFile::read(path);
    EXPECT_TRUE(track.has_value()) << path.toStdString();
    return track && track->sampleRate > 0 ? double(track->samples.size()) / track->sampleRate : 0.0;
}

struct EndCase {
    const char* name;
    int signal;
};

class RecordingEndedByASignal : public testing::SoundServerFixture<::testing::TestWithParam<EndCase>> {
protected:
    void SetUp() override
    {
        startSoundServer(PulseTestServer::Inputs::microphone);
    }

};

TEST_P(RecordingEndedByASignal, TheMeetingKeepsItsRecordingAndGoesOnAsAStoppedOne)
{
    // Given a call recorded for a few seconds from the home screen, with sound on both tracks
    const EndCase& c = GetParam();
    AppHome home;
    home.setSetting(u"homeRecordMode"_s, u"videoCall"_s);
    const QString speech = PulseTestServer::speechWav();
    std::unique_ptr<QProcess> micSound;
    std::unique_ptr<QProcess> callSound;
    if (!speech.isEmpty()) {
        micSound = soundServer().play(speech, u"micsink"_s);
        callSound = soundServer().play(speech, u"tsink"_s);
    }
    QProcess recorder;
    home.start(recorder, u"record"_s);
    ASSERT_TRUE(testing::waitUntil([&] {
        recorder.waitForReadyRead(100);
        return recorder.peek(4096).contains("recording") || recorder.state() == QProcess::NotRunning;
    }, 60)) << recorder.readAllStandardError().toStdString();
    ASSERT_EQ(recorder.state(), QProcess::Running) << recorder.readAllStandardError().toStdString();
    // Long enough for the stored duration to be updated once while recording.
    QTest::qWait(6500);

    // When the process gets the case's signal
    ::kill(pid_t(recorder.processId()), c.signal);
    ASSERT_TRUE(recorder.waitForFinished(30000));
    const QByteArray recorderError = recorder.readAllStandardError();
    if (c.signal == SIGKILL) {
        EXPECT_EQ(recorder.exitStatus(), QProcess::CrashExit);
    } else {
        // Then a terminated application stops the recording, saves it and ends normally
        EXPECT_EQ(recorder.exitStatus(), QProcess::NormalExit) << recorderError.toStdString();
        EXPECT_EQ(recorder.exitCode(), 0) << recorderError.toStdString();
        EXPECT_EQ(applicationErrors(recorderError), std::vector<std::string>()) << recorderError.toStdString();
        auto library = home.openLibrary();
        const auto meetings = library->fetchMeetings().value();
        ASSERT_EQ(meetings.size(), 1u);
        EXPECT_EQ(meetings[0]->status, MeetingStatus::processingTranscription) << "saved before it quit";
        ASSERT_EQ(meetings[0]->recordingsStorage.items().size(), 1u);
        EXPECT_TRUE(meetings[0]->recordingsStorage.items()[0]->endedAt.has_value());
    }

    // And once started again, the meeting has its recording and both tracks with their audio
    launchAgain(home);
    auto library = home.openLibrary();
    const auto meetings = library->fetchMeetings().value();
    ASSERT_EQ(meetings.size(), 1u);
    const auto& meeting = meetings[0];
    EXPECT_EQ(meeting->status, MeetingStatus::processingTranscription) << "the status a stopped recording gets";
    EXPECT_FALSE(meeting->failureReason.has_value());
    EXPECT_EQ(meeting->mode, MeetingMode::videoCall);
    EXPECT_TRUE(meeting->endedAt.has_value());
    ASSERT_EQ(meeting->recordingsStorage.items().size(), 1u);
    const auto& recording = meeting->recordingsStorage.items()[0];
    EXPECT_TRUE(recording->endedAt.has_value());
    const auto& tracks = recording->tracksStorage.items();
    ASSERT_EQ(tracks.size(), 2u);
    std::set<TrackKind> kinds;
    for (const auto& track : tracks) {
        kinds.insert(track->kind);
        const QString path = home.files->absolutePath(track->relativePath);
        const double captured = secondsIn(path);
        EXPECT_GT(captured, 4.0) << path.toStdString();
        EXPECT_NEAR(recording->durationSeconds, captured, 0.5) << path.toStdString();
        // The header states all the audio the file holds.
        ASSERT_TRUE(measureTrack(path).has_value());
        EXPECT_NEAR(measureTrack(path)->seconds(), captured, 0.05) << path.toStdString();
        EXPECT_EQ(track->format, u"caf"_s);
        EXPECT_GT(track->sampleRate, 0);
    }
    EXPECT_EQ(kinds, (std::set<TrackKind>{TrackKind::microphone, TrackKind::system}));
}

INSTANTIATE_TEST_SUITE_P(Signals, RecordingEndedByASignal,
                         ::testing::Values(EndCase{"killed", SIGKILL}, EndCase{"terminated", SIGTERM},
                                           EndCase{"interrupted", SIGINT}),
                         [](const auto& info) { return std::string(info.param.name); });

// A library whose meeting was left recording, with a second of audio in its folder, beside a
// finished meeting that the home screen lists.
QUuid writeInterruptedLibrary(const AppHome& home)
{
    auto library = home.openLibrary();
    const QDateTime started = QDateTime::currentDateTimeUtc().addSecs(-120);
    auto finished = std::make_shared<Meeting>(QUuid::createUuid(), u"Weekly planning"_s, started.addDays(-1),
                                              started.addDays(-1).addSecs(1800), MeetingMode::inPerson,
                                              MeetingStatus::ready, std::nullopt, std::nullopt, std::nullopt, false);
    library->context().insert(finished);
    auto interrupted = std::make_shared<Meeting>(QUuid::createUuid(), u"Design review"_s, started, std::nullopt,
                                                 MeetingMode::inPerson, MeetingStatus::recording, std::nullopt,
                                                 std::nullopt, std::nullopt, false);
    const QString mic = home.files->directory(interrupted->id).value() + u"/mic.caf"_s;
    EXPECT_TRUE(testing::writeRecordedTrack(mic, 16000, std::vector<float>(16000, 0.2f)).has_value());
    auto recording = std::make_shared<Recording>(QUuid::createUuid(), started, std::nullopt, 0.0, std::nullopt);
    recording->tracksStorage.append(std::make_shared<AudioTrack>(QUuid::createUuid(), TrackKind::microphone,
                                                                 home.files->relativePath(mic), u"caf"_s, 16000, 1));
    interrupted->recordingsStorage.append(recording);
    library->context().insert(interrupted);
    EXPECT_TRUE(library->save().has_value());
    return interrupted->id;
}

TEST_F(FirstLaunchAfterAnInterruptedRecording, ShowsItsWindowEveryTime)
{
    // With a sound server, as on a desktop, so that the application has nothing to complain about
    if (!startSoundServer(PulseTestServer::Inputs::microphone))
        return;
    for (int launch = 1; launch <= 10; ++launch) {
        // Given a library left by a recording that never stopped
        AppHome home;
        const QUuid id = writeInterruptedLibrary(home);

        // When the application starts on it, it renders two frames and ends normally
        launchAgain(home);

        // And the recording was recovered
        const auto library = home.openLibrary();
        const auto meeting = library->meeting(id).value();
        ASSERT_TRUE(meeting) << "launch " << launch;
        EXPECT_EQ(meeting->status, MeetingStatus::processingTranscription) << "launch " << launch;
        ASSERT_EQ(meeting->recordingsStorage.items().size(), 1u);
        EXPECT_NEAR(meeting->recordingsStorage.items()[0]->durationSeconds, 1.0, 1e-6) << "launch " << launch;
    }
}

} // namespace
} // namespace tessaro
