#include "ai/internal/AILogging.h"

namespace tessaro {
Q_LOGGING_CATEGORY(lcAI, "com.orvanta.tessaro.AI")
}
