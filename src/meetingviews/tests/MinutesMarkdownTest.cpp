#include "meetingviews/MinutesMarkdown.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using MinutesMarkdown::Block;
using MinutesMarkdown::InlineRun;
using MinutesMarkdown::InlineText;
using Kind = MinutesMarkdown::Block::Kind;

Block heading(int level, const QString& text)
{
    return Block{Kind::heading, level, MinutesMarkdown::inlineText(text), std::nullopt};
}

Block bullet(const QString& text, std::optional<double> time = std::nullopt)
{
    return Block{Kind::bullet, 0, MinutesMarkdown::inlineText(text), time};
}

Block paragraph(const QString& text, std::optional<double> time = std::nullopt)
{
    return Block{Kind::paragraph, 0, MinutesMarkdown::inlineText(text), time};
}

Block spacer()
{
    return Block{};
}

std::string describe(const QList<Block>& blocks)
{
    std::string out;
    for (const Block& b : blocks) {
        const char* kinds[] = {"heading", "bullet", "paragraph", "spacer"};
        out += kinds[int(b.kind)];
        if (b.level)
            out += std::to_string(b.level);
        out += "'" + MinutesMarkdown::plainText(b.text).toStdString() + "'";
        if (b.time)
            out += "@" + std::to_string(*b.time);
        out += " | ";
    }
    return out;
}

struct ParseCase {
    const char* name;
    QString text;
    QList<Block> blocks;
};

void PrintTo(const ParseCase& c, std::ostream* out)
{
    *out << c.name;
}

class MinutesMarkdownParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(MinutesMarkdownParseTest, Parse_ReadsLinesIntoBlocks)
{
    const ParseCase& c = GetParam();
    const QList<Block> blocks = MinutesMarkdown::parse(c.text);
    EXPECT_EQ(blocks, c.blocks) << describe(blocks);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MinutesMarkdownParseTest,
    ::testing::Values(
        ParseCase{"Empty", u""_s, {}},
        ParseCase{"OnlyBlankLines", u"\n  \n\t\n\u00A0"_s, {}},
        ParseCase{"SpacersBetweenBlocksOnly", u"Intro\n\n\n- [01:15] Point\n\n"_s,
                  {paragraph(u"Intro"_s), spacer(), bullet(u"Point"_s, 75)}},
        ParseCase{"HashWithoutSpaceIsText", u"#Title"_s, {paragraph(u"#Title"_s)}},
        ParseCase{"LevelOneHeading", u"# Title"_s, {heading(1, u"Title"_s)}},
        ParseCase{"LevelSixHeadingTrimmed", u"######   Deep  "_s, {heading(6, u"Deep"_s)}},
        ParseCase{"SevenHashesAreText", u"####### Too deep"_s, {paragraph(u"####### Too deep"_s)}},
        ParseCase{"HashesAndATrimmedSpace", u"### "_s, {paragraph(u"###"_s)}},
        ParseCase{"HashAndTabIsText", u"#\tTitle"_s, {paragraph(u"#\tTitle"_s)}},
        ParseCase{"IndentedStarBullet", u"  * item"_s, {bullet(u"item"_s)}},
        ParseCase{"DashWithoutSpaceIsText", u"-item"_s, {paragraph(u"-item"_s)}},
        ParseCase{"LoneDash", u"-"_s, {paragraph(u"-"_s)}},
        ParseCase{"LoneDashAndSpace", u"- "_s, {paragraph(u"-"_s)}},
        ParseCase{"DotBulletWithHour", u"• [1:00:00] Kick-off"_s, {bullet(u"Kick-off"_s, 3600)}},
        ParseCase{"NumberedLineIsParagraph", u"1. Item"_s, {paragraph(u"1. Item"_s)}},
        ParseCase{"BracketWithoutStamp", u"[Note] text"_s, {paragraph(u"[Note] text"_s)}},
        ParseCase{"FourPiecesNoStamp", u"[12:34:56:78] x"_s, {paragraph(u"[12:34:56:78] x"_s)}},
        ParseCase{"BlanksInStampNoStamp", u"[ 12:34 ] x"_s, {paragraph(u"[ 12:34 ] x"_s)}},
        ParseCase{"StampAlone", u"[12:34]"_s, {paragraph(u""_s, 754)}},
        ParseCase{"HeadingKeepsItsBracket", u"## [00:10] Start"_s, {heading(2, u"[00:10] Start"_s)}},
        ParseCase{"CarriageReturnLineFeedGivesSpacers", u"One\r\nTwo\r\nThree"_s,
                  {paragraph(u"One"_s), spacer(), paragraph(u"Two"_s), spacer(), paragraph(u"Three"_s)}},
        ParseCase{"OtherLineBreaks", u"A\u2028B\u0085C\vD\fE\u2029F"_s,
                  {paragraph(u"A"_s), paragraph(u"B"_s), paragraph(u"C"_s), paragraph(u"D"_s), paragraph(u"E"_s),
                   paragraph(u"F"_s)}},
        // Without a stamp the rest is not trimmed: the second space after the dash stays.
        ParseCase{"DoubleSpaceAfterDashKept", u"-  wide"_s, {bullet(u" wide"_s)}},
        ParseCase{"NoBreakSpaceIsBlank", u"\u00A0- [00:05]\u2003Point\u00A0"_s, {bullet(u"Point"_s, 5)}}),
    [](const auto& info) { return std::string(info.param.name); });

