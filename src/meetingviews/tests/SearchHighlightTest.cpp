#include "meetingviews/SearchHighlight.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

using SearchHighlight::Range;

struct HighlightCase {
    const char* name;
    QString text;
    QString query;
    std::vector<Range> ranges;
};

class SearchHighlightTable : public ::testing::TestWithParam<HighlightCase> {};

TEST_P(SearchHighlightTable, SearchHighlight_Ranges_FindQueryWords)
{
    const HighlightCase& row = GetParam();
    EXPECT_EQ(SearchHighlight::ranges(row.text, row.query), row.ranges);
}

INSTANTIATE_TEST_SUITE_P(
    Queries, SearchHighlightTable,
    ::testing::Values(
        HighlightCase{"diacriticsAndCaseIgnored", u"Résumé review"_s, u"resume"_s, {{0, 6}}},
        HighlightCase{"decomposedAccentBelongsToItsLetter", u"Re\u0301sume\u0301 ok"_s, u"RESUME"_s, {{0, 8}}},
        HighlightCase{"singleLetterNeverMarked", u"a banana"_s, u"a"_s, {}},
        HighlightCase{"repeatedWordMarksTwice", u"re: rework"_s, u"re re"_s, {{0, 2}, {4, 6}, {0, 2}, {4, 6}}},
        HighlightCase{"everyWordInQueryOrder", u"Budget and roadmap"_s, u"roadmap  budget"_s, {{11, 18}, {0, 6}}},
        HighlightCase{"emptyText", u""_s, u"budget"_s, {}},
        HighlightCase{"emptyQuery", u"Budget"_s, u""_s, {}},
        HighlightCase{"noOverlapInsideOneWord", u"aaaa"_s, u"aa"_s, {{0, 2}, {2, 4}}}),
    [](const ::testing::TestParamInfo<HighlightCase>& info) { return std::string(info.param.name); });

TEST(SearchHighlight, SearchHighlight_RichText_MarksAndEscapes)
{
    // Given a text with markup characters and a query word in it
    const QString html = SearchHighlight::richText(u"<b>Budget</b> & more"_s, u"budget"_s, QColor(0x33, 0x44, 0x55));
    // Then the text is escaped and only the word is wrapped in the mark
    EXPECT_EQ(html, u"&lt;b&gt;<span style=\"font-weight:bold; color:#334455; background-color:rgba(51, 68, 85, 14%)\">"
                    "Budget</span>&lt;/b&gt; &amp; more"_s);
}

} // namespace
} // namespace tessaro
