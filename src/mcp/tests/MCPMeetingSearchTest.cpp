#include "mcp/tests/MCPLibraryFixture.h"

#include "store/StoredValue.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::HasSubstr;

namespace tessaro::testing {
namespace {

JSONValue query(const QString& text, std::optional<JSONValue> limit = std::nullopt)
{
    JSONValue::Object members{{u"query"_s, text}};
    if (limit)
        members.emplace(u"limit"_s, *limit);
    return members;
}

/// The title and the field of each result, "title:field".
QStringList found(const MCPToolResult& result)
{
    QStringList found;
    const JSONValue results = result.structured->member(u"results"_s).value_or(JSONValue());
    for (const JSONValue& hit : *results.arrayValue())
        found << *hit.member(u"title"_s)->stringValue() + u':' + *hit.member(u"field"_s)->stringValue();
    return found;
}

class MCPMeetingSearchTest : public MCPLibraryFixture {};

struct SearchCase {
    const char* name;
    QString query;
    QStringList found;
};

class MCPMeetingSearchRankingTest : public MCPMeetingSearchTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(MCPMeetingSearchRankingTest, Query_FindsMeetingsByEverythingTheyHold)
{
    // Given meetings whose words lie in different parts
    auto planning = addMeeting(u"Quarterly planning"_s, madrid(2025, 4, 1));
    addSegment(*planning, u"We should hire two engineers before the summer starts."_s, 30, 36);
    auto budget = addMeeting(u"Finance sync"_s, madrid(2025, 4, 2));
    budget->summary.set(std::make_shared<Summary>(QUuid::createUuid(), u"The budget was approved."_s,
                                                  QStringList{}, false));
    auto road = addMeeting(u"Road trip"_s, madrid(2025, 4, 3));
    auto decided = addMeeting(u"Vendor call"_s, madrid(2025, 4, 4));
    decided->decisionsStorage.append(std::make_shared<Decision>(QUuid::createUuid(), u"Switch to the new vendor"_s,
                                                                std::nullopt, std::nullopt));
    addTask(*decided, u"Draft the contract"_s);
    auto wordy = addMeeting(u"Year end"_s, madrid(2025, 4, 5));
    addSegment(*wordy, u"At the end of the year and after it we rest."_s, 0, 5);
    save();

    // When the library is searched
    const MCPToolResult result = succeeded(library().search(query(GetParam().query)));

