#include "transcription/internal/PocketSphinxLog.h"

#include "transcription/internal/TranscriptionLogging.h"

#include <pocketsphinx.h>
#include <sphinxbase/err.h>

#include <QString>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

void forward(void*, err_lvl_t level, const char* format, ...)
{
    if (level < ERR_WARN)
        return;
    std::array<char, 1024> message{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message.data(), message.size(), format, arguments);
    va_end(arguments);
    const QString text = QString::fromUtf8(message.data()).trimmed();
    if (level == ERR_WARN)
        qCDebug(lcTranscription).noquote() << u"Aviso de PocketSphinx: %1"_s.arg(text);
    else
        qCWarning(lcTranscription).noquote() << u"Error de PocketSphinx: %1"_s.arg(text);
}

} // namespace

void routePocketSphinxLog()
{
    static std::once_flag once;
    std::call_once(once, [] {
        err_set_callback(forward, nullptr);
        // The configuration dump bypasses the callback and writes to this stream directly.
        err_set_logfp(nullptr);
    });
}

} // namespace tessaro
