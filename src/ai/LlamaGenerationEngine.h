#pragma once

#include "ai/GenerationEngine.h"

#include <QString>
#include <QThreadPool>

#include <memory>

namespace tessaro {

class LlamaModelSession;

/// How a llama.cpp model is run.
struct LlamaSettings {
    /// Tokens of context (instructions, prompt and answer); capped at what the model was trained for.
    int contextLength = 8192;
    /// Threads for decoding; 0 picks from the processor.
    int threads = 0;
};

/// The on-device engine: a GGUF model run in-process by llama.cpp on the engine's own worker
/// thread. The model is loaded on the first request and kept; a file that cannot be loaded makes
/// every request answer `unavailable`. Sampling is greedy, constrained by the request's grammar
/// and a guard that keeps the answer valid UTF-8; an answer cut off by the token limit is
/// returned as generated, for the caller's strict decoding to judge.
class LlamaGenerationEngine final : public GenerationEngine {
public:
    explicit LlamaGenerationEngine(QString modelPath, LlamaSettings settings = {});
    /// Waits for a running request to end.
    ~LlamaGenerationEngine() override;

    QCoro::Task<GenerationResult> generate(GenerationRequest request) override;

    QString modelPath() const { return m_modelPath; }

private:
    GenerationResult generateNow(const GenerationRequest& request);

    const QString m_modelPath;
    const LlamaSettings m_settings;
    // Touched only on the worker thread.
    std::unique_ptr<LlamaModelSession> m_session;
    QString m_loadFailure;
    QThreadPool m_worker;
};

} // namespace tessaro
