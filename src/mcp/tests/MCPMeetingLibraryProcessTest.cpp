#include "mcp/JSONValue.h"
#include "mcp/tests/MCPLibraryFixture.h"
#include "mcp/tests/support/MCPChildProcess.h"
#include "store/FileStore.h"
#include "store/ModelContainerStore.h"
#include "store/StoredValue.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>


using namespace Qt::StringLiterals;

namespace tessaro::testing {
namespace {

/// "tessaro --mcp" serving a library the test made, as a client drives it.
class MCPMeetingLibraryProcess : public ::testing::Test {
protected:
    /// The child's library: an older meeting with an open and a done task, a newer one whose
    /// transcript mentions the migration.
    void makeLibrary()
    {
        ASSERT_TRUE(QDir().mkpath(m_child.appDataFolder()));
        auto files = FileStore::create(m_child.appDataFolder());
        ASSERT_TRUE(files.has_value());
        auto store = ModelContainerStore::open(*files, {.inMemory = false, .readOnly = false,
                                                        .databasePath = m_child.databasePath()});
        ASSERT_TRUE(store.has_value()) << store.error().description().toStdString();
        const QDateTime start(QDate(2025, 6, 18), QTime(10, 0), Qt::UTC);
        auto older = std::make_shared<Meeting>(QUuid::createUuid(), u"Budget review"_s, start, start.addSecs(1800),
                                               MeetingMode::inPerson, MeetingStatus::ready, std::nullopt, u"en-US"_s,
                                               std::nullopt, false);
        older->actionItemsStorage.append(std::make_shared<ActionItem>(QUuid::createUuid(), u"Send the budget"_s,
                                                                      std::nullopt, std::nullopt, Priority::high, false));
        older->actionItemsStorage.append(std::make_shared<ActionItem>(QUuid::createUuid(), u"Book the room"_s,
                                                                      std::nullopt, std::nullopt, Priority::low, true));
        auto newer = std::make_shared<Meeting>(QUuid::createUuid(), u"Infrastructure sync"_s, start.addDays(1),
                                               start.addDays(1).addSecs(3600), MeetingMode::videoCall,
                                               MeetingStatus::ready, std::nullopt, u"en-US"_s, std::nullopt, false);
        newer->segmentsStorage.append(std::make_shared<TranscriptSegment>(
            QUuid::createUuid(), u"The server migration starts on Monday morning."_s, 725, 731, Speaker::me, 0, false));
        (*store)->context().insert(older);
        (*store)->context().insert(newer);
        ASSERT_TRUE((*store)->save().has_value());
        m_newerID = uuidText(newer->id);
    }

    void start()
    {
        m_child.setAccessEnabled(true);
        ASSERT_TRUE(m_child.start());
    }

    /// The "result" of a tools/call answer; null (and a failed test) when it is missing.
    JSONValue toolResult(int id, const QString& tool, const JSONValue& arguments)
    {
        const auto answer = m_child.callTool(id, tool, arguments);
        EXPECT_TRUE(answer.has_value()) << m_child.standardError().toStdString();
        return answer ? answer->member(u"result"_s).value_or(JSONValue()) : JSONValue();
    }

    /// The "error" of a tools/call answer; null (and a failed test) when it is missing.
    JSONValue toolError(int id, const QString& tool, const JSONValue& arguments)
    {
        const auto answer = m_child.callTool(id, tool, arguments);
        EXPECT_TRUE(answer.has_value()) << m_child.standardError().toStdString();
        return answer ? answer->member(u"error"_s).value_or(JSONValue()) : JSONValue();
    }

    static QString text(const JSONValue& result)
    {
        const auto content = result.member(u"content"_s);
        if (!content || !content->arrayValue() || content->arrayValue()->size() != 1)
            return {};
        const auto text = content->arrayValue()->front().member(u"text"_s);
        return text && text->stringValue() ? *text->stringValue() : QString();
    }

    static JSONValue structured(const JSONValue& result, const QString& key)
    {
        return result.member(u"structuredContent"_s).value_or(JSONValue()).member(key).value_or(JSONValue());
    }

    static JSONValue argumentError(const QString& message)
    {
        return JSONValue::object({{u"code"_s, -32602}, {u"message"_s, message}});
    }

