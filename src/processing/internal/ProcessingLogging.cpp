#include "processing/internal/ProcessingLogging.h"

namespace tessaro {
Q_LOGGING_CATEGORY(lcProcessing, "com.orvanta.tessaro.ProcessingCoordinator")
}
