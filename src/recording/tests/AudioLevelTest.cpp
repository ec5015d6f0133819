#include "recording/AudioLevel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tessaro {
namespace {

struct RmsCase {
    std::string name;
    double rms;
    float level;
};

class AudioLevel_LevelForRms : public ::testing::TestWithParam<RmsCase> {};

TEST_P(AudioLevel_LevelForRms, MapsDecibelsLinearly)
{
    EXPECT_NEAR(levelForRms(GetParam().rms), GetParam().level, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioLevel_LevelForRms,
                         ::testing::Values(RmsCase{"silence", 0.0, 0.0f},
                                           RmsCase{"negative", -0.5, 0.0f},
                                           RmsCase{"below_minus_60_dBFS", 0.0005, 0.0f},
                                           RmsCase{"minus_60_dBFS", 0.001, 0.0f},
                                           RmsCase{"minus_20_dBFS", 0.1, 2.0f / 3.0f},
                                           RmsCase{"minus_6_dBFS_is_a_tenth_less", std::pow(10.0, -6.0 / 20.0), 0.9f},
                                           RmsCase{"full_scale", 1.0, 1.0f},
                                           RmsCase{"above_full_scale", 2.0, 1.0f}),
                         [](const auto& info) { return info.param.name; });

TEST(AudioLevel_NormalizedLevel, MeasuresFloatAndIntegerBuffers)
{
    // Given a silent buffer, a buffer at RMS 0.1 and no samples
    const std::vector<float> silent(480, 0.0f);
    std::vector<float> tenth(480);
    std::vector<int16_t> tenthInteger(480);
    for (size_t i = 0; i < tenth.size(); ++i) {
        tenth[i] = i % 2 ? 0.1f : -0.1f;
        tenthInteger[i] = int16_t(i % 2 ? 3277 : -3277);
    }

    // Then / When
    EXPECT_EQ(normalizedLevel(std::span<const float>(silent)), 0.0f);
    EXPECT_NEAR(*normalizedLevel(std::span<const float>(tenth)), 2.0f / 3.0f, 1e-4);
    EXPECT_NEAR(*normalizedLevel(std::span<const int16_t>(tenthInteger)), 2.0f / 3.0f, 1e-3);
    EXPECT_FALSE(normalizedLevel(std::span<const float>()).has_value());
    EXPECT_FALSE(normalizedLevel(std::span<const int16_t>()).has_value());
}

struct GainCase {
    std::string name;
    double setting;
    float gain;
};

class AudioLevel_EffectiveMicGain : public ::testing::TestWithParam<GainCase> {};

TEST_P(AudioLevel_EffectiveMicGain, ClampsTheSetting)
{
    EXPECT_FLOAT_EQ(effectiveMicGain(GetParam().setting), GetParam().gain);
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioLevel_EffectiveMicGain,
                         ::testing::Values(GainCase{"below_range", 0.1, 0.25f}, GainCase{"above_range", 3.0, 2.0f},
                                           GainCase{"zero", 0.0, 1.0f}, GainCase{"negative", -1.0, 1.0f},
                                           GainCase{"inside_range", 1.5, 1.5f}),
                         [](const auto& info) { return info.param.name; });

struct ApplyGainCase {
    std::string name;
    float gain;
    float sample;
    float result;
};

class AudioLevel_ApplyGain : public ::testing::TestWithParam<ApplyGainCase> {};

TEST_P(AudioLevel_ApplyGain, ScalesAndClips)
{
    std::vector<float> samples{GetParam().sample, -GetParam().sample};
    applyGain(samples, GetParam().gain);
    EXPECT_FLOAT_EQ(samples[0], GetParam().result);
    EXPECT_FLOAT_EQ(samples[1], -GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioLevel_ApplyGain,
                         ::testing::Values(ApplyGainCase{"double_clips_to_full_scale", 2.0f, 0.75f, 1.0f},
                                           ApplyGainCase{"double", 2.0f, 0.25f, 0.5f},
                                           ApplyGainCase{"near_unity_changes_nothing", 1.005f, 0.5f, 0.5f},
                                           ApplyGainCase{"quarter", 0.25f, 0.8f, 0.2f}),
                         [](const auto& info) { return info.param.name; });

struct MeterCase {
    std::string name;
    float level;
    float gain;
    float shown;
};

class AudioLevel_MeterLevel : public ::testing::TestWithParam<MeterCase> {};

TEST_P(AudioLevel_MeterLevel, ShiftsByTheGainInDecibels)
{
    EXPECT_NEAR(meterLevel(GetParam().level, GetParam().gain), GetParam().shown, 2e-3);
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioLevel_MeterLevel,
                         ::testing::Values(MeterCase{"double_adds_6_dB", 0.5f, 2.0f, 0.6003f},
                                           MeterCase{"quarter_takes_12_dB", 0.5f, 0.25f, 0.2993f},
                                           MeterCase{"silence_stays_silent", 0.0f, 2.0f, 0.0f},
                                           MeterCase{"clamped_at_full_scale", 0.98f, 2.0f, 1.0f},
                                           MeterCase{"clamped_at_zero", 0.1f, 0.25f, 0.0f}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tessaro
