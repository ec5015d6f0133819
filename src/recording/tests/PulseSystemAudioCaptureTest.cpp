#include "recording/internal/PulseSystemAudioCapture.h"

#include "recording/testing/PulseTestServer.h"
#include "recording/testing/SoundServerTest.h"
#include "recording/testing/TrackFile.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sndfile.h>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

using testing::PulseTestServer;
using testing::SoundServerFixture;
using testing::TrackFile;
using testing::waitUntil;
using Route = PulseSystemAudioCapture::Route;
using PulseSystemAudioCapture_Record = testing::SoundServerTest;
using PulseSystemAudioCapture_OutputMonitor = testing::SoundServerTest;

/// Waits until `seconds` more of track were written; the wait bounds the test, it measures nothing.
bool waitForTrack(const SystemAudioCapture& capture, double seconds)
{
    const qint64 target = capture.writtenFrames() + qint64(seconds * capture.sampleRate());
    return waitUntil([&] { return capture.writtenFrames() >= target; });
}

/// Plays to the end and checks that the player succeeded.
void playToTheEnd(QProcess& player)
{
    ASSERT_TRUE(player.waitForFinished(30000));
    ASSERT_EQ(player.exitCode(), 0) << player.readAllStandardError().toStdString();
}

struct RouteCase {
    const char* name;
    Route route;
};

void PrintTo(const RouteCase& row, std::ostream* os)
{
    *os << row.name;
}

const auto bothRoutes = ::testing::Values(RouteCase{"perApplication", Route::perApplication}, RouteCase{"outputMonitor", Route::outputMonitor});

std::string routeName(const ::testing::TestParamInfo<RouteCase>& info)
{
    return info.param.name;
}

TEST_F(PulseSystemAudioCapture_Record, HoldsWhatAnotherApplicationPlays)
{
    if (!startSoundServer(PulseTestServer::Inputs::none))
        return;
    const QString speech = PulseTestServer::speechWav();
    ASSERT_FALSE(speech.isEmpty()) << "espeak-ng and sox make the test speech";

    // Given a running system-audio capture in voice quality
    QTemporaryDir folder;
    auto capture = PulseSystemAudioCapture::create(folder.path(), AudioQuality::voice);
    ASSERT_TRUE(capture.has_value());
    ASSERT_TRUE((*capture)->start().has_value());

    // When another process plays speech on the default output until it ends
    auto player = soundServer().play(speech, u"tsink"_s);
    ASSERT_TRUE(player->waitForFinished(30000));
    ASSERT_EQ(player->exitCode(), 0) << player->readAllStandardError().toStdString();
    const qint64 playedUntil = (*capture)->writtenFrames();
    ASSERT_TRUE(waitUntil([&] { return (*capture)->writtenFrames() > playedUntil + 8000; }));
    const double duration = (*capture)->stop();

    // Then system.caf is a mono 16 kHz 16-bit CAF as long as reported, holding the speech
    const auto track = TrackFile::read(folder.filePath(u"system.caf"_s));
    ASSERT_TRUE(track.has_value());
    EXPECT_EQ(track->format, SF_FORMAT_CAF | SF_FORMAT_PCM_16 | SF_ENDIAN_LITTLE);
    EXPECT_EQ(track->channels, 1);
    EXPECT_EQ(track->sampleRate, 16000);
    EXPECT_DOUBLE_EQ(duration, double(track->samples.size()) / 16000.0);
    EXPECT_GT(track->rms(), 0.01);
}

