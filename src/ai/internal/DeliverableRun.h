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

/// One complete generation of a meeting's deliverables on one backend: the shared set-up, the
/// map-reduce of a transcript longer than `budget`, the stages in their fixed order and the
/// result. `base` is a previous result to continue from: its unrecovered parts (and an empty
/// summary) are generated again and the rest is kept.
QCoro::Task<std::expected<GeneratedDeliverables, ModelRequestError>>
runDeliverables(FoundationModelsAIService& service, FoundationModelsAIService::Request request,
                FoundationModelsAIService::Prepared prepared, const DeliverableGenerator& generator, int budget,
                AIProcessingModel model, std::optional<GeneratedDeliverables> base, DeliverableRunContext context);

/// Runs the deliverables on the computer's generator with the budget left by the instruction
/// blocks, reporting the model to the checkpoint session.
QCoro::Task<std::expected<GeneratedDeliverables, ModelRequestError>>
runOnDevice(FoundationModelsAIService& service, FoundationModelsAIService::Request request,
            FoundationModelsAIService::Prepared prepared, DeliverableRunContext context);

} // namespace tessaro
