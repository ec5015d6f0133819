#include "mcp/tests/MCPLibraryFixture.h"

#include "store/StoredValue.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::HasSubstr;
using ::testing::Not;

namespace tessaro::testing {
namespace {

JSONValue arguments(std::initializer_list<std::pair<QString, JSONValue>> members)
{
    return JSONValue::object(members);
}

QStringList titles(const MCPToolResult& result)
{
    QStringList titles;
    const JSONValue meetings = result.structured->member(u"meetings"_s).value_or(JSONValue());
    for (const JSONValue& meeting : *meetings.arrayValue())
        titles << *meeting.member(u"title"_s)->stringValue();
    return titles;
}

class MCPMeetingListTest : public MCPLibraryFixture {};

TEST_F(MCPMeetingListTest, EmptyStore_SaysNoMeetingsMatch)
{
    // Given a store without meetings
    // When the meetings are listed
    const MCPToolResult result = succeeded(library().listMeetings(JSONValue::object({})));

    // Then the text and the object say there are none
    EXPECT_EQ(result.text, u"# Meetings (0 of 0)\n\nNo meetings match."_s);
    EXPECT_FALSE(result.isError);
    EXPECT_EQ(*result.structured, arguments({{u"meetings"_s, JSONValue::Array{}}, {u"count"_s, 0}, {u"total"_s, 0}}));
}

TEST_F(MCPMeetingListTest, ReadyMeeting_IsRenderedWithEveryLine)
{
    // Given a finished meeting with minutes, an event, speakers and a summary
    auto meeting = addMeeting(u"  Budget review  "_s, madrid(2025, 3, 14, 10, 5));
    meeting->endedAt = meeting->startedAt.addSecs(3725);
    meeting->minutesLanguage = u"es"_s;
    meeting->minutes.set(std::make_shared<Minutes>(QUuid::createUuid(), u"Minutes"_s,
                                                   QStringList{u"Ana García"_s, u" "_s, u"Luis"_s}, QStringList{},
                                                   std::nullopt));
    meeting->calendarRef.set(std::make_shared<CalendarEventRef>(
        QUuid::createUuid(), u"EV"_s, std::nullopt, QStringList{u"ANA-GARCIA"_s, u"Marta"_s}, std::nullopt));
    meeting->summary.set(std::make_shared<Summary>(QUuid::createUuid(), u"  We agreed.\n"_s, QStringList{}, false));
    addSegment(*meeting, u"Hola"_s, 0, 2, Speaker::me, 0);
    addSegment(*meeting, u"Hi"_s, 2, 4, Speaker::unknown, 0);
    addSegment(*meeting, u"Yes"_s, 4, 6, Speaker::unknown, 2);
    addSegment(*meeting, u"No"_s, 6, 8, Speaker::remote, 0);
    meeting->setSpeakerNames({{3, u" Pilar "_s}});
    addSegment(*meeting, u"Then"_s, 8, 9, Speaker::unknown, 3);
    addTask(*meeting, u"Open"_s);
    addTask(*meeting, u"Closed"_s, true);
    save();

    // When the meetings are listed
    const MCPToolResult result = succeeded(library().listMeetings(JSONValue::object({})));

    // Then the text shows every line of the meeting
    const QString id = uuidText(meeting->id);
    EXPECT_EQ(result.text, u"# Meetings (1 of 1)\n\n## Budget review\n- id: `"_s + id + u"`\n- date: "_s
                               + MCPMeetingLibrary::displayDate(meeting->startedAt)
                               + u" · duration 1:02:05\n- status: ready\n- participants: Ana García, Luis, Marta\n"
                                 u"- speakers: You, Speaker 2, Others, Pilar\n- TL;DR: We agreed."_s);
    // And the object carries the stored values
    const JSONValue expected = arguments({
        {u"id"_s, id},
        {u"title"_s, u"Budget review"_s},
        {u"startedAt"_s, u"2025-03-14T10:05:00+01:00"_s},
        {u"endedAt"_s, u"2025-03-14T11:07:05+01:00"_s},
        {u"durationSeconds"_s, 3725},
        {u"duration"_s, u"1:02:05"_s},
        {u"status"_s, u"ready"_s},
        {u"mode"_s, u"videoCall"_s},
        {u"language"_s, u"en-US"_s},
        {u"minutesLanguage"_s, u"es"_s},
        {u"participants"_s, JSONValue::array({u"Ana García"_s, u"Luis"_s, u"Marta"_s})},
        {u"speakers"_s, JSONValue::array({u"You"_s, u"Speaker 2"_s, u"Others"_s, u"Pilar"_s})},
        {u"tldr"_s, u"We agreed."_s},
        {u"openTaskCount"_s, 1},
    });
    EXPECT_EQ(*result.structured,
              arguments({{u"meetings"_s, JSONValue::array({expected})}, {u"count"_s, 1}, {u"total"_s, 1}}));
}

TEST_F(MCPMeetingListTest, MeetingStillRecording_TakesItsDurationFromTheTranscript)
{
    // Given a meeting being recorded with a transcript, and one with neither end nor transcript
    auto recording = addMeeting(u"Live"_s, madrid(2025, 6, 2));
    recording->endedAt = std::nullopt;
    recording->status = MeetingStatus::recording;
    addSegment(*recording, u"first"_s, 0, 3599.6);
    addSegment(*recording, u"earlier end"_s, 10, 20);
    auto bare = addMeeting(u"   "_s, madrid(2025, 6, 1));
    bare->endedAt = std::nullopt;
    bare->status = MeetingStatus::scheduled;
    save();

    // When the meetings are listed
    const MCPToolResult result = succeeded(library().listMeetings(JSONValue::object({})));

    // Then the recording's length is its last segment's end, and the bare one has none
    const JSONValue::Array meetings = *member(result, u"meetings"_s).arrayValue();
    ASSERT_EQ(meetings.size(), 2u);
    EXPECT_EQ(meetings[0].member(u"endedAt"_s), JSONValue());
    EXPECT_EQ(meetings[0].member(u"status"_s), JSONValue(u"recording"_s));
    EXPECT_EQ(meetings[0].member(u"durationSeconds"_s), JSONValue(3600));
    EXPECT_EQ(meetings[0].member(u"duration"_s), JSONValue(u"59:59"_s));
    EXPECT_EQ(meetings[1].member(u"title"_s), JSONValue(u"Untitled meeting"_s));
    EXPECT_EQ(meetings[1].member(u"durationSeconds"_s), JSONValue());
    EXPECT_EQ(meetings[1].member(u"duration"_s), JSONValue());
    EXPECT_THAT(result.text.toStdString(), HasSubstr("## Untitled meeting\n"));
    EXPECT_THAT(result.text.toStdString(), HasSubstr(" · duration 59:59\n"));
    const QString bareDate = u"- date: "_s + MCPMeetingLibrary::displayDate(bare->startedAt) + u'\n';
    EXPECT_THAT(result.text.toStdString(), HasSubstr(bareDate.toStdString()));
}

struct QueryCase {
    const char* name;
    QString query;
    QStringList found;
};

class MCPMeetingListQueryTest : public MCPMeetingListTest, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(MCPMeetingListQueryTest, Query_FiltersByTitleSummaryAndParticipants)
{
    // Given meetings whose titles, TL;DRs and participants differ
    addMeeting(u"Café"_s, madrid(2025, 5, 1));
    addMeeting(u"Q3-Plan"_s, madrid(2025, 5, 2));
    auto budget = addMeeting(u"Budget"_s, madrid(2025, 5, 3));
    budget->minutes.set(std::make_shared<Minutes>(QUuid::createUuid(), QString(), QStringList{u"Alice"_s},
                                                  QStringList{}, std::nullopt));
    auto summarised = addMeeting(u"Weekly"_s, madrid(2025, 5, 4));
    summarised->summary.set(std::make_shared<Summary>(QUuid::createUuid(), u"Hiring freeze"_s, QStringList{}, false));
    auto spoken = addMeeting(u"Retro"_s, madrid(2025, 5, 5));
    addSegment(*spoken, u"The roadmap"_s, 0, 5);
    save();