    // Then the expected meetings are found, best first, with the field that matched
    EXPECT_EQ(found(result), GetParam().found);
    EXPECT_EQ(member(result, u"count"_s), JSONValue(qint64(GetParam().found.size())));
    EXPECT_EQ(member(result, u"query"_s), JSONValue(GetParam().query.trimmed()));
}

INSTANTIATE_TEST_SUITE_P(
    Queries, MCPMeetingSearchRankingTest,
    ::testing::Values(SearchCase{"TitleWordAndTranscriptWord", u"planning engineers"_s,
                                 {u"Quarterly planning:title"_s}},
                      SearchCase{"OneWordNowhere", u"planning giraffes"_s, {}},
                      SearchCase{"PrefixMatches", u"plan"_s, {u"Quarterly planning:title"_s}},
                      SearchCase{"NearFormMatches", u"budgets"_s, {u"Finance sync:summary"_s}},
                      SearchCase{"LengthsTooFarApart", u"roadmap"_s, {}},
                      SearchCase{"TiedUnitsGoToTheHigherField", u"vendor contract"_s, {u"Vendor call:title"_s}},
                      SearchCase{"Decision", u"switch"_s, {u"Vendor call:decision"_s}},
                      SearchCase{"Task", u"draft"_s, {u"Vendor call:task"_s}},
                      SearchCase{"TrimmedQuery", u"  budget  "_s, {u"Finance sync:summary"_s}},
                      SearchCase{"OnlyStopWordsStillSearch", u"the and of"_s, {u"Year end:transcript"_s}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MCPMeetingSearchTest, TitleAndTranscriptMatchingAlike_ReportsTheTitle)
{
    // Given two meetings, each with the word in its title and in its transcript
    auto older = addMeeting(u"Hiring"_s, madrid(2025, 4, 1));
    addSegment(*older, u"Hiring is slow this quarter for everyone."_s, 0, 5);
    auto newer = addMeeting(u"Hiring again"_s, madrid(2025, 4, 8));
    addSegment(*newer, u"Hiring is still slow for everyone here."_s, 0, 5);
    save();

    // When the word is searched
    const MCPToolResult result = succeeded(library().search(query(u"hiring"_s)));

    // Then both report the title, the newer first
    EXPECT_EQ(found(result), (QStringList{u"Hiring again:title"_s, u"Hiring:title"_s}));
}

TEST_F(MCPMeetingSearchTest, TranscriptHit_ShowsTheMomentOfTheMatch)
{
    // Given a meeting where the word is said 12 minutes 5 seconds in
    auto meeting = addMeeting(u"Weekly"_s, madrid(2025, 3, 14, 10, 5));
    addSegment(*meeting, u"Let us talk about the migration of the servers now."_s, 725.5, 731);
    save();

    // When it is searched
    const MCPToolResult result = succeeded(library().search(query(u"migration"_s)));

    // Then the result names the transcript and the moment, in the text and in the object
    const QString expectedText = u"# Search: migration (1 of 1)\n\n## Weekly\n- id: `"_s + uuidText(meeting->id)
        + u"`\n- date: "_s + MCPMeetingLibrary::displayDate(meeting->startedAt)
        + u"\n- matched in transcript [12:05]: Let us talk about the migration of the servers now."_s;
    EXPECT_EQ(result.text, expectedText);
    const JSONValue expected = JSONValue::object({
        {u"id"_s, uuidText(meeting->id)},
        {u"title"_s, u"Weekly"_s},
        {u"startedAt"_s, u"2025-03-14T10:05:00+01:00"_s},
        {u"field"_s, u"transcript"_s},
        {u"snippet"_s, u"Let us talk about the migration of the servers now."_s},
        {u"offsetSeconds"_s, 725.5},
        {u"time"_s, u"12:05"_s},
    });
    EXPECT_EQ(*result.structured, JSONValue::object({{u"query"_s, u"migration"_s},
                                                     {u"results"_s, JSONValue::array({expected})},
                                                     {u"count"_s, 1},
                                                     {u"total"_s, 1}}));
}

TEST_F(MCPMeetingSearchTest, TitleHit_HasNoMoment)
{
    // Given a meeting whose title matches
    addMeeting(u"Migration review"_s, madrid(2025, 3, 14));
    save();

    // When it is searched
    const MCPToolResult result = succeeded(library().search(query(u"migration"_s)));

    // Then neither text nor object carries a time
    EXPECT_THAT(result.text.toStdString(), HasSubstr("\n- matched in title: Migration review"));
    const JSONValue hit = member(result, u"results"_s).arrayValue()->at(0);
    EXPECT_EQ(hit.member(u"offsetSeconds"_s), JSONValue());
    EXPECT_EQ(hit.member(u"time"_s), JSONValue());
}

TEST_F(MCPMeetingSearchTest, LongPassage_GivesAShortSnippetAroundTheMatch)
{
    // Given a long passage whose match lies far from its start
    QStringList words;
    for (int i = 0; i < 40; ++i)
        words << u"word%1"_s.arg(i);
    words << u"kangaroo"_s;
    for (int i = 40; i < 80; ++i)
        words << u"word%1"_s.arg(i);
    auto meeting = addMeeting(u"Zoo"_s, madrid(2025, 3, 14));
    addSegment(*meeting, words.join(u' '), 0, 60);
    save();

    // When the word is searched
    const MCPToolResult result = succeeded(library().search(query(u"kangaroo"_s)));

    // Then the snippet starts six words before it, with marks where words were left out
    const QString snippet = *member(result, u"results"_s).arrayValue()->at(0).member(u"snippet"_s)->stringValue();
    EXPECT_TRUE(snippet.startsWith(u"…word34 word35"_s)) << snippet.toStdString();
    EXPECT_TRUE(snippet.endsWith(u'…'));
    EXPECT_LE(snippet.size() - 2, 140);
    EXPECT_TRUE(snippet.contains(u"kangaroo"_s));
}

TEST_F(MCPMeetingSearchTest, Limit_ShowsFewerButCountsAll)
{
    // Given five meetings that match
    for (int i = 0; i < 5; ++i)
        addMeeting(u"Standup %1"_s.arg(i), madrid(2025, 3, 10 + i));
    save();

    // When they are searched with a limit of one
    const MCPToolResult result = succeeded(library().search(query(u"standup"_s, JSONValue(1))));

    // Then one is shown, the newest, and five are counted
    EXPECT_EQ(found(result), QStringList{u"Standup 4:title"_s});
    EXPECT_EQ(member(result, u"count"_s), JSONValue(1));
    EXPECT_EQ(member(result, u"total"_s), JSONValue(5));
    EXPECT_TRUE(result.text.startsWith(u"# Search: standup (1 of 5)\n"_s));
}

TEST_F(MCPMeetingSearchTest, NoMatch_SaysNoMeetingsMatch)
{
    // Given a meeting that does not match
    addMeeting(u"Standup"_s, madrid(2025, 3, 10));
    save();

    // When something else is searched
    const MCPToolResult result = succeeded(library().search(query(u"%1 zebra"_s)));

    // Then the answer is empty, and the query is shown as written
    EXPECT_EQ(result.text, u"# Search: %1 zebra (0 of 0)\n\nNo meetings match."_s);
    EXPECT_EQ(*result.structured, JSONValue::object({{u"query"_s, u"%1 zebra"_s},
                                                     {u"results"_s, JSONValue::Array{}},
                                                     {u"count"_s, 0},
                                                     {u"total"_s, 0}}));
}

TEST_F(MCPMeetingSearchTest, ApplicationWritesBetweenSearches_AreSeenByTheNextSearch)
{
    // Given a library searched once
    auto meeting = addMeeting(u"Alpha launch"_s, madrid(2025, 3, 10));
    save();
    ASSERT_EQ(found(succeeded(library().search(query(u"alpha"_s)))), QStringList{u"Alpha launch:title"_s});

    // When the application renames that meeting and adds another
    meeting->set(&Meeting::title, u"Beta launch"_s);
    meeting->set(&Meeting::updatedAt, meeting->updatedAt.addSecs(1));
    addMeeting(u"Beta review"_s, madrid(2025, 3, 11));
    save();

    // Then the next searches see both changes
    EXPECT_EQ(found(succeeded(library().search(query(u"alpha"_s)))), QStringList{});
    EXPECT_EQ(found(succeeded(library().search(query(u"beta"_s)))),
              (QStringList{u"Beta review:title"_s, u"Beta launch:title"_s}));

    // And when the application deletes one, it is no longer found
    ASSERT_TRUE(m_writer->deleteMeeting(meeting).has_value());
    EXPECT_EQ(found(succeeded(library().search(query(u"beta"_s)))), QStringList{u"Beta review:title"_s});
}

struct SearchArgumentCase {
    const char* name;
    JSONValue arguments;
    QString message;
};

class MCPMeetingSearchArgumentTest : public MCPMeetingSearchTest,
                                     public ::testing::WithParamInterface<SearchArgumentCase> {};

TEST_P(MCPMeetingSearchArgumentTest, BadArgument_IsAnArgumentError)
{
    // Given an empty library
    // When it is searched with a bad argument
    const MCPError error = argumentError(library().search(GetParam().arguments));

    // Then the argument's error is reported
    EXPECT_EQ(error.code, -32602);
    EXPECT_EQ(error.message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    BadArguments, MCPMeetingSearchArgumentTest,
    ::testing::Values(
        SearchArgumentCase{"NoQuery", JSONValue::object({}), u"Missing required argument: query"_s},
        SearchArgumentCase{"SpacesOnly", query(u"   "_s), u"Missing required argument: query"_s},
        SearchArgumentCase{"NullQuery", JSONValue::object({{u"query"_s, JSONValue()}}),
                           u"Missing required argument: query"_s},
        SearchArgumentCase{"QueryNotText", JSONValue::object({{u"query"_s, 4}}), u"query must be a string"_s},
        SearchArgumentCase{"MissingQueryBeforeLimit", JSONValue::object({{u"limit"_s, u"x"_s}}),
                           u"Missing required argument: query"_s},
        SearchArgumentCase{"BadLimit", query(u"plan"_s, JSONValue(u"ten"_s)), u"limit must be an integer"_s}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro::testing
