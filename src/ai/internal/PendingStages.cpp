// Temporary bodies of the stages and services that the run calls before their own files exist.
// Each function moves out of this file when it is written in full; the file then goes.

#include "ai/internal/DeliverableRun.h"
#include "ai/internal/DeliverableStages.h"
#include "ai/internal/ResumablePass.h"

namespace tessaro {

using namespace Qt::StringLiterals;

QCoro::Task<std::expected<GeneratedDeliverables, ModelRequestError>>
runWithBackendPlan(FoundationModelsAIService& service, FoundationModelsAIService::Request request,
                   FoundationModelsAIService::Prepared prepared, DeliverableRunContext context)
{
    if (const auto& availability = service.configuration().availabilityError)
        if (auto error = availability(false))
            co_return std::unexpected(ModelRequestError(std::move(*error)));
    co_return co_await runOnDevice(service, std::move(request), std::move(prepared), std::move(context));
}

} // namespace tessaro
