#include "transcription/TextFolding.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

struct FoldCase {
    const char* name;
    QString text;
    QString folded;
};

class TextFoldingTest : public ::testing::TestWithParam<FoldCase> {};

TEST_P(TextFoldingTest, FoldedText_IgnoresCaseAndAccents)
{
    EXPECT_EQ(foldedText(GetParam().text), GetParam().folded);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextFoldingTest,
    ::testing::Values(FoldCase{"ascii", u"Hello World 42"_s, u"hello world 42"_s},
                      FoldCase{"spanishAccents", u"Reunión PRESUPUESTÁRIA"_s, u"reunion presupuestaria"_s},
                      FoldCase{"decomposedInput", u"Reu\u0301nio\u0301n"_s, u"reunion"_s},
                      FoldCase{"germanSharpS", u"Straße"_s, u"strasse"_s},
                      FoldCase{"frenchDiaeresis", u"Naïve Café"_s, u"naive cafe"_s},
                      FoldCase{"turkishDottedCapitalI", u"İstanbul"_s, u"istanbul"_s},
                      FoldCase{"hangulStaysComposed", u"한국어"_s, u"한국어"_s},
                      FoldCase{"emptyText", QString(), QString()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextFolding_Alphanumeric, LettersMarksAndNumbersOfEveryScript)
{
    for (const char32_t c : {U'a', U'Z', U'ñ', U'ж', U'日', U'5', U'\u0663', U'\u0301', U'\U0001D400'})
        EXPECT_TRUE(isAlphanumeric(c)) << unsigned(c);
    for (const char32_t c : {U' ', U'-', U'\'', U'’', U'¿', U'$', U'\n', U'😀'})
        EXPECT_FALSE(isAlphanumeric(c)) << unsigned(c);
}

} // namespace
} // namespace tessaro
