#include "recording/internal/LiveAudioCaptureService.h"

#include "recording/CaptureFactory.h"
#include "recording/RecordingDiskSpace.h"

#include "FileSizeLimit.h"
#include "recording/testing/PulseTestServer.h"
#include "recording/testing/SoundServerTest.h"
#include "recording/testing/TrackFile.h"
#include "doubles/FixedCapturePermissions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

using testing::PulseTestServer;
using testing::waitUntil;

/// A microphone that begins capturing only a while after it is asked to, like an input that
/// takes its time to wake up.
class LateMicrophone final : public MicrophoneCapture {
public:
    LateMicrophone(std::unique_ptr<MicrophoneCapture> microphone, std::chrono::milliseconds lateBy)
        : m_microphone(std::move(microphone))
        , m_lateBy(lateBy)
    {
    }

    void setOrigin(std::chrono::steady_clock::time_point origin) override { m_microphone->setOrigin(origin); }
    void setCallbacks(CaptureCallbacks callbacks) override { m_microphone->setCallbacks(std::move(callbacks)); }
    void setGain(float gain) override { m_microphone->setGain(gain); }
    std::expected<void, CaptureError> start() override
    {
        QThread::msleep(qulonglong(m_lateBy.count()));
        return m_microphone->start();
    }
    void setPaused(bool paused) override { m_microphone->setPaused(paused); }
    double stop() override { return m_microphone->stop(); }
    QString filePath() const override { return m_microphone->filePath(); }
    int sampleRate() const override { return m_microphone->sampleRate(); }
    qint64 writtenFrames() const override { return m_microphone->writtenFrames(); }

private:
    std::unique_ptr<MicrophoneCapture> m_microphone;
    std::chrono::milliseconds m_lateBy;
};

class LiveAudioCaptureServiceTest : public testing::SoundServerTest {
protected:
    void SetUp() override
    {
        QSettings settings;
        settings.clear();
        settings.setValue(u"audioQuality"_s, u"voice"_s);
        m_directory = m_folder.filePath(u"meeting"_s);
        QDir().mkpath(m_directory);
    }


    std::unique_ptr<LiveAudioCaptureService> makeService(std::chrono::milliseconds microphoneLateBy = {},
                                                         std::chrono::milliseconds freeSpaceCheckInterval = std::chrono::seconds(5))
    {
        auto makeMicrophone = [microphoneLateBy](const QString& directory, AudioQuality quality, const QString& preferred)
            -> std::expected<std::unique_ptr<MicrophoneCapture>, CaptureError> {
            auto microphone = makeMicrophoneCapture(directory, quality, preferred);
            if (!microphone || microphoneLateBy.count() == 0)
                return microphone;
            return std::make_unique<LateMicrophone>(std::move(*microphone), microphoneLateBy);
        };
        CaptureEnvironment environment{
            .makeMicrophone = makeMicrophone,
            .makeSystemAudio = makeSystemAudioCapture,
            .availableBytes = [this] { return m_availableBytes; },
            .freeSpaceCheckInterval = freeSpaceCheckInterval,
        };
        return std::make_unique<LiveAudioCaptureService>(m_permissions, std::move(environment));
    }

    QTemporaryDir m_folder;
    QString m_directory;
    testing::FixedCapturePermissions m_permissions;
    std::optional<qint64> m_availableBytes = 10'000'000'000;
};

