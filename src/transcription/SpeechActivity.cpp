#include "transcription/SpeechActivity.h"

#include "platform/TrackReader.h"
#include "transcription/SpeechRecognizer.h"

#include <algorithm>
#include <cmath>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

constexpr double kHighestAdaptiveFloor = -40;
constexpr double kAdaptiveMargin = 12;
constexpr double kFixedThreshold = -50;
constexpr double kLongestJoinedGap = 1;

std::vector<TimeRange> gate(std::span<const double> levels, double blockDuration, double duration, double threshold)
{
    std::vector<TimeRange> ranges;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (!(levels[i] > threshold))
            continue;
        const double start = double(i) * blockDuration;
        const double end = std::min(start + blockDuration, duration);
        if (!ranges.empty() && start - ranges.back().end <= kLongestJoinedGap)
            ranges.back().end = end;
        else if (end > start)
            ranges.push_back({start, end});
    }
    return ranges;
}

} // namespace

double BlockLevels::levelOf(std::span<const float> samples)
{
    if (samples.empty())
        return kSilentLevel;
    double sum = 0;
    for (const float x : samples)
        sum += double(x) * double(x);
    const double rms = std::sqrt(sum / double(samples.size()));
    return rms <= 1e-9 ? kSilentLevel : 20 * std::log10(rms);
}

std::expected<BlockLevels, QString> BlockLevels::measure(const QString& path, std::stop_token stop)
{
    auto reader = TrackReader::open(path, kSpeechSampleRate);
    if (!reader)
        return std::unexpected(reader.error());
    BlockLevels result;
    std::vector<float> block(std::size_t(kBlockSeconds * kSpeechSampleRate));
    std::size_t total = 0;
    for (;;) {
        if (stop.stop_requested())
            return std::unexpected(u"cancelled"_s);
        auto read = reader->read(block);
        if (!read)
            return std::unexpected(read.error());
        if (*read == 0)
            break;
        total += *read;
        result.levels.push_back(levelOf(std::span(block).first(*read)));
        if (*read < block.size())
            break;
    }
    result.duration = double(total) / kSpeechSampleRate;
    return result;
}

std::expected<SpeechActivity, QString> SpeechActivity::measure(const QString& path, std::stop_token stop)
{
    auto levels = BlockLevels::measure(path, std::move(stop));
    if (!levels)
        return std::unexpected(levels.error());
    return SpeechActivity{levels->duration, voicedRanges(levels->levels, BlockLevels::kBlockSeconds, levels->duration)};
}

std::vector<TimeRange> SpeechActivity::voicedRanges(std::span<const double> levels, double blockDuration, double duration)
{
    if (levels.empty())
        return {};
    std::vector<double> sorted(levels.begin(), levels.end());
    std::ranges::sort(sorted);
    const double floor = sorted[sorted.size() / 10];
    std::vector<TimeRange> ranges;
    if (floor <= kHighestAdaptiveFloor)
        ranges = gate(levels, blockDuration, duration, std::max(floor + kAdaptiveMargin, kFixedThreshold));
    if (ranges.empty())
        ranges = gate(levels, blockDuration, duration, kFixedThreshold);
    return ranges;
}

} // namespace tessaro
