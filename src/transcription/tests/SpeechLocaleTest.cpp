#include "transcription/SpeechLocale.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

TEST(SpeechLocaleTest, FromIdentifier_SplitsLanguageScriptRegion)
{
    const struct {
        const char* text;
        const char* identifier;
        const char* language; ///< "" for none
        const char* region;   ///< "" for none
    } cases[] = {
        {"en-GB", "en-GB", "en", "GB"},
        {"en_us", "en-US", "en", "US"},
        {"es-419", "es-419", "es", "419"},
        {"zh-hans-cn", "zh-Hans-CN", "zh", "CN"},
        {"yue-CN", "yue-CN", "yue", "CN"},
        {"pt", "pt", "pt", ""},
        {" fr-CA\n", "fr-CA", "fr", "CA"},
        {"und-US", "und-US", "", ""},
        {"", "", "", ""},
        {"1234", "1234", "", ""},
    };
    for (const auto& c : cases) {
        const SpeechLocale locale = SpeechLocale::fromIdentifier(QString::fromLatin1(c.text));
        EXPECT_EQ(locale.identifier(), QString::fromLatin1(c.identifier)) << c.text;
        EXPECT_EQ(locale.languageCode().value_or(QString()), QString::fromLatin1(c.language)) << c.text;
        EXPECT_EQ(locale.region().value_or(QString()), QString::fromLatin1(c.region)) << c.text;
    }
}

TEST(SpeechLocaleTest, DisplayName_NamesKnownLanguagesOnly)
{
    EXPECT_EQ(SpeechLocale::fromIdentifier(u"en-GB"_s).displayName(), u"English (United Kingdom)"_s);
    EXPECT_EQ(SpeechLocale::fromIdentifier(u"fr"_s).displayName(), u"French"_s);
    EXPECT_EQ(SpeechLocale::fromIdentifier(u"xx-YY"_s).displayName(), u"xx-YY"_s);
}

TEST(SpeechLocaleTest, SortByDisplayName_OrdersByNameThenIdentifier)
{
    QStringList identifiers{u"fr-FR"_s, u"en-US"_s, u"de-DE"_s, u"en-GB"_s, u"xx"_s};
    sortByDisplayName(identifiers);
    EXPECT_EQ(identifiers, (QStringList{u"en-GB"_s, u"en-US"_s, u"fr-FR"_s, u"de-DE"_s, u"xx"_s}));
}

} // namespace
} // namespace tessaro
