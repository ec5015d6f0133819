#include "transcription/internal/WhisperLanguages.h"

#include "transcription/LanguageCatalog.h"

namespace tessaro {

using namespace Qt::StringLiterals;

QString catalogueLanguageCode(const QString& whisperCode)
{
    return whisperCode == u"no"_s ? u"nb"_s : whisperCode;
}

QString whisperLanguageCode(const QString& catalogueCode)
{
    return catalogueCode == u"nb"_s ? u"no"_s : catalogueCode;
}

QList<SpeechLocale> whisperLocales(const QStringList& whisperCodes)
{
    QList<SpeechLocale> locales;
    for (const QString& whisperCode : whisperCodes) {
        const QString code = catalogueLanguageCode(whisperCode);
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
