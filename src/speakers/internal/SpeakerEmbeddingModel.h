#pragma once

#include "speakers/SpeakerDiarizationError.h"

#include <QString>

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace tessaro {

/// The on-device speaker embedding model: a few seconds of mono 16 kHz audio in, one raw voice
/// vector out. The runtime that runs it is behind `run`; this class fits the input to the
/// model's length and checks what comes back.
class SpeakerEmbeddingModel {
public:
    static constexpr int kInputRate = 16000;
    /// The version that enters the model kind ("-v1").
    static constexpr int kVersion = 1;

    virtual ~SpeakerEmbeddingModel() = default;

    /// The raw vector (not normalised) of `samples`. Fails with `modelUnavailable` "audio" for
    /// no samples and "embedding" for an empty or not finite output; the runtime's own
    /// failures pass through.
    std::expected<std::vector<float>, SpeakerDiarizationError> embed(std::span<const float> samples) const;

    /// The input as the model takes it: repeated from its start up to `fixedLength`, or its
    /// middle `fixedLength` samples; unchanged without a fixed length.
    static std::vector<float> fitToLength(std::span<const float> samples, std::optional<size_t> fixedLength);

protected:
    /// Input samples the model requires; none when its input length is free.
    virtual std::optional<size_t> fixedLength() const = 0;
    /// One run of the model on fitted samples.
    virtual std::expected<std::vector<float>, SpeakerDiarizationError> run(std::span<const float> samples) const = 0;
};

/// Loads a model file; a run loads it afresh and drops it at its end.
using SpeakerEmbeddingModelLoader =
    std::function<std::expected<std::unique_ptr<SpeakerEmbeddingModel>, SpeakerDiarizationError>(const QString& modelPath)>;

/// The loader of this platform. Linux has no runtime for the speaker model, so every load fails
/// with `modelUnavailable` carrying the model file's name, as for a file the runtime rejects.
std::expected<std::unique_ptr<SpeakerEmbeddingModel>, SpeakerDiarizationError> loadSpeakerEmbeddingModel(const QString& modelPath);

} // namespace tessaro
