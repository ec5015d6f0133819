#include "transcription/internal/TranscriptionLogging.h"

namespace tessaro {
Q_LOGGING_CATEGORY(lcSpeechTranscription, "com.orvanta.tessaro.SpeechTranscription")
Q_LOGGING_CATEGORY(lcSpokenLanguageDetector, "com.orvanta.tessaro.SpokenLanguageDetector")
// Installing and removing speech model files.
Q_LOGGING_CATEGORY(lcSpeechModels, "com.orvanta.tessaro.SpeechModels")
}
