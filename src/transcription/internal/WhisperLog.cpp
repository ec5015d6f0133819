#include "transcription/internal/WhisperLog.h"

#include "transcription/internal/TranscriptionLogging.h"

#include <whisper.h>

#include "platform/LogLines.h"

#include <QByteArray>

#include <mutex>

namespace tessaro {

namespace {

void emitLine(ggml_log_level level, const QByteArray& line)
{
    switch (level) {
    case GGML_LOG_LEVEL_ERROR:
    case GGML_LOG_LEVEL_WARN:
        qCWarning(lcTranscription, "whisper: %s", line.constData());
        break;
    case GGML_LOG_LEVEL_NONE:
    case GGML_LOG_LEVEL_DEBUG:
    case GGML_LOG_LEVEL_INFO:
    case GGML_LOG_LEVEL_CONT:
        qCDebug(lcTranscription, "whisper: %s", line.constData());
        break;
    }
}

// whisper writes a line in pieces (GGML_LOG_LEVEL_CONT continues the previous one) ending in a
// newline; each thread assembles its own lines.
void forward(ggml_log_level level, const char* text, void*)
{
    thread_local LogLines lines;
    thread_local ggml_log_level pendingLevel = GGML_LOG_LEVEL_INFO;
    if (level != GGML_LOG_LEVEL_CONT)
        pendingLevel = level;
    for (const QByteArray& line : lines.add(text))
        emitLine(pendingLevel, line);
}

} // namespace

void routeWhisperLogToQt()
{
    static std::once_flag once;
    std::call_once(once, [] { whisper_log_set(forward, nullptr); });
}

} // namespace tessaro
