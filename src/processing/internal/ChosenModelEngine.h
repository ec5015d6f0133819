#pragma once

#include "ai/GenerationEngine.h"
#include "ai/LlamaGenerationEngine.h"

#include <functional>
#include <memory>
#include <optional>

namespace tessaro {

/// The on-device engine over whichever language model is usable when a request comes: the model
/// is asked for afresh on each request, and a different file than the last one gets an engine of
/// its own (the old one is let go once idle). Without a usable model a request answers
/// `unavailable`. Requests come one at a time from the calling (GUI) thread.
class ChosenModelEngine final : public GenerationEngine {
public:
    /// The path of the usable model file, or none.
    using ModelPathSource = std::function<std::optional<QString>()>;

    explicit ChosenModelEngine(ModelPathSource modelPath, LlamaSettings settings = {});

    QCoro::Task<GenerationResult> generate(GenerationRequest request) override;

private:
    const ModelPathSource m_modelPath;
    const LlamaSettings m_settings;
    std::shared_ptr<LlamaGenerationEngine> m_engine;
};

} // namespace tessaro
