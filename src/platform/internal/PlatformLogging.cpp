#include "platform/internal/PlatformLogging.h"

namespace tessaro {
Q_LOGGING_CATEGORY(lcPlatform, "com.orvanta.tessaro.Platform")
}
