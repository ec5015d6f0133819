#include "ai/MapReduceCheckpointSession.h"
#include "ai/internal/DeliverableStages.h"

// What the run tells the checkpoint session in force; a run without one reports nothing.

namespace tessaro {

void reportReduceProgress(MapReduceCheckpointSession* session, int completed, int total)
{
    if (session)
        session->reportReduceProgress(completed, total);
}

void reportModel(MapReduceCheckpointSession* session, AIProcessingModel model)
{
    if (session)
        session->reportModel(model);
}

} // namespace tessaro
