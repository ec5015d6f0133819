#include "speakers/internal/AcousticSpeakerDiarizer.h"

#include "DiarizationErrorRate.h"
#include "transcription/testing/SpeechFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

constexpr double kRate = 16000;

/// Samples that give `frames` feature frames at 16 kHz, a 300 Hz tone whose frames sit at
/// about `decibels`.
std::vector<float> tone(int frames, double decibels)
{
    const double amplitude = std::pow(10.0, decibels / 20) * std::numbers::sqrt2;
    std::vector<float> samples(size_t((frames - 1) * 160 + 400));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = float(amplitude * std::sin(2 * std::numbers::pi * 300 * double(i) / kRate));
    return samples;
}

MFCCExtractor featuresOf(const std::vector<float>& samples)
{
    MFCCExtractor features(kRate);
    features.append(samples);
    return features;
}

std::vector<AcousticSpeakerDiarizer::SpeechWindow> windowsOf(const MFCCExtractor& features,
                                                             std::optional<std::vector<TimeRange>> segments = std::nullopt,
                                                             std::optional<SilenceTimeMap> timeMap = std::nullopt)
{
    auto windows = AcousticSpeakerDiarizer().speechWindows(features, segments, timeMap, {});
    EXPECT_TRUE(windows.has_value());
    return windows.value_or(std::vector<AcousticSpeakerDiarizer::SpeechWindow>{});
}

std::vector<int> startsOf(const std::vector<AcousticSpeakerDiarizer::SpeechWindow>& windows)
{
    std::vector<int> starts;
    for (const auto& window : windows)
        starts.push_back(window.firstFrame);
    return starts;
}

struct FrameCountCase {
    std::string name;
    int frames;
    std::vector<int> starts;
    int lastEnd;
};

class AcousticSpeakerDiarizer_Windows : public ::testing::TestWithParam<FrameCountCase> {};

