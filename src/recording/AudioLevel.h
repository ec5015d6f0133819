#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace tessaro {

/// The capture level scale: a root mean square mapped linearly from -60 dBFS (0) to 0 dBFS (1),
/// clamped; each 6 dB is 0.1.
float levelForRms(double rms);

/// The level of mono float samples; absent when there are none.
std::optional<float> normalizedLevel(std::span<const float> samples);

/// The level of 16-bit integer samples (full scale 32767); absent when there are none.
std::optional<float> normalizedLevel(std::span<const int16_t> samples);

/// The gain the "micGain" setting asks for: above 0 clamped to 0.25 ... 2.0, otherwise 1.0.
float effectiveMicGain(double micGainSetting);

/// Multiplies the samples by `gain` and clips them to -1 ... 1; nothing within 0.01 of unity.
void applyGain(std::span<float> samples, float gain);

/// The meter's display of a level under a gain: the level shifted by the gain in dB, clamped
/// to 0 ... 1; silence stays 0. The samples themselves are not touched.
float meterLevel(float level, float gain);

} // namespace tessaro