TEST_F(LiveAudioCaptureServiceTest, LiveAudioCaptureService_Stop_CallModeReturnsMicrophoneThenSystemTrack)
{
    if (!startSoundServer(PulseTestServer::Inputs::microphone))
        return;

    // Given a call-mode capture in voice quality whose levels reach this thread
    auto service = makeService();
    QSignalSpy levels(service.get(), &AudioCaptureService::levelsChanged);
    ASSERT_TRUE(service->start(MeetingMode::videoCall, m_directory).has_value());
    ASSERT_TRUE(levels.wait(20000));

    // When it stops
    const CaptureResult result = service->stop(false);

    // Then the microphone track comes first, the system track second, both mono 16 kHz CAF
    ASSERT_EQ(result.tracks.size(), 2);
    EXPECT_EQ(result.tracks[0], (CaptureResult::Track{TrackKind::microphone, QDir(m_directory).filePath(u"mic.caf"_s), u"caf"_s, 16000, 1}));
    EXPECT_EQ(result.tracks[1], (CaptureResult::Track{TrackKind::system, QDir(m_directory).filePath(u"system.caf"_s), u"caf"_s, 16000, 1}));
    const auto mic = testing::TrackFile::read(result.tracks[0].filePath);
    const auto system = testing::TrackFile::read(result.tracks[1].filePath);
    ASSERT_TRUE(mic && system);
    EXPECT_DOUBLE_EQ(result.duration, double(std::max(mic->samples.size(), system->samples.size())) / 16000.0);
    EXPECT_FALSE(result.wasInterrupted);
    EXPECT_EQ(service->stop(true), (CaptureResult{{}, 0.0, true}));
}

TEST_F(LiveAudioCaptureServiceTest, LiveAudioCaptureService_Tracks_ALateMicrophoneKeepsTheRecordingsClock)
{
    if (!startSoundServer(PulseTestServer::Inputs::microphoneHearingOutput))
        return;
    const QString marked = PulseTestServer::markedSpeechWav();
    const std::vector<float> sweep = PulseTestServer::markedSpeechOnset(16000);
    ASSERT_FALSE(sweep.empty()) << "espeak-ng and sox make the marked speech";

    // Given a call recording whose microphone, which hears the loudspeakers, begins capturing
    // a second and a half after the recording started
    auto service = makeService(std::chrono::milliseconds(1500));
    ASSERT_TRUE(service->start(MeetingMode::videoCall, m_directory).has_value());

    // When another application plays speech opening with a sweep, heard by both tracks at once
    auto player = soundServer().play(marked, u"tsink"_s);
    ASSERT_TRUE(player->waitForFinished(30000));
    ASSERT_EQ(player->exitCode(), 0) << player->readAllStandardError().toStdString();
    QTest::qWait(500);
    const CaptureResult result = service->stop(false);

    // Then the microphone's track begins with silence for the time it was not capturing, the
    // sweep sits at the same place in both tracks (within 20 ms), and the tracks end together
    // (a quiet tail within a quarter second is not padded)
    ASSERT_EQ(result.tracks.size(), 2);
    const auto mic = testing::TrackFile::read(result.tracks[0].filePath);
    const auto system = testing::TrackFile::read(result.tracks[1].filePath);
    ASSERT_TRUE(mic && system);
    EXPECT_EQ(mic->rms(0.0, 1.4), 0.0);
    const auto inMic = mic->locate(sweep);
    const auto inSystem = system->locate(sweep);
    ASSERT_TRUE(inMic && inSystem);
    EXPECT_GT(inMic->similarity, 0.9);
    EXPECT_GT(inSystem->similarity, 0.9);
    EXPECT_NEAR(inMic->seconds, inSystem->seconds, 0.02);
    EXPECT_NEAR(double(mic->samples.size()) / 16000.0, double(system->samples.size()) / 16000.0, 0.3);
}

struct StartCase {
    std::string name;
    MeetingMode mode;
    bool microphoneGranted;
    bool systemAudioGranted;
    std::optional<qint64> availableBytes;
    std::optional<CaptureError> error;
};

class LiveAudioCaptureService_Start : public LiveAudioCaptureServiceTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(LiveAudioCaptureService_Start, ChecksPermissionsAndSpaceFirst)
{
    if (!startSoundServer(PulseTestServer::Inputs::microphone))
        return;

    // Given the permissions and the free space of the case
    m_permissions.microphone = GetParam().microphoneGranted;
    m_permissions.systemAudio = GetParam().systemAudioGranted;
    m_availableBytes = GetParam().availableBytes;
    auto service = makeService();

    // When a recording starts
    const auto started = service->start(GetParam().mode, m_directory);

