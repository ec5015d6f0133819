#include "recording/internal/RecordingLogging.h"

namespace tessaro {
Q_LOGGING_CATEGORY(lcRecording, "com.orvanta.tessaro.Recording")
}
