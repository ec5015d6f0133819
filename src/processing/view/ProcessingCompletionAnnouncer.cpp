#include "processing/view/ProcessingCompletionAnnouncer.h"

namespace tessaro {

ProcessingCompletionAnnouncer::ProcessingCompletionAnnouncer(QObject* parent)
    : QObject(parent)
{
}

void ProcessingCompletionAnnouncer::observe(const ObservedProcessing& observed)
{
    const std::optional<ObservedProcessing> before = std::exchange(m_observed, observed);
    if (!before || *before == observed || !announcesProcessingCompletion(*before, observed))
        return;
    m_announcement = title(ProcessingStage::ready);
    Q_EMIT announced();
}

} // namespace tessaro
