#include "ai/WeightedLength.h"

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

struct LengthRow {
    const char* name;
    QString text;
    qsizetype characters;
    qsizetype weighted;
};

class WeightedLengthTest : public ::testing::TestWithParam<LengthRow> {};

TEST_P(WeightedLengthTest, WeightedLength_CountsWideScalarsThreeTimes)
{
    EXPECT_EQ(characterCount(GetParam().text), GetParam().characters);
    EXPECT_EQ(weightedLength(GetParam().text), GetParam().weighted);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WeightedLengthTest,
    ::testing::Values(LengthRow{"empty", QString(), 0, 0}, LengthRow{"latin", u"Hola, qué tal"_s, 13, 13},
                      // One syllable written as three conjoining jamo: one character, three wide scalars.
                      LengthRow{"conjoiningJamo", u"\u1112\u1161\u11AB"_s, 1, 7},
                      LengthRow{"precomposedHangul", u"한"_s, 1, 3}, LengthRow{"kanaAndKanji", u"会議です"_s, 4, 12},
                      LengthRow{"fullWidthDigit", u"１"_s, 1, 3},
                      LengthRow{"extensionBIdeograph", u"\U00020000"_s, 1, 3},
                      LengthRow{"emojiIsNotWide", u"👍🏽"_s, 1, 1},
                      LengthRow{"combiningAccent", u"e\u0301"_s, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
