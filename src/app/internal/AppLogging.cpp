#include "app/internal/AppLogging.h"

namespace tessaro {
Q_LOGGING_CATEGORY(lcApp, "com.orvanta.tessaro.App")
}
