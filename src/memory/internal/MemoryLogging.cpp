#include "memory/internal/MemoryLogging.h"

namespace tessaro {
Q_LOGGING_CATEGORY(lcMemory, "com.orvanta.tessaro.Memory")
}
