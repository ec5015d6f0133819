#include "processing/internal/ChosenModelEngine.h"

#include <QCoreApplication>

namespace tessaro {

ChosenModelEngine::ChosenModelEngine(ModelPathSource modelPath, LlamaSettings settings)
    : m_modelPath(std::move(modelPath))
    , m_settings(settings)
{
}

QCoro::Task<GenerationResult> ChosenModelEngine::generate(GenerationRequest request)
{
    const std::optional<QString> path = m_modelPath();
    if (!path) {
        co_return std::unexpected(GenerationFailure::unavailable(
            QCoreApplication::translate("ChosenModelEngine", "No language model is installed and chosen.")));
    }
    if (!m_engine || m_engine->modelPath() != *path)
        m_engine = std::make_shared<LlamaGenerationEngine>(*path, m_settings);
    // Held for the request, so that a change of model meanwhile does not end the engine under it.
    const std::shared_ptr<LlamaGenerationEngine> engine = m_engine;
    // Started, then awaited: GCC 12 destroys the temporaries of a co_await's arguments twice.
    auto generation = engine->generate(std::move(request));
    co_return co_await generation;
}

} // namespace tessaro
