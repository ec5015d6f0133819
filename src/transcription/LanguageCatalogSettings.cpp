// The transcription-language preferences of the catalogue.
#include "transcription/LanguageCatalog.h"

#include "transcription/SpeechLocales.h"

#include <QSettings>

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

const QString automatic = u"auto"_s;

QString languageKey()
{
    return u"transcriptionLanguage"_s;
}

QString variantKey(const QString& code)
{
    return u"transcriptionVariant."_s + code;
}

bool isSupported(const std::optional<QString>& code)
{
    return code && LanguageCatalog::supportedCodes().contains(*code);
}

/// code-REGION built afresh: es_MX gives es-MX and a script drops out.
QString codeRegion(const QString& code, const QString& region)
{
    return code + u'-' + region;
}

QString storedLanguage(QSettings& defaults)
{
    return defaults.value(languageKey(), automatic).toString();
}

QString catalogueDefault(const QString& code)
{
    if (const auto language = LanguageCatalog::language(code))
        return language->defaultIdentifier;
    return code;
}

} // namespace

QString LanguageCatalog::defaultIdentifier(const SpeechLocale& deviceLocale)
{
    const auto code = languageCode(deviceLocale);
    if (!code)
        return u"en-US"_s;
    if (const auto region = deviceLocale.region())
        return codeRegion(*code, *region);
    return catalogueDefault(*code);
}

QString LanguageCatalog::transcriptionIdentifier(const QString& stored, const SpeechLocale& deviceLocale)
{
    const QString value = stored.trimmed();
    if (value.isEmpty() || value == automatic)
        return defaultIdentifier(deviceLocale);
    const SpeechLocale locale = SpeechLocale::fromIdentifier(value);
    const auto code = languageCode(locale);
    if (!isSupported(code))
        return defaultIdentifier(deviceLocale);
    if (const auto region = locale.region())
        return codeRegion(*code, *region);
    if (languageCode(deviceLocale) == code && deviceLocale.region())
        return codeRegion(*code, *deviceLocale.region());
    return catalogueDefault(*code);
}

QString LanguageCatalog::resolvedLanguageSetting(const QString& stored, const SpeechLocale& deviceLocale)
{
    if (stored == automatic)
        return automatic;
    if (isSupported(languageCode(SpeechLocale::fromIdentifier(stored))))
        return transcriptionIdentifier(stored, deviceLocale);
    return automatic;
}

QString LanguageCatalog::transcriptionVariant(const QString& code, QSettings& defaults, const SpeechLocale& deviceLocale)
{
    const QString lower = code.toLower();
    const QVariant stored = defaults.value(variantKey(lower));
    if (stored.metaType().id() == QMetaType::QString) {
        const SpeechLocale locale = SpeechLocale::fromIdentifier(stored.toString());
        if (languageCode(locale) == lower && locale.region())
            return codeRegion(lower, *locale.region());
    }
    if (languageCode(deviceLocale) == lower && deviceLocale.region())
        return codeRegion(lower, *deviceLocale.region());
    return catalogueDefault(lower);
}

QString LanguageCatalog::automaticTranscriptionIdentifier(QSettings& defaults, const SpeechLocale& deviceLocale)
{
    const QString identifier = transcriptionIdentifier(automatic, deviceLocale);
    const auto code = languageCode(SpeechLocale::fromIdentifier(identifier));
    if (isSupported(code))
        return transcriptionVariant(*code, defaults, deviceLocale);
    return identifier;
}

QString LanguageCatalog::effectiveTranscriptionIdentifier(QSettings& defaults, const SpeechLocale& deviceLocale)
{
    const QString stored = storedLanguage(defaults);
    if (resolvedLanguageSetting(stored, deviceLocale) != automatic)
        return transcriptionIdentifier(stored, deviceLocale);
    return automaticTranscriptionIdentifier(defaults, deviceLocale);
}

std::optional<QString> LanguageCatalog::currentTranscriptionLanguage(QSettings& defaults, const SpeechLocale& deviceLocale)
{
    const QString stored = storedLanguage(defaults);
    if (resolvedLanguageSetting(stored, deviceLocale) == automatic)
        return std::nullopt;
    return transcriptionIdentifier(stored, deviceLocale);
}

QStringList LanguageCatalog::recentLanguageCodes(QSettings& defaults)
{
    const QHash<QString, double> times = lastTranscriptionTimes(defaults);
    QList<std::pair<QString, double>> entries;
    for (auto it = times.cbegin(); it != times.cend(); ++it)
        entries.append({it.key(), it.value()});
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        if (a.second != b.second)
            return a.second > b.second;
        return a.first < b.first;
    });
    QStringList codes;
    for (const auto& [identifier, time] : entries) {
        const auto code = languageCode(SpeechLocale::fromIdentifier(identifier));
        if (!isSupported(code) || codes.contains(*code))
            continue;
        codes.append(*code);
        if (codes.size() == 3)
            break;
    }
    return codes;
}

QList<LanguageCatalog::DetectionCandidate> LanguageCatalog::detectionCandidates(QSettings& defaults,
                                                                                 const SpeechLocale& deviceLocale,
                                                                                 const QStringList& preferredLanguages,
                                                                                 int limit)
{
    QList<std::optional<QString>> gathered;
    gathered.append(languageCode(SpeechLocale::fromIdentifier(automaticTranscriptionIdentifier(defaults, deviceLocale))));
    for (const QString& preferred : preferredLanguages)
        gathered.append(languageCode(SpeechLocale::fromIdentifier(preferred)));
    for (const QString& recent : recentLanguageCodes(defaults))
        gathered.append(recent);

    QStringList codes;
    for (const auto& code : gathered) {
        if (codes.size() >= limit - 2)
            break;
        if (!isSupported(code) || *code == u"es"_s || *code == u"en"_s || codes.contains(*code))
            continue;
        codes.append(*code);
    }
    codes << u"es"_s << u"en"_s;

    QList<DetectionCandidate> candidates;
    for (const QString& code : codes)
        candidates.append({code, transcriptionVariant(code, defaults, deviceLocale)});
    return candidates;
}

void LanguageCatalog::saveTranscriptionVariant(const QString& identifier, QSettings& defaults)
{
    const SpeechLocale locale = SpeechLocale::fromIdentifier(identifier);
    const auto code = languageCode(locale);
    if (isSupported(code) && locale.region())
        defaults.setValue(variantKey(*code), codeRegion(*code, *locale.region()));
}

QStringList LanguageCatalog::selectableIdentifiers(const QList<SpeechLocale>& locales, const QString& selection)
{
    QStringList identifiers;
    for (const SpeechLocale& locale : locales) {
        const auto code = languageCode(locale);
        if (!isSupported(code) || !locale.region())
            continue;
        const QString identifier = codeRegion(*code, *locale.region());
        if (!identifiers.contains(identifier))
            identifiers.append(identifier);
    }
    if (selection != automatic && !identifiers.contains(selection))
        identifiers.append(selection);
    sortByDisplayName(identifiers);
    return identifiers;
}

QStringList LanguageCatalog::variantIdentifiers(const QString& code, const QList<SpeechLocale>& locales,
                                                const QString& selection)
{
    const QString lower = code.toLower();
    QStringList result;
    for (const QString& identifier : selectableIdentifiers(locales, selection)) {
        if (languageCode(SpeechLocale::fromIdentifier(identifier)) == lower)
            result.append(identifier);
    }
    return result;
}

} // namespace tessaro
