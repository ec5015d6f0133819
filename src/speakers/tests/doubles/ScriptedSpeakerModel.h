#pragma once

#include "speakers/internal/SpeakerEmbeddingModel.h"

#include <functional>
#include <memory>
#include <vector>

namespace tessaro::testing {

/// A speaker model whose answer is a function of its input; it notes every input it was given.
class ScriptedSpeakerModel final : public SpeakerEmbeddingModel {
public:
    using Answer = std::function<std::expected<std::vector<float>, SpeakerDiarizationError>(std::span<const float>)>;

    ScriptedSpeakerModel(Answer answer, std::optional<size_t> fixedLength, std::shared_ptr<std::vector<size_t>> inputs)
        : m_answer(std::move(answer)), m_fixedLength(fixedLength), m_inputs(std::move(inputs))
    {
    }

    /// A loader handing out this model; `loads` counts the loads.
    static SpeakerEmbeddingModelLoader loader(Answer answer, std::shared_ptr<std::vector<size_t>> inputs,
                                              std::shared_ptr<int> loads, std::optional<size_t> fixedLength = std::nullopt)
    {
        return [=](const QString&) -> std::expected<std::unique_ptr<SpeakerEmbeddingModel>, SpeakerDiarizationError> {
            ++*loads;
            return std::make_unique<ScriptedSpeakerModel>(answer, fixedLength, inputs);
        };
    }

protected:
    std::optional<size_t> fixedLength() const override { return m_fixedLength; }
    std::expected<std::vector<float>, SpeakerDiarizationError> run(std::span<const float> samples) const override
    {
        m_inputs->push_back(samples.size());
        return m_answer(samples);
    }

private:
    Answer m_answer;
    std::optional<size_t> m_fixedLength;
    std::shared_ptr<std::vector<size_t>> m_inputs;
};

} // namespace tessaro::testing
