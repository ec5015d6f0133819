#include "recording/internal/PulseMicrophoneCapture.h"

#include "recording/testing/PulseTestServer.h"
#include "recording/testing/SoundServerTest.h"
#include "recording/testing/TrackFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sndfile.h>

#include <mutex>
#include <optional>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

using testing::PulseTestServer;
using testing::TrackFile;
using testing::waitUntil;

// Louder than the null sink's digital silence, far below speech.
constexpr double silenceRms = 0.001;

class PulseMicrophoneCaptureTest : public testing::SoundServerTest {
protected:
    std::unique_ptr<PulseMicrophoneCapture> makeCapture(const QString& preferred = {})
    {
        auto capture = PulseMicrophoneCapture::create(m_folder.path(), AudioQuality::voice, preferred);
        EXPECT_TRUE(capture.has_value());
        if (!capture)
            return nullptr;
        (*capture)->setCallbacks({.onLevel = {}, .onWrite = {}, .onFailure = [this](const CaptureError& error) {
                                      std::lock_guard lock(m_mutex);
                                      m_failure = error;
                                  }});
        return std::move(*capture);
    }

    std::optional<CaptureError> failure()
    {
        std::lock_guard lock(m_mutex);
        return m_failure;
    }

    QTemporaryDir m_folder;
    std::mutex m_mutex;
    std::optional<CaptureError> m_failure;
};

TEST_F(PulseMicrophoneCaptureTest, PulseMicrophoneCapture_Record_WritesVoiceQualityTrack)
{
    if (!startSoundServer(PulseTestServer::Inputs::microphone))
        return;
    const QString speech = PulseTestServer::speechWav();
    ASSERT_FALSE(speech.isEmpty()) << "espeak-ng and sox make the test speech";

    // Given a capture of the default input, fed with speech
    auto capture = makeCapture();
    ASSERT_TRUE(capture);
    ASSERT_TRUE(capture->start().has_value());
    auto player = soundServer().play(speech, u"micsink"_s);

    // When two seconds of audio were written
    ASSERT_TRUE(waitUntil([&] { return capture->writtenFrames() >= 32000; }));
    player->waitForFinished(30000);
    const double duration = capture->stop();

    // Then mic.caf is mono 16-bit little-endian PCM CAF at 16 kHz, as long as reported, and holds the speech
    const auto track = TrackFile::read(m_folder.filePath(u"mic.caf"_s));
    ASSERT_TRUE(track.has_value());
    EXPECT_EQ(track->format, SF_FORMAT_CAF | SF_FORMAT_PCM_16 | SF_ENDIAN_LITTLE);
    EXPECT_EQ(track->channels, 1);
    EXPECT_EQ(track->sampleRate, 16000);
    EXPECT_GE(track->samples.size(), 32000u);
    EXPECT_DOUBLE_EQ(duration, double(track->samples.size()) / 16000.0);
    EXPECT_GT(track->rms(), silenceRms);
    EXPECT_FALSE(failure().has_value());
}

TEST_F(PulseMicrophoneCaptureTest, PulseMicrophoneCapture_Start_UnknownPreferredDeviceFallsBackToDefault)
{
    if (!startSoundServer(PulseTestServer::Inputs::microphone))
        return;

    // Given a preferred device that does not exist
    auto capture = makeCapture(u"unplugged-usb-mic"_s);
    ASSERT_TRUE(capture);

    // When it starts
    const auto started = capture->start();

    // Then it records the default input
    ASSERT_TRUE(started.has_value()) << started.error().message().toStdString();
    EXPECT_TRUE(waitUntil([&] { return capture->writtenFrames() > 0; }));
}

TEST_F(PulseMicrophoneCaptureTest, PulseMicrophoneCapture_Start_NoInputDevice)
{
    if (!startSoundServer(PulseTestServer::Inputs::none))
        return;

    // Given a server whose only source is the monitor of an output
    auto capture = makeCapture();
    ASSERT_TRUE(capture);

    // When it starts
    const auto started = capture->start();

    // Then it fails with "no input device" and the file holds no audio
    ASSERT_FALSE(started.has_value());
    EXPECT_EQ(started.error(), CaptureError::stream(u"no input device"_s));
    EXPECT_EQ(capture->stop(), 0.0);
    const auto track = TrackFile::read(m_folder.filePath(u"mic.caf"_s));
    ASSERT_TRUE(track.has_value());
    EXPECT_TRUE(track->samples.empty());
}

TEST_F(PulseMicrophoneCaptureTest, PulseMicrophoneCapture_DeviceRemoved_ReportsAndKeepsAudio)
{
    if (!startSoundServer(PulseTestServer::Inputs::microphone))
        return;

    // Given a recording that wrote some audio
    auto capture = makeCapture();
    ASSERT_TRUE(capture);
    ASSERT_TRUE(capture->start().has_value());
    ASSERT_TRUE(waitUntil([&] { return capture->writtenFrames() >= 8000; }));

    // When its only input goes away
    ASSERT_TRUE(soundServer().pactl({u"unload-module"_s, u"module-remap-source"_s}));

    // Then the failure is reported and what was written stays readable, followed by the time up
    // to the stop, as silence
    ASSERT_TRUE(waitUntil([&] { return failure().has_value(); }));
    EXPECT_EQ(*failure(), CaptureError::stream(u"input device disconnected"_s));
    const qint64 written = capture->writtenFrames();
    const double duration = capture->stop();
    const auto track = TrackFile::read(m_folder.filePath(u"mic.caf"_s));
    ASSERT_TRUE(track.has_value());
    EXPECT_GE(qint64(track->samples.size()), written);
    EXPECT_DOUBLE_EQ(duration, double(track->samples.size()) / 16000.0);
    EXPECT_GE(written, 8000);
}

} // namespace
} // namespace tessaro
