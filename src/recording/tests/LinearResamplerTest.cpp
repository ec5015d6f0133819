#include "recording/internal/LinearResampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tessaro {
namespace {

std::vector<float> sine(int rate, double frequency, int frames, int offset = 0)
{
    std::vector<float> samples(std::size_t(frames), 0.0f);
    for (int i = 0; i < frames; ++i)
        samples[std::size_t(i)] = float(std::sin(2 * std::numbers::pi * frequency * (i + offset) / rate));
    return samples;
}

TEST(LinearResampler_Process, DoublesTheRateAcrossBufferSeams)
{
    // Given a 24 kHz sine of 440 Hz delivered in 480-frame buffers
    LinearResampler resampler(24000, 48000);
    std::vector<float> output;

    // When a second of it is converted to 48 kHz
    for (int offset = 0; offset < 24000; offset += 480)
        resampler.process(sine(24000, 440, 480, offset), output);

    // Then twice the frames come out, and they follow the same sine at 48 kHz (two frames later:
    // the first output frame stands for the moment before the first input frame)
    ASSERT_NEAR(double(output.size()), 48000.0, 1.0);
    const auto expected = sine(48000, 440, int(output.size()), -2);
    double worst = 0;
    for (std::size_t i = 2; i < output.size(); ++i)
        worst = std::max(worst, double(std::abs(output[i] - expected[i])));
    EXPECT_LT(worst, 0.01);
}

TEST(LinearResampler_Process, SameRateKeepsTheSamples)
{
    // Given a resampler from 16 kHz to 16 kHz
    LinearResampler resampler(16000, 16000);
    std::vector<float> output;
    const std::vector<float> input{0.1f, 0.2f, 0.3f, 0.4f};

    // When two buffers pass through
    resampler.process(input, output);
    resampler.process(input, output);

    // Then every frame comes out once, one frame late
    const std::vector<float> expected{0.1f, 0.1f, 0.2f, 0.3f, 0.4f, 0.1f, 0.2f, 0.3f};
    ASSERT_EQ(output.size(), expected.size());
    for (std::size_t i = 0; i < output.size(); ++i)
        EXPECT_FLOAT_EQ(output[i], expected[i]);
}

} // namespace
} // namespace tessaro
