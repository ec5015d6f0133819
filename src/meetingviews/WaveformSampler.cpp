#include "meetingviews/WaveformSampler.h"

#include "platform/TrackReader.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tessaro {

namespace {

constexpr std::size_t blockFrames = 32768;

// The file's stated length, or its counted one when it states none.
double trackSeconds(const QString& path)
{
    auto reader = TrackReader::open(path, std::nullopt);
    if (!reader)
        return 0;
    if (const auto stated = reader->statedDuration())
        return *stated;
    std::vector<float> block(blockFrames);
    std::size_t frames = 0;
    for (;;) {
        const auto read = reader->read(block);
        if (!read || *read == 0)
            break;
        frames += *read;
    }
    return double(frames) / reader->sampleRate();
}

} // namespace

std::optional<QList<float>> WaveformSampler::peaks(const QStringList& paths, int binCount)
{
    if (binCount <= 0)
        return std::nullopt;
    std::vector<std::pair<QString, double>> tracks;
    double longest = 0;
    for (const QString& path : paths) {
        const double seconds = trackSeconds(path);
        if (seconds <= 0)
            continue;
        tracks.emplace_back(path, seconds);
        longest = std::max(longest, seconds);
    }
    if (tracks.empty())
        return std::nullopt;

    QList<float> merged(binCount, 0.0f);
    bool anyRead = false;
    std::vector<float> block(blockFrames);
    for (const auto& [path, seconds] : tracks) {
        auto reader = TrackReader::open(path, std::nullopt);
        if (!reader)
            continue;
        anyRead = true;
        const double rate = reader->sampleRate();
        std::size_t index = 0;
        for (;;) {
            const auto read = reader->read(block);
            if (!read || *read == 0)
                break;
            for (std::size_t i = 0; i < *read; ++i, ++index) {
                const auto bin = std::min<qsizetype>(binCount - 1, qsizetype(double(index) / rate / longest * binCount));
                merged[bin] = std::max(merged[bin], std::abs(block[i]));
            }
        }
    }
    if (!anyRead)
        return std::nullopt;
    const float loudest = *std::ranges::max_element(merged);
    for (float& level : merged)
        level = loudest > 0 ? std::min(1.0f, level / loudest) : 0.0f;
    return merged;
}

} // namespace tessaro
