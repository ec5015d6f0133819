#include "ai/internal/LlamaLog.h"

#include "ai/internal/AILogging.h"

#include <llama.h>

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
        qCWarning(lcAI, "llama: %s", line.constData());
        break;
    case GGML_LOG_LEVEL_NONE:
    case GGML_LOG_LEVEL_DEBUG:
    case GGML_LOG_LEVEL_INFO:
    case GGML_LOG_LEVEL_CONT:
        qCDebug(lcAI, "llama: %s", line.constData());
        break;
    }
}

// A line arrives in pieces (GGML_LOG_LEVEL_CONT continues the previous one) and ends in a newline;
// each thread assembles its own lines.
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

void routeLlamaLogToQt()
{
    static std::once_flag once;
    std::call_once(once, [] { llama_log_set(forward, nullptr); });
}

void prepareLlamaRuntime()
{
    static std::once_flag backend;
    std::call_once(backend, [] { llama_backend_init(); });
    routeLlamaLogToQt();
}

} // namespace tessaro
