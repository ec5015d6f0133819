#include "ai/internal/CheckpointLogging.h"

namespace tessaro {
Q_LOGGING_CATEGORY(lcMapReduceCheckpoint, "com.orvanta.tessaro.MapReduceCheckpoint")
}