TEST_F(PulseSystemAudioCapture_Record, QuietOutputGivesSilenceAlongTheClock)
{
    if (!startSoundServer(PulseTestServer::Inputs::none))
        return;

    // Given a capture while nothing plays
    QTemporaryDir folder;
    auto capture = PulseSystemAudioCapture::create(folder.path(), AudioQuality::high);
    ASSERT_TRUE(capture.has_value());
    ASSERT_TRUE((*capture)->start().has_value());

    // When the clock moves on for half a second of track
    ASSERT_TRUE(waitUntil([&] { return (*capture)->writtenFrames() >= 24000; }));
    (*capture)->stop();

    // Then the track is silence at 48 kHz
    const auto track = TrackFile::read(folder.filePath(u"system.caf"_s));
    ASSERT_TRUE(track.has_value());
    EXPECT_EQ(track->sampleRate, 48000);
    EXPECT_GE(track->samples.size(), 24000u);
    EXPECT_EQ(track->rms(), 0.0);
}

TEST(PulseSystemAudioCapture_Start, WithoutASoundServerFailsAndStopWritesNothing)
{
    // Given no sound server where the capture looks for one
    QTemporaryDir folder;
    const QByteArray previousServer = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", QString(u"unix:"_s + folder.filePath(u"no-server"_s)).toUtf8());
    auto capture = PulseSystemAudioCapture::create(folder.path(), AudioQuality::high);
    ASSERT_TRUE(capture.has_value());

    // When it starts, then stops
    const auto started = (*capture)->start();
    const double duration = (*capture)->stop();
    if (previousServer.isEmpty())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", previousServer);

    // Then the start failed as a stream failure, and no silence was written for the time since
    ASSERT_FALSE(started.has_value());
    EXPECT_EQ(started.error().code, CaptureError::Code::streamFailed);
    EXPECT_EQ(duration, 0.0);
    const auto track = TrackFile::read(folder.filePath(u"system.caf"_s));
    ASSERT_TRUE(track.has_value());
    EXPECT_TRUE(track->samples.empty());
}

class PulseSystemAudioCapture_Routes : public SoundServerFixture<::testing::TestWithParam<RouteCase>> {
protected:
    void SetUp() override
    {
        if (!startSoundServer(PulseTestServer::Inputs::none))
            return;
        m_speech = PulseTestServer::speechWav();
        ASSERT_FALSE(m_speech.isEmpty()) << "espeak-ng and sox make the test speech";
        ASSERT_TRUE(m_folder.isValid());
    }

    std::unique_ptr<PulseSystemAudioCapture> startCapture()
    {
        auto capture = PulseSystemAudioCapture::create(m_folder.path(), AudioQuality::voice, GetParam().route);
        EXPECT_TRUE(capture.has_value());
        if (!capture)
            return nullptr;
        EXPECT_TRUE((*capture)->start().has_value());
        return std::move(*capture);
    }

    std::optional<TrackFile> track() const { return TrackFile::read(m_folder.filePath(u"system.caf"_s)); }

    QString m_speech;
    QTemporaryDir m_folder;
};

TEST_P(PulseSystemAudioCapture_Routes, HoldsWhatIsPlayedIntoTheDefaultOutput)
{
    // Given a running capture
    auto capture = startCapture();
    ASSERT_TRUE(capture);

    // When another application plays speech on the default output to the end
    auto player = soundServer().play(m_speech, u"tsink"_s);
    playToTheEnd(*player);
    ASSERT_TRUE(waitForTrack(*capture, 0.5));
    capture->stop();

    // Then the track holds the speech, and the route did not change
    const auto written = track();
    ASSERT_TRUE(written.has_value());
    EXPECT_GT(written->rms(), 0.01);
    EXPECT_EQ(capture->route(), GetParam().route);
}

