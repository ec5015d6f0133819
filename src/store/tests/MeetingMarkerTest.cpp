#include "store/MeetingMarker.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

std::shared_ptr<MeetingMarker> marker(const QString& kindRaw, double offset, std::optional<QString> title = {},
                                      std::optional<QString> said = {})
{
    auto m = std::make_shared<MeetingMarker>();
    m->kindRaw = kindRaw;
    m->offsetSeconds = offset;
    m->explanationTitle = std::move(title);
    m->explanationSaid = std::move(said);
    return m;
}

TEST(MeetingMarker_Kind, FallsBackToNote)
{
    const auto unknown = marker(u"bookmark"_s, 0);
    EXPECT_EQ(unknown->kind(), MarkerKind::note);
    EXPECT_EQ(unknown->displayTitle(), u"Note"_s);
}

TEST(MeetingMarker_DisplayTitle, PrefersExplanationThenNote)
{
    auto m = marker(u"task"_s, 0, u""_s);
    m->note = u"Send deck"_s;
    EXPECT_EQ(m->displayTitle(), u"Send deck"_s);
    m->explanationTitle = u"Budget"_s;
    EXPECT_EQ(m->displayTitle(), u"Budget"_s);
    m->explanationTitle = u" "_s;
    EXPECT_EQ(m->displayTitle(), u" "_s);
}

TEST(MeetingMarker_HasExplanation, NeedsTitleAndSaid)
{
    auto m = marker(u"task"_s, 0, u"T"_s, u""_s);
    m->explanationWhy = u"W"_s;
    EXPECT_FALSE(m->hasExplanation());
    m->explanationSaid = u"S"_s;
    EXPECT_TRUE(m->hasExplanation());
}

TEST(MeetingMarker_AutoMarker, BuildsAutomaticMarkers)
{
    struct Case {
        const char* name;
        AutoMarker input;
        MarkerKind kind;
        std::optional<QString> note;
    };
    const Case cases[] = {
        {"keyword", {3.5, u"task"_s, u"keyword"_s, u"deadline"_s}, MarkerKind::task, u"Keyword: deadline"_s},
        {"keyword missing", {1, u"task"_s, u"keyword"_s, std::nullopt}, MarkerKind::task, std::nullopt},
        {"capital reason", {1, u"task"_s, u"Keyword"_s, u"x"_s}, MarkerKind::task, std::nullopt},
        {"emphasis", {1, u"decision"_s, u"emphasis"_s, std::nullopt}, MarkerKind::decision, u"Emphasis detected"_s},
        {"unknown kind", {1, u"bookmark"_s, u"other"_s, std::nullopt}, MarkerKind::important, std::nullopt},
    };
    for (const Case& c : cases) {
        const MeetingMarker m(c.input);
        EXPECT_EQ(m.kind(), c.kind) << c.name;
        EXPECT_EQ(m.note, c.note) << c.name;
        EXPECT_EQ(m.source, u"autoWatch"_s) << c.name;
        EXPECT_TRUE(m.isAutomatic()) << c.name;
        EXPECT_EQ(m.offsetSeconds, c.input.t) << c.name;
    }
    const auto decoded = AutoMarker::fromJson(AutoMarker{2, u"task"_s, u"keyword"_s, u"k"_s}.toJson());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->keyword, u"k"_s);
}

TEST(MarkerGroup_Groups, JoinsAdjacentMarkersExplainedTogether)
{
    const auto a = marker(u"task"_s, 1, u"T"_s, u"S"_s);
    const auto b = marker(u"task"_s, 2, u"T"_s, u"S"_s);
    const auto c = marker(u"task"_s, 3, u"T"_s, u"Other"_s);
    auto groups = MarkerGroup::groups({a, b, c});
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].markers.size(), 2u);
    EXPECT_EQ(groups[0].lead, a);
    EXPECT_EQ(groups[0].id(), a->id);

    EXPECT_EQ(MarkerGroup::groups({a, marker(u"task"_s, 2), b}).size(), 3u);
    EXPECT_EQ(MarkerGroup::groups({a, marker(u"decision"_s, 2, u"T"_s, u"S"_s)}).size(), 2u);
    EXPECT_EQ(MarkerGroup::groups({marker(u"note"_s, 1, u"T"_s, u"S"_s), marker(u"odd"_s, 2, u"T"_s, u"S"_s)}).size(),
              1u);
    EXPECT_TRUE(MarkerGroup::groups({}).empty());
}

TEST(MeetingMarker_Anchored, PlacesMarkersAtTheFirstRangeEndingAfterThem)
{
    const auto atEnd = marker(u"task"_s, 5.0);
    const auto inGap = marker(u"task"_s, 6.0);
    const auto after = marker(u"task"_s, 20.0);

    const auto result = MeetingMarker::anchored({atEnd, inGap, after}, {{0.0, 5.0}, {7.0, 10.0}});

    EXPECT_EQ(result.byRange.at(0), std::vector{atEnd});
    EXPECT_EQ(result.byRange.at(1), std::vector{inGap});
    EXPECT_EQ(result.trailing, std::vector{after});
    EXPECT_EQ(MeetingMarker::anchored({atEnd}, {}).trailing.size(), 1u);
}

TEST(MarkerKind_CountSummary, JoinsNonZeroCountsInCaseOrder)
{
    EXPECT_EQ(countSummary({{MarkerKind::task, 2}, {MarkerKind::important, 1}, {MarkerKind::note, 0}}),
              u"1 important moment \u00B7 2 tasks"_s);
    EXPECT_EQ(countSummary({{MarkerKind::important, 1}, {MarkerKind::task, 1}, {MarkerKind::note, 1}}),
              u"1 important moment \u00B7 1 task \u00B7 1 note"_s);
    EXPECT_EQ(countSummary({}), u""_s);
}

struct CountTextCase {
    const char* name;
    MarkerKind kind;
    qint64 count;
    QString text;
};

class MarkerKind_CountText : public ::testing::TestWithParam<CountTextCase> {};

TEST_P(MarkerKind_CountText, TakesTheSingularForOne)
{
    EXPECT_EQ(countText(GetParam().kind, GetParam().count), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, MarkerKind_CountText,
    ::testing::Values(CountTextCase{"OneImportant", MarkerKind::important, 1, u"1 important moment"_s},
                      CountTextCase{"TwoImportant", MarkerKind::important, 2, u"2 important moments"_s},
                      CountTextCase{"OneTask", MarkerKind::task, 1, u"1 task"_s},
                      CountTextCase{"TwelveTasks", MarkerKind::task, 12, u"12 tasks"_s},
                      CountTextCase{"OneDecision", MarkerKind::decision, 1, u"1 decision"_s},
                      CountTextCase{"TwoDecisions", MarkerKind::decision, 2, u"2 decisions"_s},
                      CountTextCase{"OneQuestion", MarkerKind::question, 1, u"1 question"_s},
                      CountTextCase{"TwoQuestions", MarkerKind::question, 2, u"2 questions"_s},
                      CountTextCase{"OneFollowUp", MarkerKind::followUp, 1, u"1 follow-up"_s},
                      CountTextCase{"TwoFollowUps", MarkerKind::followUp, 2, u"2 follow-ups"_s},
                      CountTextCase{"OneNote", MarkerKind::note, 1, u"1 note"_s},
                      CountTextCase{"ZeroNotes", MarkerKind::note, 0, u"0 notes"_s}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro
