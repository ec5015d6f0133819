#pragma once

#include "ai/GenerationEngine.h"
#include "ai/LlamaGenerationEngine.h"

#include <QString>

#include <expected>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct llama_context;
struct llama_model;
struct llama_sampler;
struct llama_token_data;

namespace tessaro {

/// Where the time of one generation went.
struct GenerationStatistics {
    int promptTokens = 0;
    int generatedTokens = 0;
    double promptSeconds = 0;     ///< reading the prompt
    double generationSeconds = 0; ///< from the end of the prompt to the end of the answer
};

/// One loaded llama.cpp model and its context, answering one request at a time on the calling
/// thread: the prompt in the model's chat format, then greedy sampling under the request's
/// grammar and the UTF-8 guard until the end of generation, the token limit or a stop.
class LlamaModelSession {
public:
    /// Called after each generated token with the count so far; for observing progress.
    using TokenObserver = std::function<void(int generatedTokens)>;

    /// Loads the model file; the reason when it cannot be loaded.
    static std::expected<std::unique_ptr<LlamaModelSession>, QString> load(const QString& path, LlamaSettings settings);

    ~LlamaModelSession();
    LlamaModelSession(const LlamaModelSession&) = delete;
    LlamaModelSession& operator=(const LlamaModelSession&) = delete;

    /// Answers `request`. An answer cut off by the token limit is returned as generated.
    /// `statistics`, when given, receives the token counts and timings.
    GenerationResult generate(const GenerationRequest& request, const TokenObserver& observer = {},
                              GenerationStatistics* statistics = nullptr);

    int contextLength() const;

private:
    LlamaModelSession(llama_model* model, llama_context* context);

    // The prompt's tokens: the chat format's own markers are read as special tokens, the request's
    // texts never are, so a transcript cannot end a turn or open another.
    std::vector<std::int32_t> promptTokens(const GenerationRequest& request) const;
    std::vector<std::int32_t> tokenize(const std::string& text, bool first, bool special) const;
    // Decodes `tokens` in batches from the current position; the failure when it cannot.
    std::expected<void, GenerationFailure> decode(const std::vector<std::int32_t>& tokens, const std::stop_token& stop);

    // The most likely token the samplers allow; -1 when they allow none.
    std::int32_t pick(llama_sampler* samplers);

    llama_model* m_model;
    llama_context* m_context;
    std::vector<std::string> m_pieces; // the text of every token, indexed by token
    std::vector<llama_token_data> m_candidates;
};

} // namespace tessaro
