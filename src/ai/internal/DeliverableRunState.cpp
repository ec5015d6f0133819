#include "ai/internal/DeliverableRunState.h"

#include "ai/internal/DeliverableStages.h"

#include <algorithm>

namespace tessaro {

DeliverableRunState::DeliverableRunState(Service& service, const Service::Request& request,
                                         const Service::Prepared& prepared, const DeliverableGenerator& generator,
                                         int budget, AIProcessingModel model, DeliverableRunContext context)
    : service(service)
    , request(request)
    , prepared(prepared)
    , generator(generator)
    , budget(budget)
    , model(model)
    , context(std::move(context))
{
}

ModelRequestScope DeliverableRunState::requestScope() const
{
    return ModelRequestScope{context.allowsCloudFallback, context.stop};
}

void DeliverableRunState::countStep()
{
    ++stepsDone;
    reportSteps();
}

void DeliverableRunState::reportSteps() const
{
    reportReduceProgress(context.checkpoint, stepsDone, stepsTotal);
}

bool DeliverableRunState::keepsPart(const QString& part) const
{
    return keptBase && !redoSet.contains(part);
}

bool DeliverableRunState::hasUnrecoveredFailureSince(std::size_t mark) const
{
    return std::any_of(failures.begin() + std::ptrdiff_t(std::min(mark, failures.size())), failures.end(),
                       [](const DeliverableFailure& failure) { return !failure.recovered; });
}

} // namespace tessaro
