#pragma once

#include "ai/AIProcessingError.h"
#include "ai/DeliverableGenerator.h"
#include "ai/DeliverableRecords.h"
#include "ai/DeliverableRunContext.h"
#include "ai/FoundationModelsAIService.h"

#include <qcoro/qcorotask.h>

#include <expected>
#include <optional>
#include <vector>

// Where a run's passes go: the computer's model, or the remote "Cloud AI" backend for a transcript
// too long for the computer when the user or the organisation allows it; what the computer does
// with a remote run that stopped answering or left passes undone; and the hand-over to the remote
// backend of a run on the computer when the application goes to the background.

namespace tessaro {

/// A run planned on the remote backend.
struct CloudPlan {
    const DeliverableGenerator* generator = nullptr;
    FoundationModelsAIService::Prepared prepared; ///< without images
    int budget = 0;                               ///< weighted characters of transcript per request
};

/// How a run on the remote backend ended.
struct CloudOutcome {
    /// With deliverables: complete, completed on the computer, or partial with passes left for later.
    std::optional<GeneratedDeliverables> finished;
    /// Without usable deliverables: why.
    std::vector<DeliverableFailure> failures;
};

/// The remote server does not report its context window; requests are sized for the common one.
inline constexpr int cloudContextTokens = 32768;

/// Weighted characters of transcript a remote request may take for a context window of
/// `contextTokens`: (tokens − 8000, at least 0) × 7 / 2, rounded down.
int cloudCharacterBudget(int contextTokens);

/// The remote plan of a run, or none to run on the computer: there must be a remote generator and
/// permission, and, unless `force`d, a transcript too long for the computer; the remote backend
/// must be available (else `failure` receives a recovered "privateCloudCompute" record) and the
/// transcript must fit its budget.
std::optional<CloudPlan> cloudPlan(const FoundationModelsAIService& service, const FoundationModelsAIService::Request& request,
                                   int blocksCharacters, bool force, std::optional<DeliverableFailure>& failure);

/// Runs the deliverables on the remote backend. Passes it left undone are completed on the
/// computer, or left for later while the application is in the background; a run that failed
/// outright gives the failures. The only error is `RequestCancelled`.
QCoro::Task<std::expected<CloudOutcome, ModelRequestError>>
runOnCloud(FoundationModelsAIService& service, CloudPlan plan, FoundationModelsAIService::Request request,
           FoundationModelsAIService::Prepared devicePrepared, DeliverableRunContext context);

/// The error that leaves a failed remote run for the foreground instead of the computer's model,
/// when the application is in the background; none otherwise.
std::optional<AIProcessingError> cloudFailureInBackground(const FoundationModelsAIService& service,
                                                          const std::vector<DeliverableFailure>& failures);

/// Generates on the computer what the remote result `cloud` left undone and merges both; `cloud`
/// unchanged when the computer cannot help and `cloud` has a summary, or when the application went
/// to the background meanwhile.
QCoro::Task<std::expected<GeneratedDeliverables, ModelRequestError>>
completeOnDevice(FoundationModelsAIService& service, GeneratedDeliverables cloud,
                 FoundationModelsAIService::Request request, FoundationModelsAIService::Prepared prepared,
                 DeliverableRunContext context);

/// The deliverables of the computer's completion `device` of the remote result `cloud`: the
/// computer's values and parts, the backend that produced them, the remote failures carried as
/// recovered (marked "privateCloudCompute.") and then the computer's.
GeneratedDeliverables mergedCloudCompletion(const GeneratedDeliverables& cloud, GeneratedDeliverables device);

} // namespace tessaro
