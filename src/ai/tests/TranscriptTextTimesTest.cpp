#include "ai/TranscriptText.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

struct ClockCase {
    const char* name;
    QString text;
    std::optional<double> seconds;
};

class ParseClockTimeTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ParseClockTimeTest, ParseClockTime_ReadsMinutesAndHours)
{
    EXPECT_EQ(TranscriptText::parseClockTime(GetParam().text), GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseClockTimeTest,
    ::testing::Values(ClockCase{"minutes", u"12:34"_s, 754}, ClockCase{"brackets", u"[12:34]"_s, 754},
                      ClockCase{"parenthesesAndSpaces", u"  (12:34) \n"_s, 754},
                      ClockCase{"oneDigitMinutes", u"2:05"_s, 125}, ClockCase{"hours", u"1:02:03"_s, 3723},
                      ClockCase{"threeDigitMinutes", u"123:45"_s, 7425},
                      ClockCase{"oneDigitSeconds", u"12:5"_s, std::nullopt},
                      ClockCase{"sixtySeconds", u"12:60"_s, std::nullopt},
                      ClockCase{"sixtyMinutesInHourForm", u"1:60:00"_s, std::nullopt},
                      ClockCase{"oneDigitMinutesInHourForm", u"1:5:00"_s, std::nullopt},
                      ClockCase{"loneNumber", u"42"_s, std::nullopt},
                      ClockCase{"fourParts", u"1:02:03:04"_s, std::nullopt},
                      ClockCase{"trailingColon", u"12:34:"_s, std::nullopt},
                      ClockCase{"letter", u"1a:34"_s, std::nullopt},
                      ClockCase{"fourDigitPart", u"1234:00"_s, std::nullopt},
                      ClockCase{"nonAsciiDigits", u"١٢:٣٤"_s, std::nullopt},
                      ClockCase{"empty", QString(), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct LeadingTimeCase {
    const char* name;
    QString line;
    std::optional<TranscriptText::LeadingTime> expected;
};

class SplitLeadingTimeTest : public ::testing::TestWithParam<LeadingTimeCase> {};

TEST_P(SplitLeadingTimeTest, SplitLeadingTime_SeparatesTimeAndRest)
{
    EXPECT_EQ(TranscriptText::splitLeadingTime(GetParam().line), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitLeadingTimeTest,
    ::testing::Values(
        LeadingTimeCase{"bracketDash", u"[12:30] - Presupuesto aprobado"_s,
                        TranscriptText::LeadingTime{750, u"Presupuesto aprobado"_s}},
        LeadingTimeCase{"parenthesesColon", u"(1:02:03): Cierre"_s, TranscriptText::LeadingTime{3723, u"Cierre"_s}},
        LeadingTimeCase{"bareTimeEmDash", u"  05:00 — Inicio"_s, TranscriptText::LeadingTime{300, u"Inicio"_s}},
        LeadingTimeCase{"middleDot", u"[00:10] · Hola"_s, TranscriptText::LeadingTime{10, u"Hola"_s}},
        LeadingTimeCase{"restUnchanged", u"[00:10] Hola  "_s, TranscriptText::LeadingTime{10, u"Hola  "_s}},
        LeadingTimeCase{"noLeadingTime", u"Presupuesto a las 12:30"_s, std::nullopt},
        LeadingTimeCase{"threeDigitMinutes", u"[123:45] Tarde"_s, std::nullopt},
        LeadingTimeCase{"unreadableSeconds", u"[12:75] Tarde"_s, std::nullopt},
        LeadingTimeCase{"nonAsciiDigits", u"[١٢:٣٤] Tarde"_s, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct ChapterCountCase {
    const char* name;
    std::optional<double> duration;
    TranscriptText::ChapterCountRange expected;
};

class ChapterCountRangeTest : public ::testing::TestWithParam<ChapterCountCase> {};

TEST_P(ChapterCountRangeTest, ChapterCountRange_FollowsTheLength)
{
    EXPECT_EQ(TranscriptText::chapterCountRange(GetParam().duration), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChapterCountRangeTest,
                         ::testing::Values(ChapterCountCase{"unknown", std::nullopt, {6, 12}},
                                           ChapterCountCase{"tenMinutes", 600, {6, 12}},
                                           ChapterCountCase{"twoHours", 7200, {6, 12}},
                                           ChapterCountCase{"justBelowTenMinutes", 599, {2, 6}},
                                           ChapterCountCase{"fiveMinutes", 300, {2, 3}},
                                           ChapterCountCase{"hundredSeconds", 100, {2, 2}},
                                           ChapterCountCase{"veryShort", 10, {2, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

using Spans = std::vector<TranscriptText::TimeSpan>;

struct UncoveredCase {
    const char* name;
    std::vector<double> starts;
    double duration;
    Spans expected;
};

class UncoveredSpansTest : public ::testing::TestWithParam<UncoveredCase> {};

TEST_P(UncoveredSpansTest, UncoveredSpans_LongGapsLongestFirst)
{
    EXPECT_EQ(TranscriptText::uncoveredSpans(GetParam().starts, GetParam().duration), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UncoveredSpansTest,
    ::testing::Values(UncoveredCase{"oneGap", {0, 100, 900}, 1000, {{100, 900}}},
                      UncoveredCase{"unsortedStarts", {900, 0, 100}, 1000, {{100, 900}}},
                      UncoveredCase{"nothingBeforeFirstEntry", {700}, 1000, {{700, 1000}}},
                      UncoveredCase{"longestFirst", {0, 300, 1000, 1300, 2000}, 2400, {{300, 1000}, {1300, 2000}}},
                      UncoveredCase{"quarterIsNotEnough", {0, 250, 500, 750}, 1000, {}},
                      UncoveredCase{"shortRecording", {0}, 599, {}},
                      UncoveredCase{"noStarts", {}, 1000, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct SplitSpanCase {
    const char* name;
    double start;
    double end;
    double duration;
    Spans expected;
};

class SplitSpanTest : public ::testing::TestWithParam<SplitSpanCase> {};

TEST_P(SplitSpanTest, SplitSpan_EqualPiecesOfAboutFifteenPercent)
{
    const auto& row = GetParam();
    EXPECT_EQ(TranscriptText::splitSpan(row.start, row.end, row.duration), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitSpanTest,
    ::testing::Values(SplitSpanCase{"threePieces", 100, 550, 1000, {{100, 250}, {250, 400}, {400, 550}}},
                      SplitSpanCase{"countBelowThreeIsTwo", 200, 300, 1000, {{200, 250}, {250, 300}}},
                      SplitSpanCase{"emptySpan", 300, 300, 1000, {}},
                      SplitSpanCase{"reversedSpan", 300, 200, 1000, {}},
                      SplitSpanCase{"noDuration", 0, 100, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TranscriptText_SplitSpan, FourHundredSecondsOfAThousandGiveThreePieces)
{
    EXPECT_EQ(TranscriptText::splitSpan(100, 500, 1000).size(), 3u);
}

TEST(TranscriptText_SplitSpan, PiecesCoverTheSpanExactly)
{
    // Given a span of a long recording that is not a multiple of the piece length
    const auto pieces = TranscriptText::splitSpan(123.4, 4321.9, 7200);

    // Then the pieces follow one another without gaps and the last ends at the span's end
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces.front().start, 123.4);
    for (size_t i = 1; i < pieces.size(); ++i)
        EXPECT_EQ(pieces[i].start, pieces[i - 1].end);
    EXPECT_EQ(pieces.back().end, 4321.9);
}

} // namespace
} // namespace tessaro
