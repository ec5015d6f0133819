#include "processing/internal/ProcessingPanelLogging.h"

namespace tessaro {

Q_LOGGING_CATEGORY(lcProcessingPanel, "com.orvanta.tessaro.ProcessingPanel")

} // namespace tessaro
