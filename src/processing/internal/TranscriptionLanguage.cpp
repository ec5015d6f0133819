#include "processing/internal/TranscriptionLanguage.h"

#include "transcription/LanguageCatalog.h"

#include <QSettings>

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

TranscriptionLanguage::Plan TranscriptionLanguage::plan(const Meeting& meeting, QSettings& defaults,
                                                        const SpeechLocale& deviceLocale)
{
    if (meeting.language)
        return {catalogueLocale(*meeting.language, defaults, deviceLocale), std::nullopt};
    if (meeting.languageSource() == LanguageSource::detectionRequested)
        return {};
    const QString setting = defaults.value(u"transcriptionLanguage"_s, u"auto"_s).toString();
    if (LanguageCatalog::resolvedLanguageSetting(setting, deviceLocale) == u"auto"_s)
        return {};
    const QString identifier = LanguageCatalog::transcriptionIdentifier(setting, deviceLocale);
    return {catalogueLocale(identifier, defaults, deviceLocale), identifier};
}

SpeechLocale TranscriptionLanguage::catalogueLocale(const QString& identifier, QSettings& defaults,
                                                    const SpeechLocale& deviceLocale)
{
    const SpeechLocale locale = SpeechLocale::fromIdentifier(identifier);
    const auto code = LanguageCatalog::languageCode(locale);
    if (!code || !LanguageCatalog::supportedCodes().contains(*code))
        return locale;
    if (locale.region())
        return SpeechLocale::fromIdentifier(LanguageCatalog::transcriptionIdentifier(identifier, deviceLocale));
    return SpeechLocale::fromIdentifier(LanguageCatalog::transcriptionVariant(*code, defaults, deviceLocale));
}

int TranscriptionLanguage::candidateCount(int maximumReservedLocales)
{
    if (maximumReservedLocales < 3)
        return minimumCandidates;
    return std::min(maximumReservedLocales, maximumCandidates);
}

void TranscriptionLanguage::store(Meeting& meeting, const QString& language, std::optional<LanguageSource> source,
                                  const QDateTime& now)
{
    meeting.set(&Meeting::language, std::optional<QString>(language));
    meeting.setLanguageSource(source);
    meeting.set(&Meeting::updatedAt, now);
}

} // namespace tessaro
