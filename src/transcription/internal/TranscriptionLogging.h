#pragma once

#include <QLoggingCategory>

namespace tessaro {
Q_DECLARE_LOGGING_CATEGORY(lcSpeechTranscription)
Q_DECLARE_LOGGING_CATEGORY(lcSpokenLanguageDetector)
Q_DECLARE_LOGGING_CATEGORY(lcSpeechModels)
}
