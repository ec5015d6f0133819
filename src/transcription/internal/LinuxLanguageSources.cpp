#include "transcription/internal/LinuxLanguageSources.h"

#include "transcription/LanguageModelAnswers.h"
#include "transcription/SpeechModels.h"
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
                if (speechModelStore(defaultSpeechModels(defaults)).installed().isEmpty())
                    return QList<SpeechLocale>{};
                // The installable models (tiny, base, small) predate Cantonese, whisper's last language.
                QStringList codes = WhisperLanguageIdentifier::languageCodes();
                codes.removeAll(u"yue"_s);
                return whisperLocales(codes);
            },
        .dictationLocales = [] { return QList<SpeechLocale>{SpeechLocale::fromIdentifier(u"en-US"_s)}; },
        .translationLanguages = [] { return QSet<QString>{}; },
        .modelAvailability =
            [] {
                const auto isAvailable = languageModelAnswers().isAvailable;
                return isAvailable && isAvailable();
            },
        .modelSupportsLocale =
            [](const SpeechLocale& locale) {
                const auto writesIn = languageModelAnswers().writesIn;
                return writesIn && writesIn(locale);
            },
    };
}

} // namespace tessaro
