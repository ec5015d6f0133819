#include "processing/internal/PipelineContext.h"

#include "processing/ProcessingCoordinator.h"
#include "processing/internal/ProcessingLogging.h"
#include "store/PersistenceStore.h"

namespace tessaro {

const ProcessingServices& PipelineContext::services() const
{
    return coordinator.services();
}

void saveIgnoringFailure(PersistenceStore& store)
{
    if (auto saved = store.save(); !saved)
        qCWarning(lcProcessing).noquote() << QStringLiteral("No se pudo guardar: %1").arg(saved.error().description());
}

} // namespace tessaro
