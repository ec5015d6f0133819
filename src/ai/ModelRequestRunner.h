#pragma once

#include "ai/AIModelGate.h"
#include "ai/AIProcessingError.h"
#include "ai/AIRetryPolicy.h"
#include "ai/DeliverableRecords.h"

#include <qcoro/qcorotask.h>

#include <QUuid>

#include <expected>
#include <functional>
#include <stop_token>
#include <vector>

namespace tessaro {

/// How one request is run, beyond the request itself.
struct ModelRequestScope {
    /// The computer is completing the parts that a remote run left unfinished: a background
    /// state then ends the request with `MovedToBackground`.
    bool isCompletingCloudRun = false;
    /// Cancels the request at its next wait (the gate, the model, the wait before a retry).
    std::stop_token stop;
};

/// Runs every request meeting processing sends to the language model: under the shared model
/// gate for each attempt, retried after growing delays while the model reports itself busy
/// (`temporarilyUnavailable`), never started or retried while the application is in the
/// background without time to finish. Every other failure is handed back unchanged at once.
class ModelRequestRunner {
public:
    template <class T>
    using Operation = std::function<QCoro::Task<std::expected<T, ModelRequestError>>()>;

    /// `gate` must outlive the runner.
    ModelRequestRunner(AIModelGate& gate, AIRetryPolicy retryPolicy);

    /// Performs `operation` until it succeeds or the retry rules stop it. A success after retries
    /// appends to `failures` one recovered record, "retry " followed by `label`, carrying the
    /// first busy failure; nothing else is ever appended. `failures` must outlive the run (the
    /// caller awaits it).
    template <class T>
    QCoro::Task<std::expected<T, ModelRequestError>> runModelRequest(QString label, AIProcessingModel model,
                                                                     std::vector<DeliverableFailure>& failures,
                                                                     Operation<T> operation,
                                                                     ModelRequestScope scope = {});

private:
    /// What the checks before an attempt decided: none to go ahead.
    std::optional<ModelRequestError> checkBeforeAttempt(const QString& label, int retries,
                                                        const std::optional<AIProcessingError>& firstFailure,
                                                        bool isCompletingCloudRun) const;
    /// Judges a failed attempt: the delay before the retry, or the error that ends the run.
    /// `firstFailure` becomes the candidate first failure when a retry is allowed.
    std::expected<std::chrono::milliseconds, ModelRequestError>
    judgeFailure(const QString& label, const ModelRequestError& error, int& retries,
                 std::optional<AIProcessingError>& candidate, const std::optional<AIProcessingError>& firstFailure) const;
    static void logRecovered(const QString& label, int retries);

    AIModelGate& m_gate;
    AIRetryPolicy m_retryPolicy;
};

template <class T>
QCoro::Task<std::expected<T, ModelRequestError>>
ModelRequestRunner::runModelRequest(QString label, AIProcessingModel model, std::vector<DeliverableFailure>& failures,
                                    Operation<T> operation, ModelRequestScope scope)
{
    int retries = 0;
    std::optional<AIProcessingError> firstFailure;
    const QUuid holder = QUuid::createUuid();
    while (true) {
        if (auto stop = checkBeforeAttempt(label, retries, firstFailure, scope.isCompletingCloudRun))
            co_return std::unexpected(std::move(*stop));

        ModelRequestError error = RequestCancelled{};
        const auto acquired = co_await m_gate.acquire(holder, scope.stop);
        if (acquired) {
            auto result = co_await operation();
            m_gate.release(holder);
            if (result) {
                if (firstFailure) {
                    logRecovered(label, retries);
                    failures.push_back(DeliverableFailure{QStringLiteral("retry ") + label, *firstFailure, true, model});
                }
                co_return result;
            }
            error = std::move(result.error());
        } else {
            // Each run asks under an identity of its own, so the gate can only refuse a stopped run.
            Q_ASSERT(acquired.error() == AIModelGate::Refusal::cancelled);
        }

        std::optional<AIProcessingError> candidate;
        const auto delay = judgeFailure(label, error, retries, candidate, firstFailure);
        if (!delay)
            co_return std::unexpected(delay.error());
        if (!co_await m_retryPolicy.sleep(*delay, scope.stop))
            co_return std::unexpected(ModelRequestError(RequestCancelled{}));
        firstFailure = candidate;
    }
}

} // namespace tessaro
