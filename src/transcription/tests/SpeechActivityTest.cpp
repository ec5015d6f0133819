#include "transcription/SpeechActivity.h"

#include "transcription/testing/SpeechFixtures.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sndfile.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

struct RangesCase {
    const char* name;
    std::vector<double> levels;
    double duration;
    std::vector<TimeRange> expected;
};

class VoicedRangesTest : public ::testing::TestWithParam<RangesCase> {};

TEST_P(VoicedRangesTest, VoicedRanges_Case)
{
    const RangesCase& c = GetParam();
    EXPECT_EQ(SpeechActivity::voicedRanges(c.levels, 0.5, c.duration), c.expected);
}

// Ten quiet blocks at `floor` fix the 10th percentile; `loud` blocks follow.
std::vector<double> withFloor(double floor, std::vector<double> blocks)
{
    std::vector<double> levels(10, floor);
    levels.insert(levels.end(), blocks.begin(), blocks.end());
    return levels;
}

INSTANTIATE_TEST_SUITE_P(
    Table, VoicedRangesTest,
    ::testing::Values(
        RangesCase{"NoLevels", {}, 0, {}},
        RangesCase{"DigitalSilence", std::vector<double>(8, -180), 4, {}},
        RangesCase{"GapOfOneSecondJoins", {-20, -90, -90, -20, -90, -90, -90, -90, -90, -90}, 5, {{0, 2.0}}},
        RangesCase{"GapOfOneAndAHalfSplits", {-20, -90, -90, -90, -20, -90, -90, -90, -90, -90}, 5, {{0, 0.5}, {2.0, 2.5}}},
        RangesCase{"NoisyTrackUsesFixedThreshold", withFloor(-30, {-10, -60, -60, -60, -60}), 7.5, {{0, 5.5}}},
        RangesCase{"QuietRoomThresholdIsMinus50", withFloor(-70, {-52, -49}), 6, {{5.5, 6.0}}},
        RangesCase{"FloorMinus55ThresholdIsMinus43", withFloor(-55, {-45, -42}), 6, {{5.5, 6.0}}},
        RangesCase{"LastBlockCutAtDuration", {-90, -90, -90, -90, -90, -90, -90, -90, -90, -90, -20}, 5.2, {{5.0, 5.2}}},
        RangesCase{"ShorterThanOneBlock", {-20}, 0.3, {{0, 0.3}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BlockLevelsTest, LevelOf_FullScaleSineAndSilence)
{
    std::vector<float> square(800, 0.5f);
    for (std::size_t i = 0; i < square.size(); i += 2)
        square[i] = -0.5f;
    EXPECT_NEAR(BlockLevels::levelOf(square), -6.0206, 1e-3);
    EXPECT_EQ(BlockLevels::levelOf(std::vector<float>(10, 0.0f)), BlockLevels::kSilentLevel);
    EXPECT_EQ(BlockLevels::levelOf({}), BlockLevels::kSilentLevel);
}

class SpeechActivityFileTest : public ::testing::Test {
protected:
    testing::SpeechFixtures fixtures;
};

TEST_F(SpeechActivityFileTest, Measure_DigitalSilenceHasNoVoiceAndItsDuration)
{
    // Given
    const QString silence = fixtures.silence(3.0);
    ASSERT_FALSE(silence.isEmpty());
    // When
    const auto activity = SpeechActivity::measure(silence, {});
    // Then
    ASSERT_TRUE(activity.has_value()) << activity.error().toStdString();
    EXPECT_NEAR(activity->duration, 3.0, 0.01);
    EXPECT_TRUE(activity->voiced.empty());
}

TEST_F(SpeechActivityFileTest, Measure_SpeechBetweenSilencesIsFoundWhereItIs)
{
    // Given: 4 s of silence, speech, 4 s of silence, as a 48 kHz CAF like the recorder's
    const QString speech = fixtures.spoken(u"The quarterly budget review starts on Monday morning."_s);
    ASSERT_FALSE(speech.isEmpty());
    const QString joined = fixtures.converted(fixtures.joinedWithSilence({speech}, 4.0), u"caf"_s, 48000);
    ASSERT_FALSE(joined.isEmpty());
    const double speechSeconds = double(testing::readWavSamples(speech).size()) / 16000;
    // When
    const auto activity = SpeechActivity::measure(joined, {});
    // Then
    ASSERT_TRUE(activity.has_value()) << activity.error().toStdString();
    EXPECT_NEAR(activity->duration, 8.0 + speechSeconds, 0.05);
    ASSERT_FALSE(activity->voiced.empty());
    EXPECT_GE(activity->voiced.front().start, 3.5);
    EXPECT_LE(activity->voiced.back().end, 4.5 + speechSeconds);
    for (std::size_t i = 1; i < activity->voiced.size(); ++i)
        EXPECT_GT(activity->voiced[i].start - activity->voiced[i - 1].end, 1.0);
}

TEST_F(SpeechActivityFileTest, Measure_EmptyFileHasNoDuration)
{
    // Given: a WAV with a header and no frames
    const QString empty = fixtures.folder() + u"/empty.wav"_s;
    SF_INFO info{};
    info.samplerate = 16000;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(QFile::encodeName(empty).constData(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr);
    sf_close(file);
    // When
    const auto activity = SpeechActivity::measure(empty, {});
    // Then
    ASSERT_TRUE(activity.has_value()) << activity.error().toStdString();
    EXPECT_EQ(activity->duration, 0);
    EXPECT_TRUE(activity->voiced.empty());
}

TEST_F(SpeechActivityFileTest, Measure_FailsForUnreadableFileAndWhenStopped)
{
    // Given
    const QString text = fixtures.folder() + u"/notes.caf"_s;
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not audio at all");
    file.close();
    std::stop_source stopped;
    stopped.request_stop();
    // When / Then
    EXPECT_FALSE(SpeechActivity::measure(text, {}).has_value());
    EXPECT_FALSE(SpeechActivity::measure(fixtures.folder() + u"/missing.caf"_s, {}).has_value());
    EXPECT_FALSE(SpeechActivity::measure(fixtures.silence(2.0), stopped.get_token()).has_value());
}

} // namespace
} // namespace tessaro
