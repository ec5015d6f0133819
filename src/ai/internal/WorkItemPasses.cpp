#include "ai/internal/ActionItemsAndDecisionsRequests.h"
#include "ai/internal/LaterPassOperations.h"

namespace tessaro {

using namespace Qt::StringLiterals;

PassOperation<std::vector<ActionItemDTO>> generateActionItems(const DeliverableRunState& run)
{
    return [imageGenerator = run.imageGenerator, prepared = run.prepared, generator = &run.generator,
            promptSet = run.request.promptSet, text = run.chapteredText, stop = run.context.stop] {
        return actionItemsWithPhotoFallback(u"actionItems"_s, imageGenerator, prepared, *generator, promptSet, text,
                                            prepared.instructions, stop);
    };
}

PassOperation<std::vector<DecisionDTO>> generateDecisions(const DeliverableRunState& run)
{
    return [imageGenerator = run.imageGenerator, prepared = run.prepared, generator = &run.generator,
            promptSet = run.request.promptSet, text = run.chapteredText, markers = run.decisionMarkers,
            stop = run.context.stop] {
        return decisionsWithPhotoFallback(u"decisions"_s, imageGenerator, prepared, *generator, promptSet, text,
                                          markers, prepared.instructions, stop);
    };
}

} // namespace tessaro
