#pragma once

#include "transcription/PassageRanking.h"

#include <QString>

#include <cstdint>
#include <expected>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct llama_batch;
struct llama_context;
struct llama_model;

namespace tessaro {

/// One loaded llama.cpp sentence embedding model with its own context: embeddings on, the pooling
/// the model declares, one sequence per text. Texts are embedded one at a time, from any thread.
class LlamaEmbeddingModel {
public:
    /// Loads the model file; the reason, in Spanish, when it is missing, damaged or not an
    /// embedding model with pooling.
    static std::expected<std::shared_ptr<LlamaEmbeddingModel>, QString> load(const QString& path);

    ~LlamaEmbeddingModel();
    LlamaEmbeddingModel(const LlamaEmbeddingModel&) = delete;
    LlamaEmbeddingModel& operator=(const LlamaEmbeddingModel&) = delete;

    /// The length of its vectors.
    int dimension() const { return m_dimension; }

    /// The pooled vector of the text, normalised to unit length; a text longer than the context
    /// is cut to its first tokens. None when the model gives no usable vector.
    std::optional<EmbeddingVector> embed(const QString& text);

private:
    LlamaEmbeddingModel(llama_model* model, llama_context* context);

    std::vector<std::int32_t> tokens(const std::string& text) const;

    llama_model* const m_model;
    llama_context* const m_context;
    const int m_dimension;
    const std::unique_ptr<llama_batch> m_batch; // room for a whole context's tokens
    // One text at a time: the context holds the running text's state.
    std::mutex m_running;
};

} // namespace tessaro
