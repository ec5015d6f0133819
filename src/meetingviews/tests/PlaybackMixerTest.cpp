#include "meetingviews/internal/PlaybackMixer.h"

#include "meetingviews/tests/TestTracks.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

constexpr int rate = 8000;

QAudioFormat floatFormat()
{
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Float);
    return format;
}

class PlaybackMixerTest : public ::testing::Test {
protected:
    // A track holding `value` throughout, `seconds` long.
    QString level(const QString& name, double value, double seconds)
    {
        return testing::writeTrack(folder.filePath(name), rate, int(seconds * rate), [value](int) { return value; });
    }

    int add(const QString& path)
    {
        auto reader = TrackReader::open(path, rate);
        EXPECT_TRUE(reader.has_value());
        return mixer.addNode(std::move(*reader), rate);
    }

    std::vector<float> pull(std::size_t samples)
    {
        std::vector<float> out(samples);
        const qint64 read = mixer.read(reinterpret_cast<char*>(out.data()), qint64(samples * sizeof(float)));
        EXPECT_EQ(read, qint64(samples * sizeof(float)));
        return out;
    }

    QTemporaryDir folder;
    PlaybackMixer mixer{floatFormat()};
};

TEST_F(PlaybackMixerTest, Read_TwoPlayingNodes_SumsThemUntilTheShorterEnds)
{
    // Given
    const int mic = add(level(u"mic.wav"_s, 0.25, 1));
    const int system = add(level(u"system.wav"_s, 0.5, 2));
    mixer.scheduleSegment(mic, 0, rate);
    mixer.scheduleSegment(system, 0, 2 * rate);
    mixer.playNode(mic);
    mixer.playNode(system);

    // When
    const std::vector<float> mixed = pull(3 * rate);

    // Then
    EXPECT_NEAR(mixed[10], 0.75f, 1e-3);
    EXPECT_NEAR(mixed[rate - 1], 0.75f, 1e-3);
    EXPECT_NEAR(mixed[rate + 10], 0.5f, 1e-3);
    EXPECT_NEAR(mixed[2 * rate + 10], 0.0f, 1e-6);
}

TEST_F(PlaybackMixerTest, Read_PausedOrStoppedNode_IsSilentAndResumesWhereItWas)
{
    // Given: a ramp, so that each sample tells where the node stands
    const int node = add(testing::writeTrack(folder.filePath(u"ramp.wav"_s), rate, rate,
                                             [](int i) { return double(i) / 32767.0; }));
    mixer.scheduleSegment(node, 0, rate);
    mixer.playNode(node);
    pull(100);

    // When
    mixer.pauseNode(node);
    const std::vector<float> paused = pull(50);
    mixer.playNode(node);
    const std::vector<float> resumed = pull(1);
    mixer.stopNode(node);
    mixer.playNode(node);
    const std::vector<float> stopped = pull(10);

    // Then
    EXPECT_EQ(paused, std::vector<float>(50, 0.0f));
    EXPECT_NEAR(resumed[0] * 32768.0f, 100.0f, 0.5f);
    EXPECT_EQ(stopped, std::vector<float>(10, 0.0f));
}

TEST_F(PlaybackMixerTest, ScheduleSegment_FromAFrame_StartsThereAndPlaysItsCount)
{
    // Given
    const int node = add(testing::writeTrack(folder.filePath(u"ramp.wav"_s), rate, 2 * rate,
                                             [](int i) { return double(i) / 32767.0; }));

    // When
    mixer.scheduleSegment(node, 12000, 100);
    mixer.playNode(node);
    const std::vector<float> out = pull(200);

    // Then
    EXPECT_NEAR(out[0] * 32768.0f, 12000.0f, 0.5f);
    EXPECT_NEAR(out[99] * 32768.0f, 12099.0f, 0.5f);
    EXPECT_EQ(out[100], 0.0f);
}

TEST(TrackReaderSeek, Seek_BackAndForth_NextReadBeginsAtTheTime)
{
    // Given
    QTemporaryDir folder;
    const QString path = testing::writeTrack(folder.filePath(u"ramp.wav"_s), rate, 3 * rate,
                                             [](int i) { return double(i) / 32767.0; });
    auto reader = TrackReader::open(path, std::nullopt);
    ASSERT_TRUE(reader.has_value());
    ASSERT_TRUE(reader->statedDuration().has_value());
    EXPECT_NEAR(*reader->statedDuration(), 3.0, 1e-3);
    std::vector<float> sample(1);

    for (const double seconds : {2.5, 0.25, 1.0, 0.0}) {
        // When
        ASSERT_TRUE(reader->seek(seconds).has_value());
        ASSERT_EQ(reader->read(sample).value_or(0), 1u);

        // Then
        EXPECT_NEAR(sample[0] * 32768.0f, float(seconds * rate), 0.5f) << seconds;
    }

    // And past the end nothing is left to read
    ASSERT_TRUE(reader->seek(5).has_value());
    EXPECT_EQ(reader->read(sample).value_or(1), 0u);
}

} // namespace
} // namespace tessaro
