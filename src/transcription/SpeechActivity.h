#pragma once

#include "store/TimeRange.h"

#include <QString>

#include <expected>
#include <span>
#include <stop_token>
#include <vector>

namespace tessaro {

/// The level of every half-second block of a track, in dBFS, and the track's length.
struct BlockLevels {
    static constexpr double kBlockSeconds = 0.5;
    /// The level of a block whose RMS is at most 1e-9 (digital silence).
    static constexpr double kSilentLevel = -180;

    std::vector<double> levels;
    double duration = 0;

    /// Reads the track once, a block at a time (only the levels stay in memory). Fails with
    /// the reason the file cannot be read, or when `stop` is requested before the end.
    static std::expected<BlockLevels, QString> measure(const QString& path, std::stop_token stop);
    /// 20·log10(RMS) of the samples, or `kSilentLevel` for silence or no samples.
    static double levelOf(std::span<const float> samples);
};

/// Where a track has voice: its length and its voiced stretches, ascending and more than one
/// second apart.
struct SpeechActivity {
    double duration = 0;
    std::vector<TimeRange> voiced;

    friend bool operator==(const SpeechActivity&, const SpeechActivity&) = default;

    /// Measures a track; blocking, one pass in half-second blocks. Fails like `BlockLevels::measure`.
    static std::expected<SpeechActivity, QString> measure(const QString& path, std::stop_token stop);
    /// The voiced stretches of the block levels: blocks above a threshold taken from the track's
    /// own noise floor (10th percentile + 12 dB, at least −50 dB, used only when the floor is at
    /// most −40 dB), falling back to a fixed −50 dB; gaps of at most one second are joined.
    static std::vector<TimeRange> voicedRanges(std::span<const double> levels, double blockDuration, double duration);
};

} // namespace tessaro
