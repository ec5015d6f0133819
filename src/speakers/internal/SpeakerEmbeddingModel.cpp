#include "speakers/internal/SpeakerEmbeddingModel.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace tessaro {

std::expected<std::vector<float>, SpeakerDiarizationError> SpeakerEmbeddingModel::embed(std::span<const float> samples) const
{
    if (samples.empty())
        return std::unexpected(SpeakerDiarizationError::modelUnavailable(u"audio"_s));
    auto vector = run(fitToLength(samples, fixedLength()));
    if (!vector)
        return vector;
    if (vector->empty() || !std::all_of(vector->begin(), vector->end(), [](float v) { return std::isfinite(v); }))
        return std::unexpected(SpeakerDiarizationError::modelUnavailable(u"embedding"_s));
    return vector;
}

std::vector<float> SpeakerEmbeddingModel::fitToLength(std::span<const float> samples, std::optional<size_t> fixedLength)
{
    if (!fixedLength || samples.empty() || samples.size() == *fixedLength)
        return {samples.begin(), samples.end()};
    const size_t length = *fixedLength;
    if (samples.size() > length) {
        const size_t first = (samples.size() - length) / 2;
        return {samples.begin() + std::ptrdiff_t(first), samples.begin() + std::ptrdiff_t(first + length)};
    }
    std::vector<float> fitted;
    fitted.reserve(length);
    while (fitted.size() < length) {
        const size_t take = std::min(samples.size(), length - fitted.size());
        fitted.insert(fitted.end(), samples.begin(), samples.begin() + std::ptrdiff_t(take));
    }
    return fitted;
}

std::expected<std::unique_ptr<SpeakerEmbeddingModel>, SpeakerDiarizationError> loadSpeakerEmbeddingModel(const QString& modelPath)
{
    return std::unexpected(SpeakerDiarizationError::modelUnavailable(QFileInfo(modelPath).fileName()));
}

} // namespace tessaro
