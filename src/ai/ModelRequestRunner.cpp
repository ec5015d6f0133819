#include "ai/ModelRequestRunner.h"

#include "ai/internal/AILogging.h"

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

/// A delay as logs show it: "2 s", "1.5 s".
QString delayText(std::chrono::milliseconds delay)
{
    return QString::number(double(delay.count()) / 1000.0) + u" s"_s;
}

} // namespace

ModelRequestRunner::ModelRequestRunner(AIModelGate& gate, AIRetryPolicy retryPolicy)
    : m_gate(gate)
    , m_retryPolicy(std::move(retryPolicy))
{
}

std::optional<ModelRequestError>
ModelRequestRunner::checkBeforeAttempt(const QString& label, int retries,
                                       const std::optional<AIProcessingError>& firstFailure,
                                       bool isCompletingCloudRun) const
{
    if (m_retryPolicy.appState() != PipelineAppState::background)
        return std::nullopt;
    if (isCompletingCloudRun) {
        qCInfo(lcAI, "Pedido '%s': la app pasó a segundo plano; la corrida sigue en Private Cloud Compute.",
               qUtf8Printable(label));
        return ModelRequestError(MovedToBackground{});
    }
    if (m_retryPolicy.hasContinuedBackgroundTime())
        return std::nullopt;
    AIProcessingError stop = firstFailure ? *firstFailure
                                          : AIProcessingError::temporarilyUnavailable(u"appInBackground"_s);
    stop.appState = PipelineAppState::background;
    qCCritical(lcAI,
               "Pedido '%s': la app está %s sin tiempo de fondo continuado (%s) tras %d reintentos; se corta la "
               "corrida sin pedirlo.",
               qUtf8Printable(label), "background", qUtf8Printable(stop.diagnosticCode()), retries);
    return ModelRequestError(std::move(stop));
}

std::expected<std::chrono::milliseconds, ModelRequestError>
ModelRequestRunner::judgeFailure(const QString& label, const ModelRequestError& error, int& retries,
                                 std::optional<AIProcessingError>& candidate,
                                 const std::optional<AIProcessingError>& firstFailure) const
{
    const AIProcessingError* busy = processingError(error);
    if (!busy || !busy->isTemporarilyUnavailable())
        return std::unexpected(error);

    const PipelineAppState failureState = m_retryPolicy.appState();
    AIProcessingError current = AIProcessingError::temporarilyUnavailable(busy->detail, busy->busyCause, failureState);
    candidate = firstFailure ? *firstFailure : current;

    bool allowed = true;
    if (failureState == PipelineAppState::background)
        allowed = m_retryPolicy.hasContinuedBackgroundTime();
    allowed = allowed && std::size_t(retries) < m_retryPolicy.delays.size();
    const QByteArray stateText = rawValue(failureState).toUtf8();
    if (!allowed) {
        qCCritical(lcAI, "Pedido '%s': %s con la app %s tras %d reintentos; se corta la corrida.",
                   qUtf8Printable(label), qUtf8Printable(current.diagnosticCode()), stateText.constData(), retries);
        return std::unexpected(ModelRequestError(std::move(current)));
    }
    const auto delay = m_retryPolicy.delays[std::size_t(retries)];
    retries += 1;
    qCInfo(lcAI, "Pedido '%s': %s con la app %s; reintento %d en %s.", qUtf8Printable(label),
           qUtf8Printable(current.diagnosticCode()), stateText.constData(), retries, qUtf8Printable(delayText(delay)));
    return delay;
}

void ModelRequestRunner::logRecovered(const QString& label, int retries)
{
    qCInfo(lcAI, "Pedido '%s' salió tras %d reintentos.", qUtf8Printable(label), retries);
}

} // namespace tessaro
