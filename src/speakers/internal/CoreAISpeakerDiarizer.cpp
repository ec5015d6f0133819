#include "speakers/internal/CoreAISpeakerDiarizer.h"

#include "platform/TrackReader.h"
#include "speakers/internal/SpeakerClustering.h"
#include "speakers/internal/SpeakerTurnBuilding.h"

#include <algorithm>
#include <cmath>

namespace tessaro {

namespace {

/// Reads excerpts of one file as mono samples at the model's rate. Excerpts must start in
/// ascending order (windows come in time order), so the file is read once, front to back, and
/// only the samples from the current excerpt's start on are kept.
class WindowAudioReader {
public:
    static std::expected<WindowAudioReader, SpeakerDiarizationError> open(const QString& path)
    {
        auto reader = TrackReader::open(path, SpeakerEmbeddingModel::kInputRate, TrackReader::ChannelMix::average);
        if (!reader)
            return std::unexpected(SpeakerDiarizationError::audioUnreadable(reader.error()));
        return WindowAudioReader(std::move(*reader));
    }

    /// The samples of the file frames [from, to) (at the file's own rate), cut at the end of the file.
    std::expected<std::vector<float>, SpeakerDiarizationError> read(qint64 from, qint64 to)
    {
        const double scale = double(SpeakerEmbeddingModel::kInputRate) / m_reader.fileSampleRate();
        const qint64 first = std::max<qint64>(0, std::llround(double(from) * scale));
        const qint64 end = std::llround(double(to) * scale);
        if (first >= end)
            return std::vector<float>{};
        if (first > m_bufferStart) {
            const qint64 drop = std::min<qint64>(first - m_bufferStart, qint64(m_buffer.size()));
            m_buffer.erase(m_buffer.begin(), m_buffer.begin() + std::ptrdiff_t(drop));
            m_bufferStart += drop;
            if (first > m_bufferStart) {
                auto skipped = m_reader.skip(size_t(first - m_bufferStart));
                if (!skipped)
                    return std::unexpected(SpeakerDiarizationError::audioUnreadable(skipped.error()));
                m_bufferStart += qint64(*skipped);
                if (m_bufferStart < first)
                    return std::vector<float>{};
            }
        }
        while (!m_ended && m_bufferStart + qint64(m_buffer.size()) < end) {
            const size_t at = m_buffer.size();
            m_buffer.resize(at + size_t(end - m_bufferStart - qint64(at)));
            auto got = m_reader.read(std::span(m_buffer).subspan(at));
            if (!got)
                return std::unexpected(SpeakerDiarizationError::audioUnreadable(got.error()));
            m_buffer.resize(at + *got);
            m_ended = *got == 0;
        }
        const qint64 offset = first - m_bufferStart;
        const qint64 available = std::min<qint64>(end - m_bufferStart, qint64(m_buffer.size()));
        if (offset >= available)
            return std::vector<float>{};
        return std::vector<float>(m_buffer.begin() + std::ptrdiff_t(offset), m_buffer.begin() + std::ptrdiff_t(available));
    }

private:
    explicit WindowAudioReader(TrackReader reader) : m_reader(std::move(reader)) {}

    TrackReader m_reader;
    std::vector<float> m_buffer;
    qint64 m_bufferStart = 0; // the model-rate index of m_buffer's first sample
    bool m_ended = false;
};

} // namespace

CoreAISpeakerDiarizer::CoreAISpeakerDiarizer(QString modelPath, AcousticSpeakerDiarizer acoustic,
                                             SpeakerEmbeddingModelLoader loader)
    : m_modelPath(std::move(modelPath)), m_acoustic(std::move(acoustic)), m_loader(std::move(loader))
{
}

SpeakerEmbeddingKind CoreAISpeakerDiarizer::modelKind() const
{
    return SpeakerEmbeddingKind::modelKind(m_modelPath);
}

std::expected<CoreAISpeakerDiarizer::WindowEmbeddings, SpeakerDiarizationError>
CoreAISpeakerDiarizer::windowEmbeddings(const QString& audioPath, const std::optional<DiarizationHints>& hints,
                                        std::stop_token stop) const
{
    auto model = m_loader(m_modelPath);
    if (!model)
        return std::unexpected(model.error());
    auto features = AcousticSpeakerDiarizer::readFeatures(audioPath, stop);
    if (!features)
        return std::unexpected(features.error());
    std::optional<std::vector<TimeRange>> segments;
    std::optional<SilenceTimeMap> timeMap;
    if (hints) {
        segments = hints->speechSegments;
        timeMap = hints->timeMap;
    }
    auto windows = m_acoustic.speechWindows(*features, segments, timeMap, stop);
    if (!windows)
        return std::unexpected(windows.error());
    WindowEmbeddings result;
    if (windows->empty())
        return result;

    auto reader = WindowAudioReader::open(audioPath);
    if (!reader)
        return std::unexpected(reader.error());
    const qint64 excerpt = std::llround(kExcerptSeconds * features->sampleRate());
    const qint64 half = excerpt / 2;
    const qint64 hop = features->hopLength();
    result.vectors.reserve(windows->size());
    for (const AcousticSpeakerDiarizer::SpeechWindow& window : *windows) {
        if (stop.stop_requested())
            return std::unexpected(SpeakerDiarizationError::cancelled());
        const qint64 start = window.firstFrame * hop;
        const qint64 end = window.firstFrame == window.endFrame ? start
                                                                : (window.endFrame - 1) * hop + features->frameLength();
        const qint64 centre = (start + end) / 2;
        auto samples = reader->read(std::max<qint64>(0, centre - half), centre + half);
        if (!samples)
            return std::unexpected(samples.error());
        auto vector = (*model)->embed(*samples);
        if (!vector)
            return std::unexpected(vector.error());
        result.vectors.push_back(std::move(*vector));
    }
    result.windows = std::move(*windows);
    return result;
}

std::expected<SpeakerDiarizationResult, SpeakerDiarizationError>
CoreAISpeakerDiarizer::diarize(const QString& audioPath, const std::optional<DiarizationHints>& hints,
                               std::stop_token stop) const
{
    auto embedded = windowEmbeddings(audioPath, hints, stop);
    if (!embedded)
        return std::unexpected(embedded.error());
    if (embedded->windows.empty() || embedded->vectors.size() != embedded->windows.size())
        return SpeakerDiarizationResult::empty();

    const auto& configuration = m_acoustic.configuration();
    const auto labels = SpeakerClustering::cluster(embedded->vectors, configuration.clustering, stop);
    if (!labels)
        return std::unexpected(SpeakerDiarizationError::cancelled());
    std::vector<double> midpoints;
    for (const auto& window : embedded->windows)
        midpoints.push_back(window.midpoint);

    const std::vector<double> noChanges;
    return SpeakerTurnBuilding::result(midpoints, *labels, embedded->vectors, hints ? hints->speakerChanges : noChanges,
                                       modelKind(), configuration);
}

} // namespace tessaro