    // When the meetings are listed with the query
    const MCPToolResult result = succeeded(library().listMeetings(arguments({{u"query"_s, GetParam().query}})));

    // Then exactly the expected meetings are found, newest first
    EXPECT_EQ(titles(result), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Queries, MCPMeetingListQueryTest,
    ::testing::Values(QueryCase{"AccentsAndCaseIgnored", u"cafe"_s, {u"Café"_s}},
                      QueryCase{"SeparatorsAreSpaces", u"q3 plan"_s, {u"Q3-Plan"_s}},
                      QueryCase{"OnlyPunctuationFiltersNothing", u"--!"_s,
                                {u"Retro"_s, u"Weekly"_s, u"Budget"_s, u"Q3-Plan"_s, u"Café"_s}},
                      QueryCase{"TitleAndParticipantJoined", u"budget alice"_s, {u"Budget"_s}},
                      QueryCase{"TLDR", u"FREEZE"_s, {u"Weekly"_s}},
                      QueryCase{"TranscriptNotSearched", u"roadmap"_s, {}},
                      QueryCase{"BlankMeansNone", u"   "_s,
                                {u"Retro"_s, u"Weekly"_s, u"Budget"_s, u"Q3-Plan"_s, u"Café"_s}}),
    [](const auto& info) { return std::string(info.param.name); });

struct LimitCase {
    const char* name;
    JSONValue limit;
    qint64 count;
};

class MCPMeetingListLimitTest : public MCPMeetingListTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(MCPMeetingListLimitTest, Limit_IsClampedAndTotalCountsEveryMatch)
{
    // Given 120 meetings
    for (int i = 0; i < 120; ++i)
        addMeeting(u"Meeting %1"_s.arg(i), madrid(2025, 1, 1).addSecs(i * 3600));
    save();

