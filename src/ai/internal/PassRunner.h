#pragma once

#include "ai/AIProcessingError.h"
#include "ai/DeliverableRecords.h"
#include "ai/ModelRequestRunner.h"
#include "ai/internal/DeliverableRunState.h"

#include <qcoro/qcorotask.h>

#include <expected>
#include <variant>
#include <vector>

namespace tessaro {

template <class T>
using PassOperation = ModelRequestRunner::Operation<T>;
template <class T>
using PassResult = QCoro::Task<std::expected<T, ModelRequestError>>;

namespace passlog {
void runCut(const QString& part, const AIProcessingError& error);
void cloudSilent(const QString& part, const AIProcessingError& error);
void degraded(const QString& part, const AIProcessingError& error);
} // namespace passlog

/// One pass: `operation` through the request runner, and then its value; or, for an ordinary
/// failure (refused, undecodable, too long, unavailable model), one unrecovered record of
/// `part` in `failures` and the fallback. Only a cancellation, the move to the background, a
/// busy model (`temporarilyUnavailable`) and a silent remote backend (`cloudUnavailable`) come
/// back as errors: they are the caller's to handle.
template <class T>
PassResult<T> runPass(ModelRequestRunner& runner, QString part, T fallback, AIProcessingModel model,
                      std::vector<DeliverableFailure>& failures, PassOperation<T> operation,
                      ModelRequestScope scope)
{
    // Started, then awaited: GCC 12 destroys an aggregate built among a co_await's arguments twice.
    auto request = runner.runModelRequest<T>(part, model, failures, std::move(operation), std::move(scope));
    auto result = co_await request;
    if (result)
        co_return result;
    const AIProcessingError* error = processingError(result.error());
    if (!error)
        co_return result; // a cancellation or the move to the background, unchanged
    switch (error->errorCase) {
    case AIProcessingError::Case::temporarilyUnavailable:
        passlog::runCut(part, *error);
        co_return result;
    case AIProcessingError::Case::cloudUnavailable:
        passlog::cloudSilent(part, *error);
        co_return result;
    case AIProcessingError::Case::intelligenceUnavailable:
    case AIProcessingError::Case::generationFailed:
    case AIProcessingError::Case::contextOverflow:
        break;
    }
    passlog::degraded(part, *error);
    failures.push_back(DeliverableFailure{part, *error, false, std::nullopt});
    co_return std::move(fallback);
}

/// `runPass` on the run's runner, model, failures and request scope.
template <class T>
PassResult<T> runPass(DeliverableRunState& run, QString part, T fallback, PassOperation<T> operation)
{
    return runPass<T>(run.service.runner(), std::move(part), std::move(fallback), run.model, run.failures,
                      std::move(operation), run.requestScope());
}

} // namespace tessaro
