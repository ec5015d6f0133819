#include "transcription/internal/WhisperLanguages.h"

#include "transcription/LanguageCatalog.h"

namespace tessaro {

using namespace Qt::StringLiterals;

QList<SpeechLocale> whisperLocales(const QStringList& whisperCodes)
{
    QList<SpeechLocale> locales;
    for (const QString& whisperCode : whisperCodes) {
        // whisper's "no" is the catalogue's Norwegian Bokmål.
        const QString code = whisperCode == u"no"_s ? u"nb"_s : whisperCode;
        const auto language = LanguageCatalog::language(code);
        if (!language) {
            locales.append(SpeechLocale::fromIdentifier(code));
            continue;
        }
        const QStringList identifiers = language->transcriptionVariants.isEmpty()
            ? QStringList{language->defaultIdentifier}
            : language->transcriptionVariants;
        locales += speechLocales(identifiers);
    }
    return locales;
}

} // namespace tessaro