    // When they are listed with the limit
    const JSONValue args = GetParam().limit.isNull() ? JSONValue::object({})
                                                      : arguments({{u"limit"_s, GetParam().limit}});
    const MCPToolResult result = succeeded(library().listMeetings(args));

    // Then as many are shown as the clamped limit allows, and all are counted
    EXPECT_EQ(member(result, u"count"_s), JSONValue(GetParam().count));
    EXPECT_EQ(member(result, u"total"_s), JSONValue(120));
    EXPECT_EQ(qint64(member(result, u"meetings"_s).arrayValue()->size()), GetParam().count);
    EXPECT_TRUE(result.text.startsWith(u"# Meetings (%1 of 120)\n"_s.arg(GetParam().count)));
    EXPECT_EQ(titles(result).value(0), u"Meeting 119"_s);
}

INSTANTIATE_TEST_SUITE_P(Limits, MCPMeetingListLimitTest,
                         ::testing::Values(LimitCase{"Absent", JSONValue(), 20}, LimitCase{"Zero", JSONValue(0), 1},
                                           LimitCase{"Five", JSONValue(5.0), 5},
                                           LimitCase{"AboveMaximum", JSONValue(500), 100}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RangeCase {
    const char* name;
    QString from;
    QString to;
    QStringList found;
};

class MCPMeetingListRangeTest : public MCPMeetingListTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(MCPMeetingListRangeTest, DateRange_FiltersByStart)
{
    // Given meetings around the 18th of June in local time
    addMeeting(u"Late 17th"_s, madrid(2025, 6, 17, 23, 59));
    addMeeting(u"Midnight 18th"_s, madrid(2025, 6, 18, 0, 0));
    addMeeting(u"Noon UTC"_s, QDateTime(QDate(2025, 6, 18), QTime(12, 0), Qt::UTC));
    addMeeting(u"Late 18th"_s, madrid(2025, 6, 18, 23, 59));
    addMeeting(u"Midnight 19th"_s, madrid(2025, 6, 19, 0, 0));
    save();

    // When they are listed in the range
    JSONValue::Object args;
    if (!GetParam().from.isEmpty())
        args.emplace(u"from"_s, GetParam().from);
    if (!GetParam().to.isEmpty())
        args.emplace(u"to"_s, GetParam().to);
    const MCPToolResult result = succeeded(library().listMeetings(JSONValue(args)));

    // Then only those that started inside it are listed
    EXPECT_EQ(titles(result), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, MCPMeetingListRangeTest,
    ::testing::Values(RangeCase{"FromDateIncludesItsMidnight", u"2025-06-18"_s, {},
                                {u"Midnight 19th"_s, u"Late 18th"_s, u"Noon UTC"_s, u"Midnight 18th"_s}},
                      RangeCase{"ToDateIncludesTheWholeDay", {}, u"2025-06-18"_s,
                                {u"Late 18th"_s, u"Noon UTC"_s, u"Midnight 18th"_s, u"Late 17th"_s}},
                      RangeCase{"ToDateTimeIncludesThatInstant", {}, u"2025-06-18T12:00:00Z"_s,
                                {u"Noon UTC"_s, u"Midnight 18th"_s, u"Late 17th"_s}},
                      RangeCase{"OneDay", u"2025-06-18"_s, u"2025-06-18"_s,
                                {u"Late 18th"_s, u"Noon UTC"_s, u"Midnight 18th"_s}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadArgumentCase {
    const char* name;
    JSONValue arguments;
    QString message;
};

class MCPMeetingListArgumentTest : public MCPMeetingListTest, public ::testing::WithParamInterface<BadArgumentCase> {};

TEST_P(MCPMeetingListArgumentTest, BadArgument_IsAnArgumentError)
{
    // Given a store with a meeting
    addMeeting(u"Any"_s, madrid(2025, 6, 18));
    save();

    // When the meetings are listed with a bad argument
    const MCPError error = argumentError(library().listMeetings(GetParam().arguments));

    // Then the argument's error is reported
    EXPECT_EQ(error.code, -32602);
    EXPECT_EQ(error.message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    BadArguments, MCPMeetingListArgumentTest,
    ::testing::Values(
        BadArgumentCase{"ImpossibleFrom", arguments({{u"from"_s, u"2025-02-30"_s}}),
                        u"from must be an ISO 8601 date (YYYY-MM-DD) or date-time"_s},
        BadArgumentCase{"ShortMonthFrom", arguments({{u"from"_s, u"2025-6-18"_s}}),
                        u"from must be an ISO 8601 date (YYYY-MM-DD) or date-time"_s},
        BadArgumentCase{"FromWithoutZone", arguments({{u"from"_s, u"2025-06-18T10:00:00"_s}}),
                        u"from must be an ISO 8601 date (YYYY-MM-DD) or date-time"_s},
        BadArgumentCase{"BothBadReportsFrom", arguments({{u"from"_s, u"x"_s}, {u"to"_s, u"y"_s}}),
                        u"from must be an ISO 8601 date (YYYY-MM-DD) or date-time"_s},
        BadArgumentCase{"BadTo", arguments({{u"to"_s, u"tomorrow"_s}}),
                        u"to must be an ISO 8601 date (YYYY-MM-DD) or date-time"_s},
        BadArgumentCase{"DateBeforeQuery", arguments({{u"to"_s, u"tomorrow"_s}, {u"query"_s, 3}}),
                        u"to must be an ISO 8601 date (YYYY-MM-DD) or date-time"_s},
        BadArgumentCase{"QueryNotText", arguments({{u"query"_s, 3}}), u"query must be a string"_s},
        BadArgumentCase{"QueryBeforeLimit", arguments({{u"query"_s, true}, {u"limit"_s, u"5"_s}}),
                        u"query must be a string"_s},
        BadArgumentCase{"FractionalLimit", arguments({{u"limit"_s, 5.5}}), u"limit must be an integer"_s},
        BadArgumentCase{"TextLimit", arguments({{u"limit"_s, u"5"_s}}), u"limit must be an integer"_s}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro::testing
