// Minimal bodies of the stages whose full forms are being written in their own files; each
// function leaves this file when its own file lands.

#include "ai/FoundationModelsAIService.h"
#include "ai/TranscriptText.h"
#include "processing/ProcessingCoordinator.h"
#include "processing/internal/PipelineContext.h"
#include "processing/internal/PipelineMeetingHelpers.h"
#include "processing/internal/PipelineStages.h"
#include "store/PersistenceStore.h"

#include <qcoro/qcorofuture.h>

#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

QCoro::Task<std::vector<TranscriptSegmentDTO>> redactTranscript(PipelineContext&, std::vector<TranscriptSegmentDTO> segments,
                                                               Meeting&)
{
    co_return segments;
}

void recordDeliverableRedactions(PipelineContext&, Meeting&, const std::optional<QString>&)
{
}

} // namespace tessaro
