#include "recording/internal/TrackMixer.h"

#include "FileSizeLimit.h"
#include "recording/testing/TrackFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

using namespace std::chrono_literals;
using Clock = TrackMixer::Clock;
using testing::TrackFile;

const Clock::time_point t0 = Clock::time_point() + 1000s;

quint64 nanosAt(Clock::time_point at)
{
    return quint64(std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count());
}

/// Root mean square of samples [from, to) of a track.
double rmsOf(const TrackFile& track, std::size_t from, std::size_t to)
{
    TrackFile part;
    part.samples.assign(track.samples.begin() + std::ptrdiff_t(from), track.samples.begin() + std::ptrdiff_t(to));
    return part.rms();
}

std::vector<float> tone(int frames, float amplitude = 0.5f)
{
    std::vector<float> samples(std::size_t(frames), 0.0f);
    for (int i = 0; i < frames; ++i)
        samples[std::size_t(i)] = amplitude * float(std::sin(2 * std::numbers::pi * 440.0 * i / 48000.0));
    return samples;
}

/// A mixer over a real track file, driven by a clock the test moves, recording each write.
class TrackMixerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
    }

    TrackMixer& makeMixer(int sampleRate, Clock::duration delay = 0s)
    {
        auto writer = CafTrackWriter::create(path(), sampleRate);
        EXPECT_TRUE(writer.has_value());
        m_mixer.emplace(std::move(*writer), delay);
        m_mixer->setCallbacks({.onLevel = {},
                               .onWrite = [this](std::span<const float> samples) { m_writes.push_back(samples.size()); },
                               .onFailure = [this](const CaptureError& error) { m_failures.push_back(error); }});
        return *m_mixer;
    }

    QString path() const { return m_folder.filePath(u"system.caf"_s); }

    QTemporaryDir m_folder;
    std::optional<TrackMixer> m_mixer;
    std::vector<std::size_t> m_writes;
    std::vector<CaptureError> m_failures;
};