    MCPChildProcess m_child;
    QString m_newerID;
};

TEST_F(MCPMeetingLibraryProcess, ListMeetings_ListsAndRefusesBadDates)
{
    // Given a library and a running server
    makeLibrary();
    start();

    // When the client lists the meetings, then with an impossible date
    const JSONValue listed = toolResult(1, u"list_meetings"_s, JSONValue::object({{u"limit"_s, 1}}));
    const JSONValue refused = toolError(2, u"list_meetings"_s, JSONValue::object({{u"from"_s, u"2025-02-30"_s}}));

    // Then the newest meeting is listed out of two, and the date is a bad argument
    EXPECT_EQ(listed.member(u"isError"_s), JSONValue(false));
    EXPECT_TRUE(text(listed).startsWith(u"# Meetings (1 of 2)\n\n## Infrastructure sync\n"_s)) << text(listed).toStdString();
    EXPECT_EQ(structured(listed, u"total"_s), JSONValue(2));
    EXPECT_EQ(refused, argumentError(u"from must be an ISO 8601 date (YYYY-MM-DD) or date-time"_s));
}

TEST_F(MCPMeetingLibraryProcess, SearchMeetings_FindsTheMomentAndNeedsAQuery)
{
    // Given a library and a running server
    makeLibrary();
    start();

    // When the client searches for a word said in a meeting, then without a query
    const JSONValue found = toolResult(1, u"search_meetings"_s, JSONValue::object({{u"query"_s, u"migration"_s}}));
    const JSONValue refused = toolError(2, u"search_meetings"_s, JSONValue::object({{u"query"_s, u"  "_s}}));

    // Then the meeting is found at its moment, and the empty query is a bad argument
    EXPECT_EQ(found.member(u"isError"_s), JSONValue(false));
    EXPECT_TRUE(text(found).endsWith(u"- matched in transcript [12:05]: The server migration starts on Monday morning."_s))
        << text(found).toStdString();
    const JSONValue results = structured(found, u"results"_s);
    ASSERT_TRUE(results.arrayValue() && results.arrayValue()->size() == 1u);
    EXPECT_EQ(results.arrayValue()->front().member(u"id"_s), JSONValue(m_newerID));
    EXPECT_EQ(results.arrayValue()->front().member(u"offsetSeconds"_s), JSONValue(725.0));
    EXPECT_EQ(refused, argumentError(u"Missing required argument: query"_s));
}

TEST_F(MCPMeetingLibraryProcess, ListTasks_ListsOpenTasksAndRefusesAnUnknownStatus)
{
    // Given a library and a running server
    makeLibrary();
    start();

    // When the client lists the open tasks, then with an unknown status
    const JSONValue listed = toolResult(1, u"list_tasks"_s, JSONValue::Object{});
    const JSONValue refused = toolError(2, u"list_tasks"_s, JSONValue::object({{u"status"_s, u"closed"_s}}));

    // Then the open task is listed under its meeting, and the status is a bad argument
    EXPECT_EQ(listed.member(u"isError"_s), JSONValue(false));
    EXPECT_TRUE(text(listed).startsWith(u"# Tasks (open, 1)\n\n## Budget review — "_s)) << text(listed).toStdString();
    EXPECT_TRUE(text(listed).endsWith(u"\n- [ ] Send the budget"_s));
    EXPECT_EQ(structured(listed, u"count"_s), JSONValue(1));
    EXPECT_EQ(refused, argumentError(u"status must be open, done or all"_s));
}

TEST_F(MCPMeetingLibraryProcess, NewerSchema_IsRefusedAndTheFileIsUnchanged)
{
    // Given a library written by a newer version of the application
    makeLibrary();
    ASSERT_NO_FATAL_FAILURE(markWrittenByNewerVersion(m_child.databasePath()));
    const QByteArray before = fileDigest(m_child.databasePath());
    ASSERT_FALSE(before.isEmpty());
    start();

    // When the client calls each of the library's tools
    const JSONValue listed = toolResult(1, u"list_meetings"_s, JSONValue::Object{});
    const JSONValue searched = toolResult(2, u"search_meetings"_s, JSONValue::object({{u"query"_s, u"budget"_s}}));
    const JSONValue tasks = toolResult(3, u"list_tasks"_s, JSONValue::Object{});

    // Then each is refused as a result the user reads, and the file is unchanged byte for byte
    for (const JSONValue& result : {listed, searched, tasks}) {
        EXPECT_EQ(result.member(u"isError"_s), JSONValue(true));
        EXPECT_TRUE(text(result).startsWith(u"Velmora's meetings could not be opened: "_s)) << text(result).toStdString();
        EXPECT_FALSE(result.member(u"structuredContent"_s).has_value());
    }
    m_child.closeInput();
    EXPECT_EQ(m_child.waitForExit(), 0);
    EXPECT_EQ(fileDigest(m_child.databasePath()), before);
}

} // namespace
} // namespace tessaro::testing