TEST_P(PulseSystemAudioCapture_Routes, LeavesThisApplicationsOwnPlaybackOut)
{
    // Given a running capture
    auto capture = startCapture();
    ASSERT_TRUE(capture);

    // When this application plays speech on the default output to the end, and once it is
    // done another application does
    auto own = soundServer().playAsThisProcess(m_speech, u"tsink"_s);
    playToTheEnd(*own);
    ASSERT_TRUE(waitForTrack(*capture, 1.0));
    const auto otherFrom = std::size_t(capture->writtenFrames());
    auto other = soundServer().play(m_speech, u"tsink"_s);
    playToTheEnd(*other);
    ASSERT_TRUE(waitForTrack(*capture, 0.5));
    capture->stop();

    // Then the track is silence up to the other application's speech, which it holds
    const auto written = track();
    ASSERT_TRUE(written.has_value());
    ASSERT_GT(written->samples.size(), otherFrom + 16000);
    TrackFile before = *written;
    before.samples.resize(otherFrom);
    TrackFile after = *written;
    after.samples.erase(after.samples.begin(), after.samples.begin() + std::ptrdiff_t(otherFrom));
    EXPECT_EQ(before.rms(), 0.0);
    EXPECT_GT(after.rms(), 0.01);
}

TEST_P(PulseSystemAudioCapture_Routes, AQuietGapAndPlaybackGiveTheWallClockLength)
{
    // Given a capture whose start and stop the wall clock brackets (starting may take a while
    // on a busy machine, so the clock is read before and after it)
    QElapsedTimer wallClock;
    wallClock.start();
    auto capture = startCapture();
    ASSERT_TRUE(capture);
    const double started = double(wallClock.elapsed()) / 1000.0;

    // When a second passes with nothing playing, speech plays, and another second is quiet
    ASSERT_TRUE(waitUntil([&] { return wallClock.elapsed() >= 1000; }));
    auto player = soundServer().play(m_speech, u"tsink"_s);
    playToTheEnd(*player);
    const qint64 quietFrom = wallClock.elapsed();
    ASSERT_TRUE(waitUntil([&] { return wallClock.elapsed() >= quietFrom + 1000; }));
    const double stopping = double(wallClock.elapsed()) / 1000.0;
    const double duration = capture->stop();
    const double elapsed = double(wallClock.elapsed()) / 1000.0;

    // Then the track is as long as the recording was on the clock (less at most the quarter
    // second of shortfall that is not padded), and holds the speech
    const auto written = track();
    ASSERT_TRUE(written.has_value());
    EXPECT_DOUBLE_EQ(duration, double(written->samples.size()) / 16000.0);
    EXPECT_LE(duration, elapsed);
    EXPECT_GE(duration, stopping - started - 0.35);
    EXPECT_GT(written->rms(), 0.01);
}

