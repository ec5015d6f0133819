#include "recording/testing/TrackFile.h"

#include <QFile>

#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace tessaro::testing {

double TrackFile::rms() const
{
    if (samples.empty())
        return 0;
    double sum = 0;
    for (const float s : samples)
        sum += double(s) * double(s);
    return std::sqrt(sum / double(samples.size()));
}

double TrackFile::rms(double fromSeconds, double toSeconds) const
{
    const auto at = [this](double seconds) { return std::clamp<std::size_t>(std::size_t(std::max(0.0, seconds) * sampleRate), 0, samples.size()); };
    TrackFile part;
    part.samples.assign(samples.begin() + std::ptrdiff_t(at(fromSeconds)), samples.begin() + std::ptrdiff_t(std::max(at(fromSeconds), at(toSeconds))));
    return part.rms();
}

std::optional<TrackFile::Match> TrackFile::locate(const std::vector<float>& sound) const
{
    const std::size_t length = sound.size();
    double soundEnergy = 0;
    for (const float s : sound)
        soundEnergy += double(s) * double(s);
    if (length == 0 || samples.size() < length || soundEnergy == 0)
        return std::nullopt;
    // A running sum of squares gives each window's energy; the products are summed directly.
    double windowEnergy = 0;
    for (std::size_t i = 0; i < length; ++i)
        windowEnergy += double(samples[i]) * double(samples[i]);
    Match best;
    for (std::size_t offset = 0;; ++offset) {
        if (windowEnergy > 1e-9) {
            double product = 0;
            for (std::size_t i = 0; i < length; ++i)
                product += double(samples[offset + i]) * double(sound[i]);
            const double similarity = product / std::sqrt(soundEnergy * windowEnergy);
            if (similarity > best.similarity)
                best = {double(offset) / sampleRate, similarity};
        }
        if (offset + length >= samples.size())
            break;
        windowEnergy += double(samples[offset + length]) * double(samples[offset + length]) - double(samples[offset]) * double(samples[offset]);
    }
    return best;
}

std::optional<TrackFile> TrackFile::read(const QString& path)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return std::nullopt;
    TrackFile track{info.format, info.channels, info.samplerate, {}};
    track.samples.resize(size_t(info.frames * info.channels));
    track.samples.resize(size_t(sf_readf_float(file, track.samples.data(), info.frames) * info.channels));
    sf_close(file);
    return track;
}

} // namespace tessaro::testing