TEST_P(AcousticSpeakerDiarizer_Windows, CoverHalfAWindowAtLeast)
{
    const auto windows = windowsOf(featuresOf(tone(GetParam().frames, -20)));
    EXPECT_EQ(startsOf(windows), GetParam().starts);
    if (!windows.empty()) {
        EXPECT_EQ(windows.back().endFrame, GetParam().lastEnd);
        EXPECT_EQ(windows.back().embedding.size(), 24u);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AcousticSpeakerDiarizer_Windows,
                         ::testing::Values(FrameCountCase{"seventy_four_frames_no_window", 74, {}, 0},
                                           FrameCountCase{"eighty_frames_one_short_window", 80, {0}, 80},
                                           FrameCountCase{"two_hundred_frames_three_windows", 200, {0, 50, 100}, 200}),
                         [](const auto& info) { return info.param.name; });

TEST(AcousticSpeakerDiarizer_Windows, QuietRecordingHasNoVoicedFrames)
{
    // Given every frame near −100 dB: the threshold stops at the −60 dB floor
    const MFCCExtractor features = featuresOf(tone(300, -100));
    // When / Then
    EXPECT_TRUE(windowsOf(features).empty());
    EXPECT_EQ(AcousticSpeakerDiarizer().analyze(features, std::nullopt, {}), SpeakerDiarizationResult::empty());
}

TEST(AcousticSpeakerDiarizer_Windows, TimeMapMovesMidpointsToTheOriginalTimeline)
{
    // Given 20 s of tone, a wide speech segment and a map whose second stretch starts at 10 s of
    // the file and 25 s of the original
    const MFCCExtractor features = featuresOf(tone(2000, -20));
    SilenceTimeMap map;
    map.entries = {{0, 0, 10}, {10, 25, 5}};
    // When
    const auto windows = windowsOf(features, std::vector<TimeRange>{{0, 100}}, map);
    // Then a window at 11.7575 s of the file sits at 26.7575 s; one past the map moves with its last stretch
    const auto at = [&](int frame) {
        return std::find_if(windows.begin(), windows.end(), [&](const auto& w) { return w.firstFrame == frame; });
    };
    ASSERT_NE(at(1100), windows.end());
    EXPECT_NEAR(at(1100)->midpoint, 26.7575, 1e-9);
    ASSERT_NE(at(1550), windows.end());
    EXPECT_NEAR(at(1550)->midpoint, 31.2575, 1e-9);
    // Without segments the map is ignored.
    EXPECT_NEAR(windowsOf(features, std::nullopt, map)[0].midpoint, 0.7575, 1e-9);
}

struct SegmentCase {
    std::string name;
    double segmentEnd;
    bool kept;
};

class AcousticSpeakerDiarizer_Segments : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(AcousticSpeakerDiarizer_Segments, KeepWindowsNearSpeech)
{
    // Given the window starting at frame 450 (midpoint 5.2575 s)
    const MFCCExtractor features = featuresOf(tone(1000, -20));
    // When
    const auto windows = windowsOf(features, std::vector<TimeRange>{{0, GetParam().segmentEnd}});
    // Then
    const std::vector<int> starts = startsOf(windows);
    EXPECT_EQ(std::find(starts.begin(), starts.end(), 450) != starts.end(), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Cases, AcousticSpeakerDiarizer_Segments,
                         ::testing::Values(SegmentCase{"two_tenths_after_the_segment_kept", 5.0575, true},
                                           SegmentCase{"three_tenths_after_the_segment_dropped", 4.9575, false}),
                         [](const auto& info) { return info.param.name; });

TEST(AcousticSpeakerDiarizer_Windows, EmptySegmentListAddsNoFilter)
{
    const MFCCExtractor features = featuresOf(tone(200, -20));
    EXPECT_EQ(startsOf(windowsOf(features, std::vector<TimeRange>{})), (std::vector<int>{0, 50, 100}));
}

TEST(AcousticSpeakerDiarizer_Voiceprint, TwentyWindowsAreTenSecondsOfSpeech)
{
    auto voiceprint = AcousticSpeakerDiarizer().voiceprint(featuresOf(tone(1050, -20)), {});
    ASSERT_TRUE(voiceprint.has_value());
    ASSERT_TRUE(voiceprint->embedding.has_value());
    EXPECT_EQ(voiceprint->speechSeconds, 10.0);
    EXPECT_EQ(voiceprint->embedding->vector.size(), 11u);
    EXPECT_EQ(voiceprint->embedding->kind, SpeakerEmbeddingKind::acoustic(1));
}

class AcousticSpeakerDiarizer_Files : public ::testing::Test {
protected:
    testing::SpeechFixtures fixtures;
};

TEST_F(AcousticSpeakerDiarizer_Files, MissingOrSilentFiles)
{
    // Given
    const QString silent = fixtures.silence(3.0);
    ASSERT_FALSE(silent.isEmpty());
    // When
    const auto missing = AcousticSpeakerDiarizer().diarize(fixtures.folder() + u"/none.m4a"_s, std::nullopt, {});
    const auto quiet = AcousticSpeakerDiarizer().diarize(silent, std::nullopt, {});
    // Then
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().code, SpeakerDiarizationError::Code::audioUnreadable);
    EXPECT_TRUE(missing.error().errorDescription().startsWith(u"Could not read the recorded audio: "_s));
    EXPECT_FALSE(missing.error().message.isEmpty());
    ASSERT_TRUE(quiet.has_value());
    EXPECT_EQ(*quiet, SpeakerDiarizationResult::empty());
}

TEST_F(AcousticSpeakerDiarizer_Files, ReadsAtTheFileRateAndAveragesChannels)
{
    // Given speech as a 48 kHz mono file and as a stereo file with the same voice in both channels
    const QString wav = fixtures.spoken(u"Please send the minutes to everyone before Friday."_s);
    const QString high = fixtures.converted(wav, u"wav"_s, 48000);
    const QString stereo = fixtures.folder() + u"/stereo.wav"_s;
    ASSERT_TRUE(testing::SpeechFixtures::run(u"sox"_s, {high, u"-c"_s, u"2"_s, stereo}));
    // When
    const auto mono = AcousticSpeakerDiarizer::readFeatures(high, {});
    const auto both = AcousticSpeakerDiarizer::readFeatures(stereo, {});
    // Then
    ASSERT_TRUE(mono.has_value());
    ASSERT_TRUE(both.has_value());
    EXPECT_EQ(mono->sampleRate(), 48000.0);
    EXPECT_EQ(mono->frameLength(), 1200);
    ASSERT_EQ(both->frameCount(), mono->frameCount());
    for (size_t f = 0; f < mono->frameCount(); ++f)
        ASSERT_NEAR(both->decibels()[f], mono->decibels()[f], 0.01) << f;
}

TEST_F(AcousticSpeakerDiarizer_Files, StopsWhenAsked)
{
    const QString wav = fixtures.spoken(u"One two three four five six seven."_s);
    std::stop_source source;
    source.request_stop();
    const auto result = AcousticSpeakerDiarizer().diarize(wav, std::nullopt, source.get_token());
    ASSERT_FALSE(result.has_value());
    EXPECT_TRUE(result.error().isCancellation());
}

} // namespace
} // namespace tessaro
