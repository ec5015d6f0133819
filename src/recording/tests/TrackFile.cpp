#include "TrackFile.h"

#include <QFile>

#include <sndfile.h>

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
