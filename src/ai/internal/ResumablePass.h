#pragma once

#include "ai/PassOutputs.h"
#include "ai/internal/DeliverableRunState.h"
#include "ai/internal/DeliverableStages.h"
#include "ai/internal/PassRunner.h"

namespace tessaro {

namespace passlog {
void cloudStoppedMidRun(const QString& part, const AIProcessingError& error);
} // namespace passlog

/// The output of `part` stored in the checkpoint for this run's inputs; none without a session,
/// when nothing is stored, or when what is stored no longer reads as a `T`.
template <class T>
std::optional<T> storedPassOutput(const DeliverableRunState& run, const QString& part)
{
    if (!run.context.checkpoint)
        return std::nullopt;
    return storedPassOutput<T>(part, run.fingerprint, *run.context.checkpoint);
}

/// Keeps a finished output of `part` in the checkpoint, when the run has one.
template <class T>
void storePassOutput(const DeliverableRunState& run, const T& value, const QString& part)
{
    if (run.context.checkpoint)
        storePassOutput(value, part, run.fingerprint, *run.context.checkpoint);
}

/// Where the value of `part` comes from, without counting a step: the output stored in the
/// checkpoint (the part is then completed); the fallback and one failure once the remote
/// backend has stopped answering in this run; else the pass. A pass that ends without an
/// unrecovered failure is stored and completed. When the remote backend stops answering during
/// a run on it, the pass records the failure, cuts the run (later parts fail at once with the
/// same error, to be generated on the computer) and returns the fallback; every other error of
/// the pass is returned.
template <class T>
PassResult<T> resumablePassUncounted(DeliverableRunState& run, QString part, T fallback, PassOperation<T> operation)
{
    if (auto stored = storedPassOutput<T>(run, part)) {
        run.completedParts.insert(part);
        co_return std::move(*stored);
    }
    if (run.cutError) {
        run.failures.push_back(DeliverableFailure{part, *run.cutError, false, std::nullopt});
        co_return std::move(fallback);
    }
    const std::size_t mark = run.failures.size();
    // Started, then awaited: GCC 12 destroys an aggregate built among a co_await's arguments twice.
    auto pass = runPass<T>(run, part, fallback, std::move(operation));
    auto result = co_await pass;
    if (result) {
        if (!run.hasUnrecoveredFailureSince(mark)) {
            storePassOutput(run, *result, part);
            run.completedParts.insert(part);
        }
        co_return result;
    }
    const AIProcessingError* error = processingError(result.error());
    if (error && error->errorCase == AIProcessingError::Case::cloudUnavailable
        && run.model == AIProcessingModel::privateCloudCompute) {
        passlog::cloudStoppedMidRun(part, *error);
        run.cutError = *error;
        run.failures.push_back(DeliverableFailure{part, *error, false, std::nullopt});
        co_return std::move(fallback);
    }
    co_return result;
}

/// The value of `part`, counting one step however it ends: the kept base's value when the run
/// continues a previous result that holds it, else as `resumablePassUncounted`.
template <class T>
PassResult<T> resumablePass(DeliverableRunState& run, QString part, T fallback, T GeneratedDeliverables::*keptField,
                            PassOperation<T> operation)
{
    if (run.keepsPart(part)) {
        run.countStep();
        co_return (*run.keptBase).*keptField;
    }
    auto pass = resumablePassUncounted<T>(run, std::move(part), std::move(fallback), std::move(operation));
    auto result = co_await pass;
    run.countStep();
    co_return result;
}

} // namespace tessaro