TEST_P(PulseSystemAudioCapture_Routes, HoldsStreamsThatStartMidRecordingFromTheirFirstSound)
{
    const QString marked = PulseTestServer::markedSpeechWav();
    const std::vector<float> sweep = PulseTestServer::markedSpeechOnset(16000);
    ASSERT_FALSE(sweep.empty()) << "sox makes the sweep";

    // Given a capture that has been recording for a second
    auto capture = startCapture();
    ASSERT_TRUE(capture);
    ASSERT_TRUE(waitForTrack(*capture, 1.0));

    // When other applications start playing one after another, each opening with a 100 ms sweep
    // (an output left alone renders far ahead: the start of a new stream is where sound was lost)
    constexpr int streams = 3;
    std::vector<std::size_t> startedAt;
    for (int stream = 0; stream < streams; ++stream) {
        startedAt.push_back(std::size_t(capture->writtenFrames()));
        auto player = soundServer().play(marked, u"tsink"_s);
        playToTheEnd(*player);
        ASSERT_TRUE(waitForTrack(*capture, 0.5 + 0.3 * stream));
    }
    capture->stop();

    // Then each stream's sweep is in the track, whole, after the moment the stream was started
    const auto written = track();
    ASSERT_TRUE(written.has_value());
    startedAt.push_back(written->samples.size());
    for (int stream = 0; stream < streams; ++stream) {
        TrackFile part = *written;
        part.samples.assign(written->samples.begin() + std::ptrdiff_t(startedAt[std::size_t(stream)]),
                            written->samples.begin() + std::ptrdiff_t(startedAt[std::size_t(stream) + 1]));
        const auto found = part.locate(sweep);
        ASSERT_TRUE(found.has_value()) << "stream " << stream;
        // A copy that lost its first 20 ms matches at about 0.89, one that lost all of it below 0.3.
        EXPECT_GT(found->similarity, 0.9) << "stream " << stream << " at +" << found->seconds << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(Routes, PulseSystemAudioCapture_Routes, bothRoutes, routeName);

TEST_F(PulseSystemAudioCapture_OutputMonitor, FollowsANewDefaultOutputWithoutAGap)
{
    if (!startSoundServer(PulseTestServer::Inputs::none))
        return;
    const QString speech = PulseTestServer::speechWav();
    ASSERT_FALSE(speech.isEmpty()) << "espeak-ng and sox make the test speech";
    ASSERT_TRUE(soundServer().pactl({u"load-module"_s, u"module-null-sink"_s, u"sink_name=tsink2"_s}));

    // Given a capture of the default output's monitor, a second into the recording
    QTemporaryDir folder;
    QElapsedTimer wallClock;
    wallClock.start();
    auto capture = PulseSystemAudioCapture::create(folder.path(), AudioQuality::voice, Route::outputMonitor);
    ASSERT_TRUE(capture.has_value());
    ASSERT_TRUE((*capture)->start().has_value());
    const double started = double(wallClock.elapsed()) / 1000.0;
    ASSERT_TRUE(waitForTrack(**capture, 1.0));

    // When the default output changes and speech plays on the new one only
    ASSERT_TRUE(soundServer().pactl({u"set-default-sink"_s, u"tsink2"_s}));
    ASSERT_TRUE(waitForTrack(**capture, 0.5));
    auto player = soundServer().play(speech, u"tsink2"_s);
    playToTheEnd(*player);
    ASSERT_TRUE(waitForTrack(**capture, 0.5));
    const double stopping = double(wallClock.elapsed()) / 1000.0;
    const double duration = (*capture)->stop();
    const double elapsed = double(wallClock.elapsed()) / 1000.0;

    // Then the track holds that speech, and its timeline ran on across the change
    const auto track = TrackFile::read(folder.filePath(u"system.caf"_s));
    ASSERT_TRUE(track.has_value());
    EXPECT_GT(track->rms(), 0.01);
    EXPECT_LE(duration, elapsed);
    EXPECT_GE(duration, stopping - started - 0.35);
}

TEST_F(PulseSystemAudioCapture_OutputMonitor, NoLongerHearsTheOldDefaultOutput)
{
    if (!startSoundServer(PulseTestServer::Inputs::none))
        return;
    const QString speech = PulseTestServer::speechWav();
    ASSERT_FALSE(speech.isEmpty()) << "espeak-ng and sox make the test speech";
    ASSERT_TRUE(soundServer().pactl({u"load-module"_s, u"module-null-sink"_s, u"sink_name=tsink2"_s}));

    // Given a capture of the default output's monitor after the default moved to another output
    QTemporaryDir folder;
    auto capture = PulseSystemAudioCapture::create(folder.path(), AudioQuality::voice, Route::outputMonitor);
    ASSERT_TRUE(capture.has_value());
    ASSERT_TRUE((*capture)->start().has_value());
    ASSERT_TRUE(soundServer().pactl({u"set-default-sink"_s, u"tsink2"_s}));
    ASSERT_TRUE(waitForTrack(**capture, 0.5));

    // When speech plays on the former default output only
    auto player = soundServer().play(speech, u"tsink"_s);
    playToTheEnd(*player);
    ASSERT_TRUE(waitForTrack(**capture, 0.5));
    (*capture)->stop();

    // Then none of it is in the track
    const auto track = TrackFile::read(folder.filePath(u"system.caf"_s));
    ASSERT_TRUE(track.has_value());
    EXPECT_EQ(track->rms(), 0.0);
}

} // namespace
} // namespace tessaro
