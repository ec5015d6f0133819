#include "platform/Graphemes.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

struct GraphemesCase {
    const char* name;
    QString text;
    std::vector<qsizetype> ends;
};

class GraphemesTest : public ::testing::TestWithParam<GraphemesCase> {};

TEST_P(GraphemesTest, CountAndEnds_AgreeOnUserPerceivedCharacters)
{
    const GraphemesCase& row = GetParam();
    EXPECT_EQ(graphemeEnds(row.text), row.ends);
    EXPECT_EQ(graphemeCount(row.text), qsizetype(row.ends.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, GraphemesTest,
    ::testing::Values(GraphemesCase{"Empty", u""_s, {}},
                      GraphemesCase{"PlainLatin", u"Año"_s, {1, 2, 3}},
                      GraphemesCase{"CarriageReturnLineFeed_IsOne", u"a\r\nb"_s, {1, 3, 4}},
                      GraphemesCase{"LoneCarriageReturn", u"a\rb"_s, {1, 2, 3}},
                      GraphemesCase{"CombiningMark", u"Cafe\u0301"_s, {1, 2, 3, 5}},
                      GraphemesCase{"JoinerAfterLetter", u"a\u200Db"_s, {2, 3}},
                      GraphemesCase{"FamilyEmoji", u"\U0001F468\u200D\U0001F469\u200D\U0001F467!"_s, {8, 9}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GraphemesTest, LeftGraphemes_KeepsWholeCharacters)
{
    EXPECT_EQ(leftGraphemes(u"Cafe\u0301s"_s, 4), u"Cafe\u0301"_s);
    EXPECT_EQ(leftGraphemes(u"ab"_s, 5), u"ab"_s);
    EXPECT_EQ(leftGraphemes(u"ab"_s, 0), u""_s);
}

} // namespace
} // namespace tessaro
