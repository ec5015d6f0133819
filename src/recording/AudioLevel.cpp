#include "recording/AudioLevel.h"

#include <algorithm>
#include <cmath>

namespace tessaro {

float levelForRms(double rms)
{
    if (!(rms > 0))
        return 0;
    return static_cast<float>(std::clamp((20.0 * std::log10(rms) + 60.0) / 60.0, 0.0, 1.0));
}

std::optional<float> normalizedLevel(std::span<const float> samples)
{
    if (samples.empty())
        return std::nullopt;
    double sum = 0;
    for (const float s : samples)
        sum += double(s) * double(s);
    return levelForRms(std::sqrt(sum / double(samples.size())));
}

std::optional<float> normalizedLevel(std::span<const int16_t> samples)
{
    if (samples.empty())
        return std::nullopt;
    double sum = 0;
    for (const int16_t s : samples)
        sum += double(s) * double(s);
    return levelForRms(std::sqrt(sum / double(samples.size())) / 32767.0);
}

float effectiveMicGain(double micGainSetting)
{
    if (micGainSetting > 0)
        return static_cast<float>(std::clamp(micGainSetting, 0.25, 2.0));
    return 1.0f;
}

void applyGain(std::span<float> samples, float gain)
{
    if (std::abs(gain - 1.0f) <= 0.01f)
        return;
    for (float& s : samples)
        s = std::clamp(s * gain, -1.0f, 1.0f);
}

float meterLevel(float level, float gain)
{
    if (!(level > 0))
        return 0;
    return std::clamp(level + 20.0f * std::log10(gain) / 60.0f, 0.0f, 1.0f);
}

} // namespace tessaro
