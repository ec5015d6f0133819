#pragma once

#include "ai/AIProcessingError.h"
#include "ai/DeliverableGenerator.h"
#include "ai/DeliverableRecords.h"
#include "ai/DeliverableRunContext.h"
#include "ai/FoundationModelsAIService.h"

#include <qcoro/qcorotask.h>

#include <expected>
#include <optional>

namespace tessaro {

struct DeliverableRunState;

/// What every stage of the run shares, prepared once: the parts kept from `base`, the moments
/// to explain, the steps total, the pass text (the merged notes of a transcript longer than the
/// budget), the timeline source, the marker blocks and the fingerprint. An error of the
/// map-reduce ends the run.
QCoro::Task<std::expected<void, ModelRequestError>> setUpRun(DeliverableRunState& run,
                                                              std::optional<GeneratedDeliverables> base);

/// The run's result: the stages' values, the model, the failures in the order they were
/// recorded and the completed parts, with the request's corrector applied to the texts.
GeneratedDeliverables assembledResult(DeliverableRunState& run);

/// One complete generation of a meeting's deliverables on one backend: the shared set-up, the
/// map-reduce of a transcript longer than `budget`, the stages in their fixed order and the
/// result. `base` is a previous result to continue from: its unrecovered parts (and an empty
/// summary) are generated again and the rest is kept.
QCoro::Task<std::expected<GeneratedDeliverables, ModelRequestError>>
runDeliverables(FoundationModelsAIService& service, FoundationModelsAIService::Request request,
                FoundationModelsAIService::Prepared prepared, const DeliverableGenerator& generator, int budget,
                AIProcessingModel model, std::optional<GeneratedDeliverables> base, DeliverableRunContext context);

/// Runs the deliverables on the computer's generator with the budget left by the instruction
/// blocks, reporting the model to the checkpoint session; `base` as for `runDeliverables`.
QCoro::Task<std::expected<GeneratedDeliverables, ModelRequestError>>
runOnDevice(FoundationModelsAIService& service, FoundationModelsAIService::Request request,
            FoundationModelsAIService::Prepared prepared, DeliverableRunContext context,
            std::optional<GeneratedDeliverables> base = std::nullopt);

} // namespace tessaro
