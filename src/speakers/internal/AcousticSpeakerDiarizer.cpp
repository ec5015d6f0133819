#include "speakers/internal/AcousticSpeakerDiarizer.h"

#include "platform/TrackReader.h"
#include "speakers/internal/SpeakerClustering.h"
#include "speakers/internal/SpeakerTurnBuilding.h"

#include <algorithm>
#include <cmath>

namespace tessaro {

namespace {

/// Frames per second of the features (10 ms hop).
constexpr double kFramesPerSecond = 100;
/// Gap below which hinted speech segments are joined.
constexpr double kSegmentMergeGap = 0.3;
/// How far outside a hinted speech segment a window midpoint may lie.
constexpr double kSegmentTolerance = 0.25;
/// Windows between two cancellation checks.
constexpr int kWindowsPerCheck = 200;

/// File time to original time, entry by entry (an empty map leaves the time as it is).
double originalTime(const SilenceTimeMap& map, double t)
{
    if (map.entries.empty())
        return t;
    const SilenceTimeMap::Entry& first = map.entries.front();
    if (t <= first.trimmedStart)
        return t - first.trimmedStart + first.originalStart;
    const SilenceTimeMap::Entry* chosen = &map.entries.back();
    for (const SilenceTimeMap::Entry& entry : map.entries) {
        if (t < entry.trimmedStart + entry.duration) {
            chosen = &entry;
            break;
        }
    }
    return t - chosen->trimmedStart + chosen->originalStart;
}

SpeakerDiarizationError cancelled()
{
    return SpeakerDiarizationError::cancelled();
}

} // namespace

AcousticSpeakerDiarizer::AcousticSpeakerDiarizer(Configuration configuration)
    : m_configuration(std::move(configuration))
{
}

std::expected<MFCCExtractor, SpeakerDiarizationError> AcousticSpeakerDiarizer::readFeatures(const QString& audioPath,
                                                                                            std::stop_token stop)
{
    auto reader = TrackReader::open(audioPath, std::nullopt, TrackReader::ChannelMix::average);
    if (!reader)
        return std::unexpected(SpeakerDiarizationError::audioUnreadable(reader.error()));
    const int rate = reader->sampleRate();
    MFCCExtractor features(rate);
    std::vector<float> buffer(size_t(std::max(rate, 1)));
    for (;;) {
        if (stop.stop_requested())
            return std::unexpected(cancelled());
        auto read = reader->read(buffer);
        if (!read)
            return std::unexpected(SpeakerDiarizationError::audioUnreadable(read.error()));
        if (*read == 0)
            break;
        features.append(std::span(buffer).first(*read));
    }
    return features;
}

std::expected<std::vector<AcousticSpeakerDiarizer::SpeechWindow>, SpeakerDiarizationError>
AcousticSpeakerDiarizer::speechWindows(const MFCCExtractor& features,
                                       const std::optional<std::vector<TimeRange>>& speechSegments,
                                       const std::optional<SilenceTimeMap>& timeMap, std::stop_token stop) const
{
    const std::vector<float>& levels = features.decibels();
    const int frameCount = int(levels.size());
    std::vector<SpeechWindow> windows;
    if (frameCount == 0)
        return windows;

    std::vector<float> sorted = levels;
    std::sort(sorted.begin(), sorted.end());
    const float loud = sorted[size_t(std::min(frameCount - 1, int(std::floor(frameCount * 0.95))))];
    const float threshold = std::max(loud - m_configuration.voicedRangeDecibels, m_configuration.voicedFloorDecibels);

    const int length = std::max(1, int(std::lround(m_configuration.windowDuration * kFramesPerSecond)));
    const int step = std::max(1, int(std::lround(m_configuration.windowHop * kFramesPerSecond)));

    QList<TimeRange> speech;
    if (speechSegments)
        speech = TimeRange::merge(QList<TimeRange>(speechSegments->begin(), speechSegments->end()), kSegmentMergeGap);
    // Without a segment list the time map is ignored as well.
    const SilenceTimeMap* map = speechSegments && timeMap ? &*timeMap : nullptr;
    const double minimumShare = speech.isEmpty() ? m_configuration.minimumVoicedFraction
                                                 : m_configuration.minimumVoicedFractionWithHints;
    const double hop = features.hopLength();
    const double halfFrame = features.frameLength() * 0.5;
    const double rate = features.sampleRate();

    std::vector<int> voiced;
    for (int v = 0; v < frameCount; v += step) {
        if ((v / step) % kWindowsPerCheck == 0 && stop.stop_requested())
            return std::unexpected(cancelled());
        const int end = std::min(frameCount, v + length);
        const int covered = end - v;
        if (covered < length / 2)
            break;
        double midpoint = ((v * hop + halfFrame) / rate + ((end - 1) * hop + halfFrame) / rate) * 0.5;
        if (map)
            midpoint = originalTime(*map, midpoint);
        if (!speech.isEmpty()
            && std::none_of(speech.begin(), speech.end(), [&](const TimeRange& segment) {
                   return segment.start - kSegmentTolerance <= midpoint && midpoint < segment.end + kSegmentTolerance;
               }))
            continue;

        voiced.clear();
        for (int f = v; f < end; ++f) {
            if (levels[size_t(f)] >= threshold)
                voiced.push_back(f);
        }
        const int n = int(voiced.size());
        if (double(n) < covered * minimumShare || n <= 1)
            continue;

        SpeechWindow window{midpoint, v, end, std::vector<float>(2 * MFCCExtractor::kCoefficients, 0.0f)};
        float sums[MFCCExtractor::kCoefficients] = {};
        float squares[MFCCExtractor::kCoefficients] = {};
        for (int f : voiced) {
            const std::span<const float> c = features.cepstrum(size_t(f));
            for (int i = 0; i < MFCCExtractor::kCoefficients; ++i) {
                sums[i] += c[size_t(i)];
                squares[i] += c[size_t(i)] * c[size_t(i)];
            }
        }
        for (int i = 0; i < MFCCExtractor::kCoefficients; ++i) {
            const float mean = sums[i] / float(n);
            window.embedding[size_t(i)] = mean;
            window.embedding[size_t(MFCCExtractor::kCoefficients + i)] = std::sqrt(std::max(0.0f, squares[i] / float(n) - mean * mean));
        }
        windows.push_back(std::move(window));
    }
    return windows;
}

std::expected<SpeakerDiarizationResult, SpeakerDiarizationError>
AcousticSpeakerDiarizer::analyze(const MFCCExtractor& features, const std::optional<DiarizationHints>& hints,
                                 std::stop_token stop) const
{
    std::optional<std::vector<TimeRange>> segments;
    std::optional<SilenceTimeMap> timeMap;
    if (hints) {
        segments = hints->speechSegments;
        timeMap = hints->timeMap;
    }
    auto windows = speechWindows(features, segments, timeMap, stop);
    if (!windows)
        return std::unexpected(windows.error());
    if (windows->empty())
        return SpeakerDiarizationResult::empty();

    std::vector<std::vector<float>> embeddings;
    std::vector<double> midpoints;
    std::vector<std::vector<float>> voiceVectors;
    embeddings.reserve(windows->size());
    for (const SpeechWindow& window : *windows) {
        embeddings.push_back(window.embedding);
        midpoints.push_back(window.midpoint);
        voiceVectors.push_back(SpeakerEmbedding::acousticVector(window.embedding));
    }
    const auto labels = SpeakerClustering::cluster(embeddings, m_configuration.clustering, stop);
    if (!labels)
        return std::unexpected(cancelled());

    const std::vector<double> noChanges;
    return SpeakerTurnBuilding::result(midpoints, *labels, voiceVectors, hints ? hints->speakerChanges : noChanges,
                                       SpeakerEmbeddingKind::acoustic(1), m_configuration);
}

std::expected<SpeakerDiarizationResult, SpeakerDiarizationError>
AcousticSpeakerDiarizer::diarize(const QString& audioPath, const std::optional<DiarizationHints>& hints,
                                 std::stop_token stop) const
{
    auto features = readFeatures(audioPath, stop);
    if (!features)
        return std::unexpected(features.error());
    return analyze(*features, hints, stop);
}

std::expected<AcousticSpeakerDiarizer::Voiceprint, SpeakerDiarizationError>
AcousticSpeakerDiarizer::voiceprint(const QString& audioPath, std::stop_token stop) const
{
    auto features = readFeatures(audioPath, stop);
    if (!features)
        return std::unexpected(features.error());
    return voiceprint(*features, stop);
}

std::expected<AcousticSpeakerDiarizer::Voiceprint, SpeakerDiarizationError>
AcousticSpeakerDiarizer::voiceprint(const MFCCExtractor& features, std::stop_token stop) const
{
    auto windows = speechWindows(features, std::nullopt, std::nullopt, stop);
    if (!windows)
        return std::unexpected(windows.error());
    std::vector<std::vector<float>> vectors;
    vectors.reserve(windows->size());
    for (const SpeechWindow& window : *windows)
        vectors.push_back(SpeakerEmbedding::acousticVector(window.embedding));
    const SpeakerEmbeddingKind kind = SpeakerEmbeddingKind::acoustic(1);
    auto average = SpeakerEmbedding::average(vectors, kind);
    if (!average)
        return Voiceprint{};
    return Voiceprint{SpeakerEmbedding{std::move(*average), kind}, double(windows->size()) * m_configuration.windowHop};
}

} // namespace tessaro
