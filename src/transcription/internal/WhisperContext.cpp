#include "transcription/internal/WhisperContext.h"

#include "transcription/internal/TranscriptionLogging.h"
#include "transcription/internal/WhisperLog.h"
#include "transcription/internal/WhisperModelFile.h"

#include <whisper.h>

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <thread>

namespace tessaro {

using namespace Qt::StringLiterals;

void WhisperContextDeleter::operator()(whisper_context* context) const
{
    whisper_free(context);
}

std::expected<WhisperContextPointer, TranscriptionError> loadWhisperContext(const QString& path)
{
    routeWhisperLogToQt();
    const auto failed = [] {
        return std::unexpected(TranscriptionError::transcriptionFailed(
            QCoreApplication::translate("WhisperRecognizer", "The speech model could not be loaded.")));
    };
    if (auto checked = checkWhisperModelFile(path); !checked) {
        qCWarning(lcTranscription, "El archivo no es un modelo de whisper válido (%s): %s",
                  qUtf8Printable(path), qUtf8Printable(checked.error()));
        return failed();
    }
    whisper_context_params params = whisper_context_default_params();
    params.use_gpu = false;
    WhisperContextPointer context(whisper_init_from_file_with_params(QFile::encodeName(path).constData(), params));
    if (!context) {
        qCWarning(lcTranscription, "whisper no pudo cargar el modelo %s", qUtf8Printable(path));
        return failed();
    }
    return context;
}

int whisperModelLanguageCount(whisper_context* context)
{
    if (!whisper_is_multilingual(context))
        return 1;
    // The language tokens sit between the start and translate tokens of the vocabulary.
    return whisper_token_translate(context) - whisper_token_sot(context) - 1;
}

int whisperThreadCount()
{
    return int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
}

} // namespace tessaro
