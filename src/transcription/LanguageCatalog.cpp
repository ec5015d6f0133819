#include "transcription/LanguageCatalog.h"

#include <QSettings>

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

LanguageCatalog::Language row(const char* code, const char* defaultIdentifier, std::initializer_list<const char*> variants)
{
    LanguageCatalog::Language language{QString::fromLatin1(code), QString::fromLatin1(defaultIdentifier), {}};
    for (const char* variant : variants)
        language.transcriptionVariants.append(QString::fromLatin1(variant));
    return language;
}

} // namespace

QString LanguageCatalog::rawValue(Tier tier)
{
    switch (tier) {
    case Tier::complete:
        return u"complete"_s;
    case Tier::transcriptionOnly:
        return u"transcriptionOnly"_s;
    case Tier::translationOnly:
        return u"translationOnly"_s;
    case Tier::unsupported:
        return u"unsupported"_s;
    }
    return {};
}

std::optional<LanguageCatalog::Tier> LanguageCatalog::tier(const QString& rawValue)
{
    for (Tier tier : allTiers()) {
        if (LanguageCatalog::rawValue(tier) == rawValue)
            return tier;
    }
    return std::nullopt;
}

const QList<LanguageCatalog::Tier>& LanguageCatalog::allTiers()
{
    static const QList<Tier> tiers{Tier::complete, Tier::transcriptionOnly, Tier::translationOnly, Tier::unsupported};
    return tiers;
}

const QList<LanguageCatalog::Language>& LanguageCatalog::languages()
{
    static const QList<Language> rows{
        row("es", "es-ES", {"es-CL", "es-ES", "es-MX", "es-US"}),
        row("en", "en-US", {"en-AU", "en-CA", "en-GB", "en-IE", "en-IN", "en-NZ", "en-SG", "en-US", "en-ZA"}),
        row("pt", "pt-BR", {"pt-BR", "pt-PT"}),
        row("fr", "fr-FR", {"fr-BE", "fr-CA", "fr-CH", "fr-FR"}),
        row("de", "de-DE", {"de-AT", "de-CH", "de-DE"}),
        row("it", "it-IT", {"it-CH", "it-IT"}),
        row("ja", "ja-JP", {"ja-JP"}),
        row("ko", "ko-KR", {"ko-KR"}),
        row("zh", "zh-CN", {"zh-CN", "zh-HK", "zh-TW"}),
        row("yue", "yue-CN", {"yue-CN"}),
        row("hi", "hi-IN", {"hi-IN"}),
        row("bn", "bn-IN", {"bn-IN"}),
        row("gu", "gu-IN", {"gu-IN"}),
        row("kn", "kn-IN", {"kn-IN"}),
        row("ks", "ks-IN", {"ks-IN"}),
        row("mai", "mai-IN", {"mai-IN"}),
        row("ml", "ml-IN", {"ml-IN"}),
        row("mr", "mr-IN", {"mr-IN"}),
        row("ne", "ne-IN", {"ne-IN"}),
        row("or", "or-IN", {"or-IN"}),
        row("pa", "pa-IN", {"pa-IN"}),
        row("ta", "ta-IN", {"ta-IN"}),
        row("te", "te-IN", {"te-IN"}),
        row("ur", "ur-IN", {"ur-IN"}),
        row("da", "da-DK", {"da-DK"}),
        row("nl", "nl-NL", {"nl-BE", "nl-NL"}),
        row("nb", "nb-NO", {"nb-NO"}),
        row("sv", "sv-SE", {"sv-SE"}),
        row("tr", "tr-TR", {"tr-TR"}),
        row("vi", "vi-VN", {"vi-VN"}),
    };
    return rows;
}

const QList<LanguageCatalog::Language>& LanguageCatalog::unlistedLanguages()
{
    static const QList<Language> rows{
        row("ar", "ar-SA", {}), row("fi", "fi-FI", {}), row("he", "he-IL", {}),
        row("id", "id-ID", {}), row("ms", "ms-MY", {}), row("pl", "pl-PL", {}),
        row("ru", "ru-RU", {}), row("th", "th-TH", {}), row("uk", "uk-UA", {}),
    };
    return rows;
}

const QList<LanguageCatalog::Language>& LanguageCatalog::allLanguages()
{
    static const QList<Language> rows = languages() + unlistedLanguages();
    return rows;
}

const QSet<QString>& LanguageCatalog::supportedCodes()
{
    static const QSet<QString> codes = [] {
        QSet<QString> set;
        for (const Language& language : languages())
            set.insert(language.code);
        return set;
    }();
    return codes;
}

const QSet<QString>& LanguageCatalog::minutesCodes()
{
    static const QSet<QString> codes{u"da"_s, u"de"_s, u"en"_s, u"es"_s, u"fr"_s, u"it"_s, u"ja"_s, u"ko"_s,
                                     u"nb"_s, u"nl"_s, u"pt"_s, u"sv"_s, u"tr"_s, u"vi"_s, u"zh"_s};
    return codes;
}

QString LanguageCatalog::minutesLanguageForTranscriptionOnly(QSettings& defaults, const QString& fallbackIdentifier)
{
    const QVariant stored = defaults.value(u"minutesLanguageForTranscriptionOnly"_s);
    // Lower-cased only: a value with stray blanks is no code and falls through.
    if (const QString chosen = stored.toString().toLower(); stored.isValid() && minutesCodes().contains(chosen))
        return chosen;
    if (const auto fallback = languageCode(SpeechLocale::fromIdentifier(fallbackIdentifier));
        fallback && minutesCodes().contains(*fallback))
        return *fallback;
    return u"en"_s;
}

const QStringList& LanguageCatalog::minutesNLLanguages()
{
    static const QStringList languages = [] {
        QStringList codes = minutesCodes().values();
        std::sort(codes.begin(), codes.end());
        QStringList result;
        for (const QString& code : codes)
            result += nlLanguages(code);
        return result;
    }();
    return languages;
}

const QStringList& LanguageCatalog::allVariantIdentifiers()
{
    static const QStringList identifiers = [] {
        QStringList result;
        for (const Language& language : languages())
            result += language.transcriptionVariants;
        return result;
    }();
    return identifiers;
}

std::optional<QString> LanguageCatalog::languageCode(const SpeechLocale& locale)
{
    return locale.languageCode();
}

std::optional<LanguageCatalog::Language> LanguageCatalog::language(const QString& code)
{
    const QString lower = code.toLower();
    for (const Language& language : allLanguages()) {
        if (language.code == lower)
            return language;
    }
    return std::nullopt;
}

QStringList LanguageCatalog::nlLanguages(const QString& code)
{
    const QString lower = code.toLower();
    if (lower == u"zh"_s)
        return {u"zh-Hans"_s, u"zh-Hant"_s};
    return {lower};
}

QString LanguageCatalog::code(const QString& nlLanguage)
{
    if (nlLanguage == u"zh-Hans"_s || nlLanguage == u"zh-Hant"_s)
        return u"zh"_s;
    return nlLanguage;
}

} // namespace tessaro
