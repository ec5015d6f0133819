#include "transcription/LanguageCatalog.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

TEST(LanguageCatalogTest, Tables_HaveTheirShape)
{
    EXPECT_EQ(LanguageCatalog::languages().size(), 30);
    EXPECT_EQ(LanguageCatalog::unlistedLanguages().size(), 9);
    EXPECT_EQ(LanguageCatalog::allLanguages().size(), 39);
    EXPECT_EQ(LanguageCatalog::allLanguages().first().code, u"es"_s);
    EXPECT_EQ(LanguageCatalog::allLanguages().last().code, u"uk"_s);
    EXPECT_EQ(LanguageCatalog::languages()[24].code, u"da"_s); // the six rows da…vi follow the 24
    EXPECT_EQ(LanguageCatalog::supportedCodes().size(), 30);
    EXPECT_FALSE(LanguageCatalog::supportedCodes().contains(u"fi"_s));
    EXPECT_EQ(LanguageCatalog::minutesCodes().size(), 15);
    EXPECT_FALSE(LanguageCatalog::minutesCodes().contains(u"yue"_s));

    const QStringList& variants = LanguageCatalog::allVariantIdentifiers();
    EXPECT_EQ(variants.size(), 51);
    EXPECT_EQ(variants.first(), u"es-CL"_s);
    EXPECT_EQ(variants.last(), u"vi-VN"_s);

    const QStringList& nl = LanguageCatalog::minutesNLLanguages();
    EXPECT_EQ(nl.size(), 16);
    EXPECT_EQ(nl.first(), u"da"_s);
    EXPECT_EQ(nl.mid(14), (QStringList{u"zh-Hans"_s, u"zh-Hant"_s}));

    for (const auto& language : LanguageCatalog::languages()) {
        EXPECT_FALSE(language.transcriptionVariants.isEmpty()) << language.code.toStdString();
        EXPECT_TRUE(language.transcriptionVariants.contains(language.defaultIdentifier)) << language.code.toStdString();
    }
}

TEST(LanguageCatalogTest, Lookups_IgnoreLetterCase)
{
    const auto english = LanguageCatalog::language(u"EN"_s);
    ASSERT_TRUE(english);
    EXPECT_EQ(english->defaultIdentifier, u"en-US"_s);
    EXPECT_EQ(LanguageCatalog::language(u"fi"_s)->defaultIdentifier, u"fi-FI"_s);
    EXPECT_FALSE(LanguageCatalog::language(u"xx"_s));

    EXPECT_EQ(LanguageCatalog::nlLanguages(u"ZH"_s), (QStringList{u"zh-Hans"_s, u"zh-Hant"_s}));
    EXPECT_EQ(LanguageCatalog::nlLanguages(u"De"_s), QStringList{u"de"_s});
    EXPECT_EQ(LanguageCatalog::code(u"zh-Hant"_s), u"zh"_s);
    EXPECT_EQ(LanguageCatalog::code(u"zh-Hans"_s), u"zh"_s);
    EXPECT_EQ(LanguageCatalog::code(u"fr"_s), u"fr"_s);

    EXPECT_EQ(LanguageCatalog::languageCode(SpeechLocale::fromIdentifier(u"pt_BR"_s)), u"pt"_s);
    EXPECT_EQ(LanguageCatalog::languageCode(SpeechLocale::fromIdentifier(u""_s)), std::nullopt);
}

TEST(LanguageCatalogTest, Tier_RawValuesRoundTrip)
{
    QStringList raws;
    for (const auto tier : LanguageCatalog::allTiers()) {
        raws.append(LanguageCatalog::rawValue(tier));
        EXPECT_EQ(LanguageCatalog::tier(LanguageCatalog::rawValue(tier)), tier);
    }
    EXPECT_EQ(raws, (QStringList{u"complete"_s, u"transcriptionOnly"_s, u"translationOnly"_s, u"unsupported"_s}));
    EXPECT_EQ(LanguageCatalog::tier(u"Complete"_s), std::nullopt);
}

} // namespace
} // namespace tessaro