TEST_F(TrackMixerTest, WriteFailure_EndsTheTrackOnceAndKeepsWhatWasWritten)
{
    // Given a 16 kHz mix that wrote two seconds of a stream
    auto& mixer = makeMixer(16000);
    mixer.start(t0);
    const auto source = mixer.addSource();
    mixer.deliver(source, tone(32000), nanosAt(t0 + 2s));
    mixer.mix(t0 + 2s);
    ASSERT_EQ(mixer.writtenFrames(), 32000);
    double duration = 0;
    {
        // When the volume fills up (the file may grow by about half a second) and the stream goes on
        testing::FileSizeLimit limit(80'000);
        ASSERT_TRUE(limit.applied());
        for (int second = 3; second <= 6; ++second) {
            mixer.deliver(source, tone(16000), nanosAt(t0 + std::chrono::seconds(second)));
            mixer.mix(t0 + std::chrono::seconds(second));
        }
        duration = mixer.finish(t0 + 6s);
    }

    // Then the failure was reported once, as out of space, and nothing more was written
    ASSERT_EQ(m_failures.size(), 1u);
    EXPECT_EQ(m_failures.front(), CaptureError::of(CaptureError::Code::noDiskSpace));
    EXPECT_TRUE(mixer.writeFailed());
    EXPECT_EQ(mixer.writtenFrames(), 32000);
    EXPECT_DOUBLE_EQ(duration, 2.0);

    // And the file holds every frame counted as written
    const auto track = TrackFile::read(path());
    ASSERT_TRUE(track.has_value());
    EXPECT_GE(track->samples.size(), 32000u);
    EXPECT_GT(rmsOf(*track, 0, 32000), 0.3);
}

TEST_F(TrackMixerTest, Padding_AGapOfThreeSecondsIsSilenceInChunksOfASecond)
{
    // Given a 48 kHz mix that started at t0 and got nothing since
    auto& mixer = makeMixer(48000);
    mixer.start(t0);

    // When the clock reaches three seconds
    mixer.mix(t0 + 3s);

    // Then three seconds of silence were written, no chunk above one second
    EXPECT_EQ(mixer.writtenFrames(), 144000);
    ASSERT_FALSE(m_writes.empty());
    for (const std::size_t chunk : m_writes)
        EXPECT_LE(chunk, 48000u);
}

TEST_F(TrackMixerTest, Padding_DeliveredAudioFollowsTheFilledGap)
{
    // Given a mix where nothing came for three seconds
    auto& mixer = makeMixer(48000);
    mixer.start(t0);
    const auto source = mixer.addSource();

    // When a stream delivers a tenth of a second and the clock reaches 3.1 s
    mixer.deliver(source, tone(4800), nanosAt(t0 + 3100ms));
    mixer.mix(t0 + 3100ms);
    mixer.finish(t0 + 3100ms);

    // Then the file is 3.1 s long, silence then the tone
    const auto track = TrackFile::read(path());
    ASSERT_TRUE(track.has_value());
    ASSERT_EQ(track->samples.size(), 148800u);
    EXPECT_EQ(rmsOf(*track, 0, 144000), 0.0);
    EXPECT_GT(rmsOf(*track, 144000, track->samples.size()), 0.3);
}

TEST_F(TrackMixerTest, Padding_NothingBeforeStart)
{
    // Given a mix that never started
    auto& mixer = makeMixer(16000);

    // When it is mixed and finished long after
    mixer.mix(t0 + 5s);
    const double duration = mixer.finish(t0 + 10s);

    // Then nothing was written
    EXPECT_EQ(duration, 0.0);
    EXPECT_TRUE(m_writes.empty());
}

TEST_F(TrackMixerTest, Pause_AddsNoSilenceAndDropsWhatArrives)
{
    // Given a mix that ran two seconds, then paused for ten
    auto& mixer = makeMixer(16000);
    mixer.start(t0);
    const auto source = mixer.addSource();
    mixer.mix(t0 + 2s);
    mixer.setPaused(true, t0 + 2s);
    mixer.deliver(source, tone(16000), nanosAt(t0 + 5s));
    mixer.mix(t0 + 7s);
    mixer.setPaused(false, t0 + 12s);

    // When it is stopped one second after resuming
    const double duration = mixer.finish(t0 + 13s);

    // Then the track is three seconds of silence: the pause and what played in it are left out
    EXPECT_DOUBLE_EQ(duration, 3.0);
    const auto track = TrackFile::read(path());
    ASSERT_TRUE(track.has_value());
    EXPECT_EQ(track->rms(), 0.0);
}

TEST_F(TrackMixerTest, Pause_StopDuringAPausePadsOnlyToItsStart)
{
    // Given a mix paused at four seconds
    auto& mixer = makeMixer(48000);
    mixer.start(t0);
    mixer.setPaused(true, t0 + 4s);

    // When it is stopped at twenty seconds, still paused
    const double duration = mixer.finish(t0 + 20s);

    // Then the track holds the four seconds before the pause
    EXPECT_DOUBLE_EQ(duration, 4.0);
}

TEST_F(TrackMixerTest, Padding_FinalShortfallWithinAQuarterSecondStays)
{
    // Given a mix that wrote one second
    auto& mixer = makeMixer(48000);
    mixer.start(t0);
    mixer.mix(t0 + 1s);
    ASSERT_EQ(mixer.writtenFrames(), 48000);

    // When it is stopped exactly a quarter second later
    const double duration = mixer.finish(t0 + 1250ms);

    // Then that quarter second is not padded
    EXPECT_DOUBLE_EQ(duration, 1.0);
}

TEST_F(TrackMixerTest, Mix_SumsStreamsAndStaysBehindTheClockByItsDelay)
{
    // Given a mix 200 ms behind the clock and two streams each delivering half a second
    auto& mixer = makeMixer(48000, 200ms);
    mixer.start(t0);
    const auto first = mixer.addSource();
    const auto second = mixer.addSource();
    mixer.deliver(first, tone(24000, 0.25f), nanosAt(t0 + 500ms));
    mixer.deliver(second, tone(24000, 0.25f), nanosAt(t0 + 500ms));

    // When the clock is at half a second
    mixer.mix(t0 + 500ms);

    // Then only the 300 ms the delay allows are written, holding both streams added together
    EXPECT_EQ(mixer.writtenFrames(), 14400);
    mixer.endSource(first);
    mixer.endSource(second);
    mixer.finish(t0 + 500ms);
    const auto track = TrackFile::read(path());
    ASSERT_TRUE(track.has_value());
    ASSERT_EQ(track->samples.size(), 24000u);
    EXPECT_NEAR(track->rms(), 0.5 / std::sqrt(2.0), 0.01);
}

TEST_F(TrackMixerTest, Placement_AStreamThatStartsLateStartsWhereItWasCaptured)
{
    // Given a 16 kHz mix 200 ms behind the clock, mixed every 50 ms, where nothing played for
    // the first 900 ms
    auto& mixer = makeMixer(16000, 200ms);
    mixer.start(t0);
    const auto quiet = mixer.addSource();
    mixer.deliver(quiet, std::vector<float>(4800, 0.0f), nanosAt(t0 + 300ms));
    const auto late = mixer.addSource();
    for (auto now = t0; now < t0 + 1000ms; now += 50ms)
        mixer.mix(now);

    // When a stream delivers 0.1 s of sound at 1.0 s and another 0.1 s at 1.1 s
    mixer.deliver(late, tone(1600), nanosAt(t0 + 1000ms));
    for (auto now = t0 + 1000ms; now < t0 + 1100ms; now += 50ms)
        mixer.mix(now);
    mixer.deliver(late, tone(1600), nanosAt(t0 + 1100ms));
    mixer.finish(t0 + 1500ms);

    // Then its first sample is at 0.9 s, where the clock was when it was captured, and the two
    // buffers follow each other without a gap
    const auto track = TrackFile::read(path());
    ASSERT_TRUE(track.has_value());
    ASSERT_EQ(track->samples.size(), 24000u);
    EXPECT_EQ(rmsOf(*track, 0, 14400), 0.0);
    EXPECT_GT(rmsOf(*track, 14400, 17600), 0.3);
    EXPECT_EQ(rmsOf(*track, 17600, 24000), 0.0);
}

TEST_F(TrackMixerTest, Placement_ABufferThatArrivedLateMovesBackToTheStreamsPlace)
{
    // Given a 16 kHz mix 200 ms behind the clock whose stream's first buffer (20 ms) was held
    // up 30 ms on its way
    auto& mixer = makeMixer(16000, 200ms);
    mixer.start(t0);
    const auto source = mixer.addSource();
    mixer.deliver(source, tone(320), nanosAt(t0 + 530ms));

    // When the next buffers arrive on time, every 20 ms
    for (auto now = t0 + 520ms; now <= t0 + 600ms; now += 20ms)
        mixer.deliver(source, tone(320), nanosAt(now));
    mixer.finish(t0 + 600ms);

    // Then the stream begins where the buffers on time show it began: 20 ms before the first of
    // them began, at 0.48 s
    const auto track = TrackFile::read(path());
    ASSERT_TRUE(track.has_value());
    EXPECT_EQ(rmsOf(*track, 0, 7680), 0.0);
    EXPECT_GT(rmsOf(*track, 7680, 8000), 0.3);
}

TEST_F(TrackMixerTest, RateCorrection_AHalfRateStreamFillsTheTrackWithoutGaps)
{
    // Given a stream that claims the track rate but delivers 24,000 frames a second, in 20 ms
    // callbacks, for three seconds, mixed as it goes
    auto& mixer = makeMixer(48000);
    mixer.start(t0);
    const auto source = mixer.addSource();
    for (int callback = 1; callback <= 150; ++callback) {
        const auto now = t0 + callback * 20ms;
        mixer.deliver(source, tone(480), nanosAt(now));
        mixer.mix(now);
    }
    mixer.finish(t0 + 3s);

    // Then after the first second's measurement the stream is read at 24 kHz: the last second
    // of the track is sound throughout, where uncorrected it would be half silence
    const auto track = TrackFile::read(path());
    ASSERT_TRUE(track.has_value());
    ASSERT_GE(track->samples.size(), 144000u - 12000u);
    const std::size_t lastSecond = track->samples.size() - 48000;
    std::size_t quiet = 0;
    for (std::size_t i = lastSecond; i + 480 <= track->samples.size(); i += 480) {
        if (rmsOf(*track, i, i + 480) < 0.01)
            ++quiet;
    }
    EXPECT_LE(quiet, 1u);
}

TEST_F(TrackMixerTest, Backlog_AStreamFasterThanTheClockIsCutToTwoSeconds)
{
    // Given a stream that delivered five seconds of sound at once
    auto& mixer = makeMixer(16000);
    mixer.start(t0);
    const auto source = mixer.addSource();
    mixer.deliver(source, tone(80000), nanosAt(t0 + 100ms));

    // When the clock reaches four seconds
    mixer.mix(t0 + 4s);

    // Then the track keeps the clock's length and the newest two seconds of sound, which came
    // too late for their place and are written at once, then silence
    EXPECT_EQ(mixer.writtenFrames(), 64000);
    mixer.finish(t0 + 4s);
    const auto track = TrackFile::read(path());
    ASSERT_TRUE(track.has_value());
    ASSERT_EQ(track->samples.size(), 64000u);
    EXPECT_GT(rmsOf(*track, 0, 32000), 0.3);
    EXPECT_EQ(rmsOf(*track, 32000, track->samples.size()), 0.0);
}

} // namespace
} // namespace tessaro
