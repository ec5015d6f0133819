#include "transcription/internal/LinuxLanguageSources.h"

#include "transcription/SpeechModelStore.h"
#include "transcription/internal/WhisperLanguageIdentifier.h"
#include "transcription/internal/WhisperLanguages.h"

#include <QSettings>

namespace tessaro {

using namespace Qt::StringLiterals;

LanguageCapabilities::Sources linuxLanguageSources()
{
    return {
        .transcriptionLocales =
            [] {
                QSettings defaults;
                if (SpeechModelStore(defaultSpeechModels(defaults)).installed().isEmpty())
                    return QList<SpeechLocale>{};
                // The installable models (tiny, base, small) predate Cantonese, whisper's last language.
                QStringList codes = WhisperLanguageIdentifier::languageCodes();
                codes.removeAll(u"yue"_s);
                return whisperLocales(codes);
            },
        .dictationLocales = [] { return QList<SpeechLocale>{SpeechLocale::fromIdentifier(u"en-US"_s)}; },
        .translationLanguages = [] { return QSet<QString>{}; },
        .modelAvailability = [] { return false; },
        .modelSupportsLocale = [](const SpeechLocale&) { return false; },
    };
}

} // namespace tessaro
