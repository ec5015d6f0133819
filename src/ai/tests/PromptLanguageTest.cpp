#include "ai/PromptLanguage.h"
#include "ai/tests/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

struct LanguageRow {
    const char* name;
    std::optional<QString> identifier;
    std::optional<QString> code;
    QString languageName;
};

void PrintTo(const LanguageRow& row, std::ostream* out)
{
    *out << row.name;
}

class PromptLanguageTest : public ::testing::TestWithParam<LanguageRow> {};

TEST_P(PromptLanguageTest, LanguageName_FollowsTheNormalizedCode)
{
    const LanguageRow& row = GetParam();
    EXPECT_EQ(normalizedLanguageCode(row.identifier), row.code);
    EXPECT_EQ(AIPrompts::languageName(row.identifier), row.languageName);
}

const QString sameLanguage = u"the same language as the transcript"_s;

INSTANTIATE_TEST_SUITE_P(
    Identifiers, PromptLanguageTest,
    ::testing::Values(
        LanguageRow{"spanish", u"es"_s, u"es"_s, u"Spanish"_s},
        LanguageRow{"englishUS", u"en_US"_s, u"en"_s, u"English"_s},
        LanguageRow{"portugalUnderscore", u"pt_PT"_s, u"pt"_s, u"European Portuguese"_s},
        LanguageRow{"portugalHyphen", u"pt-PT"_s, u"pt"_s, u"European Portuguese"_s},
        LanguageRow{"portugueseAlone", u"pt"_s, u"pt"_s, u"Brazilian Portuguese"_s},
        LanguageRow{"brazil", u"pt_BR"_s, u"pt"_s, u"Brazilian Portuguese"_s},
        LanguageRow{"angola", u"pt_AO"_s, u"pt"_s, u"Brazilian Portuguese"_s},
        LanguageRow{"taiwan", u"zh_TW"_s, u"zh-Hant"_s, u"Traditional Chinese"_s},
        LanguageRow{"hongKong", u"zh-HK"_s, u"zh-Hant"_s, u"Traditional Chinese"_s},
        LanguageRow{"traditionalScript", u"zh-Hant"_s, u"zh-Hant"_s, u"Traditional Chinese"_s},
        LanguageRow{"chineseAlone", u"zh"_s, u"zh"_s, u"Simplified Chinese"_s},
        LanguageRow{"mainland", u"zh_CN"_s, u"zh"_s, u"Simplified Chinese"_s},
        LanguageRow{"simplifiedInTaiwan", u"zh-Hans-TW"_s, u"zh"_s, u"Simplified Chinese"_s},
        LanguageRow{"bokmal", u"nb_NO"_s, u"nb"_s, u"Norwegian Bokmål"_s},
        LanguageRow{"nynorskOutsideTable", u"nn"_s, u"nn"_s, sameLanguage},
        LanguageRow{"russianOutsideTable", u"ru"_s, u"ru"_s, sameLanguage},
        LanguageRow{"polishOutsideTable", u"pl_PL"_s, u"pl"_s, sameLanguage},
        LanguageRow{"upperCaseCode", u"DE"_s, u"de"_s, u"German"_s},
        LanguageRow{"vietnamese", u"vi"_s, u"vi"_s, u"Vietnamese"_s},
        LanguageRow{"none", std::nullopt, std::nullopt, sameLanguage},
        LanguageRow{"empty", u""_s, std::nullopt, sameLanguage},
        LanguageRow{"onlySeparators", u"-_"_s, std::nullopt, sameLanguage}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
