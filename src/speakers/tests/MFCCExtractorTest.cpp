#include "speakers/MFCCExtractor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

namespace tessaro {
namespace {

/// The coefficients of one frame computed the slow way, in double precision: a direct DFT of the
/// windowed, zero-padded frame, the triangular mel filters and the cosine basis.
std::vector<double> referenceCoefficients(std::span<const float> frame, double rate, int fftLength)
{
    const double pi = std::numbers::pi;
    const size_t n = frame.size();
    const int bins = fftLength / 2;
    std::vector<double> power(size_t(bins), 0.0);
    for (int k = 1; k < bins; ++k) {
        double re = 0;
        double im = 0;
        for (size_t t = 0; t < n; ++t) {
            const double x = double(frame[t]) * 0.5 * (1 - std::cos(2 * pi * double(t) / double(n)));
            re += x * std::cos(2 * pi * k * double(t) / fftLength);
            im -= x * std::sin(2 * pi * k * double(t) / fftLength);
        }
        power[size_t(k)] = 4 * (re * re + im * im);
    }
    const auto mel = [](double hz) { return 2595 * std::log10(1 + hz / 700); };
    const double low = 92.68191;
    const double high = mel(std::min(rate / 2, 7600.0));
    std::vector<double> edges(28);
    for (int i = 0; i < 28; ++i)
        edges[size_t(i)] = 700 * (std::pow(10.0, (low + i * (high - low) / 27) / 2595) - 1);
    std::vector<double> logMel(26);
    for (int b = 0; b < 26; ++b) {
        double energy = 0;
        for (int k = 1; k < bins; ++k) {
            const double f = k * rate / fftLength;
            double weight = 0;
            if (edges[size_t(b)] < f && f <= edges[size_t(b + 1)])
                weight = (f - edges[size_t(b)]) / (edges[size_t(b + 1)] - edges[size_t(b)]);
            else if (edges[size_t(b + 1)] < f && f < edges[size_t(b + 2)])
                weight = (edges[size_t(b + 2)] - f) / (edges[size_t(b + 2)] - edges[size_t(b + 1)]);
            energy += weight * power[size_t(k)];
        }
        logMel[size_t(b)] = std::log(std::max(energy, 1e-10));
    }
    std::vector<double> coefficients(12);
    for (int i = 0; i < 12; ++i) {
        for (int j = 0; j < 26; ++j)
            coefficients[size_t(i)] += std::cos(pi * (i + 1) * (j + 0.5) / 26) * std::sqrt(2.0 / 26) * logMel[size_t(j)];
    }
    return coefficients;
}

double referenceDecibels(std::span<const float> frame)
{
    double squares = 0;
    for (float x : frame)
        squares += double(x) * x;
    const double rms = std::sqrt(squares / double(frame.size()));
    return rms > 0 ? std::max(20 * std::log10(rms), -160.0) : -160.0;
}

/// A voiced-like test signal: two harmonics with a slow glide plus deterministic noise.
std::vector<float> signal(double rate, double seconds)
{
    std::vector<float> samples(size_t(rate * seconds));
    uint32_t noise = 12345;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = double(i) / rate;
        noise = noise * 1664525u + 1013904223u;
        const double hiss = (double(noise >> 8) / double(1u << 24) - 0.5) * 0.02;
        samples[i] = float(0.3 * std::sin(2 * std::numbers::pi * (180 + 60 * t) * t)
                           + 0.1 * std::sin(2 * std::numbers::pi * 1250 * t) + hiss);
    }
    return samples;
}

struct RateCase {
    std::string name;
    double rate;
    int frameLength;
    int hopLength;
    int fftLength;
};

class MFCCExtractor_Reference : public ::testing::TestWithParam<RateCase> {};

TEST_P(MFCCExtractor_Reference, MatchesADirectTransformInDoublePrecision)
{
    // Given
    const RateCase& c = GetParam();
    MFCCExtractor extractor(c.rate);
    const std::vector<float> samples = signal(c.rate, 0.09);
    // When
    extractor.append(samples);
    // Then
    EXPECT_EQ(extractor.frameLength(), c.frameLength);
    EXPECT_EQ(extractor.hopLength(), c.hopLength);
    EXPECT_EQ(extractor.fftLength(), c.fftLength);
    const size_t frames = (samples.size() - size_t(c.frameLength)) / size_t(c.hopLength) + 1;
    ASSERT_EQ(extractor.frameCount(), frames);
    ASSERT_EQ(extractor.cepstra().size(), frames * 12);
    for (size_t f = 0; f < frames; ++f) {
        const std::span<const float> frame = std::span(samples).subspan(f * size_t(c.hopLength), size_t(c.frameLength));
        const std::vector<double> expected = referenceCoefficients(frame, c.rate, c.fftLength);
        const std::span<const float> actual = extractor.cepstrum(f);
        for (size_t i = 0; i < 12; ++i)
            EXPECT_NEAR(actual[i], expected[i], 2e-3 + 1e-4 * std::abs(expected[i])) << "frame " << f << " coefficient " << i;
        EXPECT_NEAR(extractor.decibels()[f], referenceDecibels(frame), 1e-3) << "frame " << f;
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, MFCCExtractor_Reference,
                         ::testing::Values(RateCase{"at_8_kHz", 8000, 200, 80, 256},
                                           RateCase{"at_16_kHz", 16000, 400, 160, 512},
                                           RateCase{"at_44_1_kHz", 44100, 1103, 441, 2048},
                                           RateCase{"at_48_kHz", 48000, 1200, 480, 2048},
                                           RateCase{"below_640_Hz", 500, 16, 5, 64}),
                         [](const auto& info) { return info.param.name; });

TEST(MFCCExtractor_Append, KeepsSamplesUntilAFrameIsComplete)
{
    // Given
    MFCCExtractor extractor(16000);
    const std::vector<float> samples = signal(16000, 0.05);
    // When: one sample short of a frame, then the missing sample
    extractor.append(std::span(samples).first(399));
    const size_t framesBefore = extractor.frameCount();
    const size_t pendingBefore = extractor.pendingCount();
    extractor.append(std::span(samples).subspan(399, 1));
    // Then
    EXPECT_EQ(framesBefore, 0u);
    EXPECT_EQ(pendingBefore, 399u);
    EXPECT_EQ(extractor.frameCount(), 1u);
    EXPECT_EQ(extractor.pendingCount(), 400u - 160u);
}

TEST(MFCCExtractor_Append, PiecesGiveTheSameFramesAsOneCall)
{
    const std::vector<float> samples = signal(16000, 0.5);
    MFCCExtractor whole(16000);
    whole.append(samples);
    MFCCExtractor pieces(16000);
    for (size_t at = 0; at < samples.size(); at += 333)
        pieces.append(std::span(samples).subspan(at, std::min<size_t>(333, samples.size() - at)));
    EXPECT_EQ(pieces.cepstra(), whole.cepstra());
    EXPECT_EQ(pieces.decibels(), whole.decibels());
    // A copy carries on by itself.
    MFCCExtractor copy = pieces;
    copy.append(samples);
    EXPECT_EQ(pieces.frameCount(), whole.frameCount());
    EXPECT_GT(copy.frameCount(), pieces.frameCount());
}

TEST(MFCCExtractor_Frame, SilenceIsTheFloorAndNearZeroCoefficients)
{
    MFCCExtractor extractor(16000);
    extractor.append(std::vector<float>(400, 0.0f));
    ASSERT_EQ(extractor.frameCount(), 1u);
    EXPECT_EQ(extractor.decibels()[0], -160.0f);
    for (float c : extractor.cepstrum(0))
        EXPECT_NEAR(c, 0.0f, 1e-4);
}

TEST(MFCCExtractor_Frame, NotANumberGivesTheFloorAndZeros)
{
    MFCCExtractor extractor(16000);
    std::vector<float> samples = signal(16000, 0.025);
    samples[100] = std::numeric_limits<float>::quiet_NaN();
    extractor.append(samples);
    ASSERT_EQ(extractor.frameCount(), 1u);
    EXPECT_EQ(extractor.decibels()[0], -160.0f);
    EXPECT_EQ(std::vector<float>(extractor.cepstrum(0).begin(), extractor.cepstrum(0).end()), std::vector<float>(12, 0.0f));
}

TEST(MFCCExtractor_Tables, BinZeroNeverContributesAndWindowIsPeriodicHann)
{
    for (double rate : {500.0, 8000.0, 16000.0, 48000.0}) {
        const MFCCExtractor extractor(rate);
        const int bins = extractor.fftLength() / 2;
        ASSERT_EQ(extractor.melMatrix().size(), size_t(26 * bins));
        for (int band = 0; band < 26; ++band)
            EXPECT_EQ(extractor.melMatrix()[size_t(band * bins)], 0.0f) << rate;
        EXPECT_EQ(extractor.window().front(), 0.0f);
        EXPECT_FLOAT_EQ(extractor.window()[size_t(extractor.frameLength() / 2)], 1.0f) << rate;
        EXPECT_EQ(extractor.dctMatrix().size(), 12u * 26u);
    }
}

} // namespace
} // namespace tessaro
