#include "recording/internal/PulseSystemAudioCapture.h"

#include "PulseTestServer.h"
#include "TrackFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sndfile.h>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

using testing::PulseTestServer;
using testing::TrackFile;
using testing::waitUntil;

TEST(PulseSystemAudioCapture_Record, HoldsWhatAnotherApplicationPlays)
{
    auto server = PulseTestServer::start(PulseTestServer::Inputs::none);
    if (!server)
        GTEST_SKIP() << "The sound server cannot run here: " << server.error().toStdString();
    const QString speech = PulseTestServer::speechWav();
    ASSERT_FALSE(speech.isEmpty()) << "espeak-ng and sox make the test speech";

    // Given a running system-audio capture in voice quality
    QTemporaryDir folder;
    auto capture = PulseSystemAudioCapture::create(folder.path(), AudioQuality::voice);
    ASSERT_TRUE(capture.has_value());
    ASSERT_TRUE((*capture)->start().has_value());

    // When another process plays speech on the default output until it ends
    auto player = (*server)->play(speech, u"tsink"_s);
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

TEST(PulseSystemAudioCapture_Record, QuietOutputGivesSilenceAlongTheClock)
{
    auto server = PulseTestServer::start(PulseTestServer::Inputs::none);
    if (!server)
        GTEST_SKIP() << "The sound server cannot run here: " << server.error().toStdString();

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

} // namespace
} // namespace tessaro
