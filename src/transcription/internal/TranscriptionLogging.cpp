#include "transcription/internal/TranscriptionLogging.h"

namespace tessaro {
Q_LOGGING_CATEGORY(lcTranscription, "com.orvanta.tessaro.Transcription")
}