struct StampCase {
    const char* name;
    QString text;
    std::optional<double> seconds;
};

void PrintTo(const StampCase& c, std::ostream* out)
{
    *out << c.name;
}

class MinutesMarkdownStampTest : public ::testing::TestWithParam<StampCase> {};

TEST_P(MinutesMarkdownStampTest, TimestampSeconds_FoldsTwoOrThreePieces)
{
    EXPECT_EQ(MinutesMarkdown::timestampSeconds(GetParam().text), GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(
    Stamps, MinutesMarkdownStampTest,
    ::testing::Values(StampCase{"MinutesSeconds", u"12:34"_s, 754}, StampCase{"Hours", u"1:02:03"_s, 3723},
                      StampCase{"UnlimitedPieces", u"99:99"_s, 99 * 60 + 99},
                      StampCase{"DoubleColonReadsAsOne", u"1::05"_s, 65},
                      StampCase{"LeadingAndTrailingColon", u":3:04:"_s, 184},
                      StampCase{"OnePiece", u"42"_s, std::nullopt},
                      StampCase{"FourPieces", u"1:2:3:4"_s, std::nullopt},
                      StampCase{"Empty", u""_s, std::nullopt},
                      StampCase{"Sign", u"-1:30"_s, std::nullopt},
                      StampCase{"Decimal", u"1:30.5"_s, std::nullopt},
                      StampCase{"Blank", u"1: 30"_s, std::nullopt},
                      // Numerals other than the ASCII digits are numeric but count as 0.
                      StampCase{"ArabicIndicDigitsCountZero", u"\u0661:30"_s, 30},
                      StampCase{"FractionCountsZero", u"2:\u00BD"_s, 120},
                      StampCase{"SuperscriptCountsZero", u"\u00B2:10"_s, 10},
                      StampCase{"MathematicalDigitOutsideTheBasicPlane", u"1:\U0001D7CF"_s, 60},
                      StampCase{"Letters", u"ab:cd"_s, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MinutesMarkdownTest, LeadingTimestamp_TrimsOnlyAfterAStamp)
{
    using Result = std::pair<std::optional<double>, QString>;
    EXPECT_EQ(MinutesMarkdown::leadingTimestamp(u"[00:05]   hi  "_s), Result(5, u"hi"_s));
    EXPECT_EQ(MinutesMarkdown::leadingTimestamp(u" plain  "_s), Result(std::nullopt, u" plain  "_s));
    EXPECT_EQ(MinutesMarkdown::leadingTimestamp(u"[00:05 open"_s), Result(std::nullopt, u"[00:05 open"_s));
    // The first "]" closes the stamp.
    EXPECT_EQ(MinutesMarkdown::leadingTimestamp(u"[1:00]] x"_s), Result(60, u"] x"_s));
}

TEST(MinutesMarkdownTest, HeadingLevel_NeedsOneToSixHashesAndASpace)
{
    EXPECT_EQ(MinutesMarkdown::headingLevel(u"# a"_s), 1);
    EXPECT_EQ(MinutesMarkdown::headingLevel(u"###### a"_s), 6);
    EXPECT_EQ(MinutesMarkdown::headingLevel(u"####### a"_s), std::nullopt);
    EXPECT_EQ(MinutesMarkdown::headingLevel(u"##"_s), std::nullopt);
    EXPECT_EQ(MinutesMarkdown::headingLevel(u"a # b"_s), std::nullopt);
    EXPECT_EQ(MinutesMarkdown::headingLevel(u""_s), std::nullopt);
}

struct LabelCase {
    const char* name;
    double seconds;
    const char* label;
};

void PrintTo(const LabelCase& c, std::ostream* out)
{
    *out << c.name;
}

class TimestampLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(TimestampLabelTest, Label_CutsToWholeSeconds)
{
    EXPECT_EQ(MinutesMarkdown::timestampLabel(GetParam().seconds), QString::fromUtf8(GetParam().label));
}

INSTANTIATE_TEST_SUITE_P(
    Labels, TimestampLabelTest,
    ::testing::Values(LabelCase{"Zero", 0, "00:00"}, LabelCase{"MinuteAndAQuarter", 75, "01:15"},
                      LabelCase{"JustBelowAMinute", 59.9, "00:59"}, LabelCase{"HourLessASecond", 3599, "59:59"},
                      LabelCase{"OneHour", 3600, "1:00:00"}, LabelCase{"HourTwoThree", 3723, "1:02:03"},
                      LabelCase{"ManyHours", 36000 + 61, "10:01:01"}, LabelCase{"Negative", -5, "00:00"},
                      LabelCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), "00:00"},
                      LabelCase{"Infinite", std::numeric_limits<double>::infinity(), "2500000000000000:00:00"},
                      LabelCase{"Absurd", 1e30, "2500000000000000:00:00"}),
    [](const auto& info) { return std::string(info.param.name); });

struct InlineCase {
    const char* name;
    QString text;
    InlineText runs;
};

void PrintTo(const InlineCase& c, std::ostream* out)
{
    *out << c.name;
}

class InlineMarkdownTest : public ::testing::TestWithParam<InlineCase> {};

TEST_P(InlineMarkdownTest, InlineText_StylesRunsAndKeepsEverythingElse)
{
    const InlineText runs = MinutesMarkdown::inlineText(GetParam().text);
    std::string got;
    for (const InlineRun& r : runs)
        got += "[" + r.text.toStdString() + "|" + std::to_string(r.styles) + "|" + r.link.toStdString() + "]";
    EXPECT_EQ(runs, GetParam().runs) << got;
}

using S = MinutesMarkdown::InlineStyle;

InlineRun R(const QString& text, int styles = 0, const QString& link = {})
{
    return InlineRun{text, styles, link};
}

INSTANTIATE_TEST_SUITE_P(
    Inline, InlineMarkdownTest,
    ::testing::Values(
        InlineCase{"Plain", u"just text"_s, {R(u"just text"_s)}},
        InlineCase{"Empty", u""_s, {}},
        InlineCase{"Strong", u"a **b** c"_s, {R(u"a "_s), R(u"b"_s, S::strong), R(u" c"_s)}},
        InlineCase{"UnderscoreStrong", u"__b__"_s, {R(u"b"_s, S::strong)}},
        InlineCase{"Emphasis", u"*b*"_s, {R(u"b"_s, S::emphasis)}},
        InlineCase{"StrongAndEmphasis", u"***b***"_s, {R(u"b"_s, S::strong | S::emphasis)}},
        InlineCase{"NestedEmphasisInStrong", u"**a *b* c**"_s,
                   {R(u"a "_s, S::strong), R(u"b"_s, S::strong | S::emphasis), R(u" c"_s, S::strong)}},
        InlineCase{"Code", u"run `make -j3` now"_s, {R(u"run "_s), R(u"make -j3"_s, S::code), R(u" now"_s)}},
        InlineCase{"CodeKeepsMarks", u"`**not**`"_s, {R(u"**not**"_s, S::code)}},
        InlineCase{"UnclosedCode", u"a ` b"_s, {R(u"a ` b"_s)}},
        InlineCase{"Strike", u"~~gone~~"_s, {R(u"gone"_s, S::strikethrough)}},
        InlineCase{"Link", u"see [the plan](https://example.com/p) now"_s,
                   {R(u"see "_s), R(u"the plan"_s, 0, u"https://example.com/p"_s), R(u" now"_s)}},
        InlineCase{"StrongLinkText", u"[**x**](u)"_s, {R(u"x"_s, S::strong, u"u"_s)}},
        InlineCase{"Autolink", u"<https://example.com>"_s, {R(u"https://example.com"_s, 0, u"https://example.com"_s)}},
        InlineCase{"BracketsWithoutTarget", u"[Note] text"_s, {R(u"[Note] text"_s)}},
        InlineCase{"IntrawordUnderscoreStays", u"snake_case_name"_s, {R(u"snake_case_name"_s)}},
        InlineCase{"UnmatchedStar", u"2 * 3 = 6"_s, {R(u"2 * 3 = 6"_s)}},
        InlineCase{"Escapes", u"\\*not\\*"_s, {R(u"*not*"_s)}},
        InlineCase{"BlockSyntaxStaysText", u"# not a heading\n> nor a quote"_s, {R(u"# not a heading\n> nor a quote"_s)}},
        InlineCase{"WhitespaceKept", u"  two  spaces\t"_s, {R(u"  two  spaces\t"_s)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MinutesMarkdownTest, RichText_EscapesTextAndKeepsWhitespace)
{
    const QString html = MinutesMarkdown::richText(MinutesMarkdown::inlineText(u"<b>a</b> & **b** [l](x\"y)"_s));
    EXPECT_EQ(html, u"<span style=\"white-space:pre-wrap\">&lt;b&gt;a&lt;/b&gt; &amp; <b>b</b> "
                    u"<a href=\"x&quot;y\">l</a></span>"_s);
    EXPECT_EQ(MinutesMarkdown::richText(MinutesMarkdown::inlineText(u"[l](u)"_s), QColor(0x11, 0x22, 0x33)),
              u"<span style=\"white-space:pre-wrap\"><a href=\"u\"><span style=\"color:#112233\">l</span></a></span>"_s);
}

} // namespace
} // namespace tessaro