    // Then it fails with the case's error, or runs
    if (GetParam().error) {
        ASSERT_FALSE(started.has_value());
        EXPECT_EQ(started.error(), *GetParam().error);
        EXPECT_EQ(service->pause().error(), CaptureError::of(CaptureError::Code::notRecording));
    } else {
        ASSERT_TRUE(started.has_value()) << started.error().message().toStdString();
        EXPECT_EQ(service->start(GetParam().mode, m_directory).error(), CaptureError::of(CaptureError::Code::alreadyRecording));
        EXPECT_TRUE(service->pause().has_value());
        EXPECT_TRUE(service->resume().has_value());
    }
}

const CaptureError noDiskSpace = CaptureError::of(CaptureError::Code::noDiskSpace);

INSTANTIATE_TEST_SUITE_P(
    Cases, LiveAudioCaptureService_Start,
    ::testing::Values(
        StartCase{"microphone_denied", MeetingMode::inPerson, false, true, 10'000'000'000, CaptureError::denied(AppPermission::microphone)},
        StartCase{"system_audio_denied_in_a_call", MeetingMode::videoCall, true, false, 10'000'000'000, CaptureError::denied(AppPermission::systemAudio)},
        StartCase{"system_audio_denied_in_person_records", MeetingMode::inPerson, true, false, 10'000'000'000, std::nullopt},
        StartCase{"one_byte_short", MeetingMode::inPerson, true, true, 524'287'999, noDiskSpace},
        StartCase{"exactly_enough_space", MeetingMode::inPerson, true, true, 524'288'000, std::nullopt},
        StartCase{"unreadable_space_records", MeetingMode::videoCall, true, true, std::nullopt, std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST_F(LiveAudioCaptureServiceTest, LiveAudioCaptureService_Start_MicrophoneFailureInCallStopsSystemAudio)
{
    if (!startSoundServer(PulseTestServer::Inputs::none))
        return;

    // Given a server with an output but no input
    auto service = makeService();

    // When a call recording starts
    const auto started = service->start(MeetingMode::videoCall, m_directory);

    // Then the microphone's error is reported, nothing runs, and the system track stays until discarded
    ASSERT_FALSE(started.has_value());
    EXPECT_EQ(started.error(), CaptureError::stream(u"no input device"_s));
    EXPECT_EQ(service->stop(false).tracks.size(), 0);
    EXPECT_TRUE(QFile::exists(QDir(m_directory).filePath(u"system.caf"_s)));
    service->discard();
    EXPECT_FALSE(QDir(m_directory).exists());
}

TEST_F(LiveAudioCaptureServiceTest, LiveAudioCaptureService_Discard_RemovesTheFolderOfARecording)
{
    if (!startSoundServer(PulseTestServer::Inputs::microphone))
        return;

    // Given a running in-person recording
    auto service = makeService();
    ASSERT_TRUE(service->start(MeetingMode::inPerson, m_directory).has_value());

    // When it is discarded
    service->discard();

    // Then its folder is gone and nothing records
    EXPECT_FALSE(QDir(m_directory).exists());
    EXPECT_EQ(service->resume().error(), CaptureError::of(CaptureError::Code::notRecording));
}

TEST_F(LiveAudioCaptureServiceTest, LiveAudioCaptureService_DeviceLost_ReportsOnThisThread)
{
    if (!startSoundServer(PulseTestServer::Inputs::microphone))
        return;

    // Given a running in-person recording
    auto service = makeService();
    QSignalSpy failed(service.get(), &AudioCaptureService::captureFailed);
    ASSERT_TRUE(service->start(MeetingMode::inPerson, m_directory).has_value());

    // When the microphone goes away
    ASSERT_TRUE(soundServer().pactl({u"unload-module"_s, u"module-remap-source"_s}));

    // Then the failure arrives as a signal and the stopped recording keeps its track
    ASSERT_TRUE(failed.wait(20000));
    EXPECT_EQ(failed.first().first().value<CaptureError>(), CaptureError::stream(u"input device disconnected"_s));
    EXPECT_EQ(service->stop(true).tracks.size(), 1);
}

TEST_F(LiveAudioCaptureServiceTest, LiveAudioCaptureService_FreeSpace_BelowTheMinimumWhileRecordingStopsIt)
{
    if (!startSoundServer(PulseTestServer::Inputs::microphone))
        return;

    // Given a recording whose free space is measured every 50 ms, with just the minimum left
    auto service = makeService({}, std::chrono::milliseconds(50));
    QSignalSpy failed(service.get(), &AudioCaptureService::captureFailed);
    m_availableBytes = minimumFreeBytesForRecording;
    ASSERT_TRUE(service->start(MeetingMode::inPerson, m_directory).has_value());
    EXPECT_FALSE(failed.wait(300)) << "the minimum itself is enough";

    // When one byte less is left
    m_availableBytes = minimumFreeBytesForRecording - 1;

    // Then the capture reports the lack of space once, and the stopped recording keeps its track
    ASSERT_TRUE(failed.wait(5000));
    EXPECT_EQ(failed.first().first().value<CaptureError>(), CaptureError::of(CaptureError::Code::noDiskSpace));
    EXPECT_FALSE(failed.wait(300));
    EXPECT_EQ(failed.size(), 1);
    const CaptureResult result = service->stop(true);
    ASSERT_EQ(result.tracks.size(), 1);
    EXPECT_TRUE(testing::TrackFile::read(result.tracks[0].filePath).has_value());
}

/// What ends a running capture on its own, and the error it reports.
struct CaptureEndCase {
    const char* name;
    enum class Cause { diskFills, soundServerDies } cause;
    CaptureError error;
};

class LiveAudioCaptureServiceEndTest : public LiveAudioCaptureServiceTest,
                                       public ::testing::WithParamInterface<CaptureEndCase> {};

TEST_P(LiveAudioCaptureServiceEndTest, LiveAudioCaptureService_EndsOnItsOwn_ReportsWhyAndKeepsEveryFrameWritten)
{
    const CaptureEndCase& c = GetParam();
    if (!startSoundServer(PulseTestServer::Inputs::microphone))
        return;

    // Given an in-person recording that wrote a while
    auto service = makeService();
    QSignalSpy failed(service.get(), &AudioCaptureService::captureFailed);
    ASSERT_TRUE(service->start(MeetingMode::inPerson, m_directory).has_value());
    const QString track = QDir(m_directory).filePath(u"mic.caf"_s);
    ASSERT_TRUE(waitUntil([&] { return QFileInfo(track).size() > 16000; }));
    CaptureResult result;
    {
        // When the case's cause strikes: a full volume leaves the track about a second to grow
        std::optional<testing::FileSizeLimit> limit;
        if (c.cause == CaptureEndCase::Cause::diskFills) {
            limit.emplace(rlim_t(QFileInfo(track).size() + 32000));
            ASSERT_TRUE(limit->applied());
        } else {
            soundServer().kill();
        }

        // Then the capture reports why
        ASSERT_TRUE(failed.wait(20000));
        result = service->stop(true);
    }
    EXPECT_EQ(failed.first().first().value<CaptureError>(), c.error);

    // And the track keeps every frame the recording counted
    ASSERT_EQ(result.tracks.size(), 1);
    const auto mic = testing::TrackFile::read(result.tracks[0].filePath);
    ASSERT_TRUE(mic.has_value());
    EXPECT_GT(result.duration, 0.5);
    EXPECT_GE(double(mic->samples.size()) / 16000.0, result.duration);
}

INSTANTIATE_TEST_SUITE_P(
    LiveAudioCaptureService, LiveAudioCaptureServiceEndTest,
    ::testing::Values(CaptureEndCase{"diskFills", CaptureEndCase::Cause::diskFills, CaptureError::of(CaptureError::Code::noDiskSpace)},
                      CaptureEndCase{"soundServerDies", CaptureEndCase::Cause::soundServerDies,
                                     CaptureError::of(CaptureError::Code::soundServerLost)}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro
