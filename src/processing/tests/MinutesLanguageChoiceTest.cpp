#include "processing/internal/MinutesLanguageChoice.h"

#include <qcoro/qcorotask.h>

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

struct ResolvedCase {
    const char* name;
    QVariant setting;
    QString applicationLanguage;
    QString expected;
};

void PrintTo(const ResolvedCase& c, std::ostream* out)
{
    *out << c.name;
}

class ResolvedMinutesLanguageTest : public ::testing::TestWithParam<ResolvedCase> {};

TEST_P(ResolvedMinutesLanguageTest, ChoosesTheSettingThenTheApplicationLanguageThenEnglish)
{
    QTemporaryDir folder;
    QSettings defaults(folder.filePath(u"defaults.ini"_s), QSettings::IniFormat);
    if (GetParam().setting.isValid())
        defaults.setValue(QLatin1String(MinutesLanguageChoice::settingKey), GetParam().setting);
    EXPECT_EQ(MinutesLanguageChoice::resolvedMinutesLanguage(defaults, GetParam().applicationLanguage),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Settings, ResolvedMinutesLanguageTest,
                         ::testing::Values(ResolvedCase{"SettingInCapitals", u"PT"_s, u"es"_s, u"pt"_s},
                                           ResolvedCase{"EmptySettingTakesApplication", u""_s, u"es"_s, u"es"_s},
                                           ResolvedCase{"NoSettingTakesApplication", QVariant(), u"de"_s, u"de"_s},
                                           ResolvedCase{"BothOutsideTheList", u"xx"_s, u"eu"_s, u"en"_s},
                                           ResolvedCase{"SpanishInCapitals", u"ES"_s, u"de"_s, u"es"_s},
                                           // Lower-cased, never trimmed: a stray blank makes it no code.
                                           ResolvedCase{"LeadingSpaceFallsThrough", u" es"_s, u"de"_s, u"de"_s},
                                           ResolvedCase{"RussianTakesTheFallbackLocale", u"ru"_s, u"pt-BR"_s, u"pt"_s},
                                           ResolvedCase{"FallbackWithUnderscore", QVariant(), u"fr_CA"_s, u"fr"_s},
                                           ResolvedCase{"FallbackLocaleOutsideTheList", u"ru"_s, u"ca-ES"_s, u"en"_s},
                                           ResolvedCase{"NoFallbackLanguage", QVariant(), u""_s, u"en"_s}));

struct RouteCase {
    const char* name;
    std::optional<QString> language;
    LanguageCatalog::Tier tier;
    QString resolved;
    std::optional<QString> expected;
    bool asksTier = true;
};

void PrintTo(const RouteCase& c, std::ostream* out)
{
    *out << c.name;
}

class TranscriptionOnlyMinutesLanguageTest : public ::testing::TestWithParam<RouteCase> {};

TEST_P(TranscriptionOnlyMinutesLanguageTest, WritesMinutesInAnotherLanguageOnlyForTranscriptionOnlyLanguages)
{
    const RouteCase& c = GetParam();
    QStringList asked;
    const auto tier = [&asked, &c](SpeechLocale locale) -> QCoro::Task<LanguageCatalog::Tier> {
        asked << locale.identifier();
        co_return c.tier;
    };
    const auto catalogueLocale = [](QString identifier) { return SpeechLocale::fromIdentifier(identifier + u"-XX"_s); };

    const auto result = QCoro::waitFor(MinutesLanguageChoice::transcriptionOnlyMinutesLanguage(
        QUuid::createUuid(), c.language, catalogueLocale, tier, c.resolved));

    EXPECT_EQ(result, c.expected);
    // The tier is asked of the catalogue locale of the meeting's language.
    EXPECT_EQ(asked, c.asksTier ? QStringList{*c.language + u"-XX"_s} : QStringList());
}

using Tier = LanguageCatalog::Tier;

INSTANTIATE_TEST_SUITE_P(
    Meetings, TranscriptionOnlyMinutesLanguageTest,
    ::testing::Values(RouteCase{"TranscriptionOnlyGivesTheResolvedLanguage", u"ca"_s, Tier::transcriptionOnly, u"pt"_s, u"pt"_s},
                      RouteCase{"SameLanguageGivesNone", u"ca"_s, Tier::transcriptionOnly, u"ca"_s, std::nullopt},
                      RouteCase{"CompleteTierGivesNone", u"es"_s, Tier::complete, u"pt"_s, std::nullopt},
                      RouteCase{"UnsupportedTierGivesNone", u"eu"_s, Tier::unsupported, u"en"_s, std::nullopt},
                      RouteCase{"NoLanguageAsksNothing", std::nullopt, Tier::transcriptionOnly, u"en"_s, std::nullopt,
                                false}));

} // namespace
