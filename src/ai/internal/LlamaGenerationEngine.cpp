#include "ai/LlamaGenerationEngine.h"

#include "ai/internal/AILogging.h"
#include "ai/internal/LlamaModelSession.h"

#include <qcoro/qcorofuture.h>

#include <QtConcurrent/QtConcurrentRun>

namespace tessaro {

LlamaGenerationEngine::LlamaGenerationEngine(QString modelPath, LlamaSettings settings)
    : m_modelPath(std::move(modelPath))
    , m_settings(settings)
{
    // One request at a time on one thread: the model's context is not shared.
    m_worker.setMaxThreadCount(1);
    m_worker.setObjectName(QStringLiteral("LlamaGenerationEngine"));
}

LlamaGenerationEngine::~LlamaGenerationEngine()
{
    m_worker.waitForDone();
}

QCoro::Task<GenerationResult> LlamaGenerationEngine::generate(GenerationRequest request)
{
    QFuture<GenerationResult> answer =
        QtConcurrent::run(&m_worker, [this, request = std::move(request)] { return generateNow(request); });
    co_return co_await answer;
}

GenerationResult LlamaGenerationEngine::generateNow(const GenerationRequest& request)
{
    if (!m_session && m_loadFailure.isEmpty()) {
        auto session = LlamaModelSession::load(m_modelPath, m_settings);
        if (session) {
            m_session = std::move(*session);
        } else {
            m_loadFailure = session.error();
            qCWarning(lcAI, "No se pudo cargar el modelo de lenguaje %s", qUtf8Printable(m_modelPath));
        }
    }
    if (!m_session)
        return std::unexpected(GenerationFailure::unavailable(m_loadFailure));
    return m_session->generate(request);
}

} // namespace tessaro
