#include "mcp/JSONValue.h"
#include "mcp/tests/MCPRefusalTexts.h"
#include "mcp/tests/support/MCPChildProcess.h"
#include "store/FileStore.h"
#include "store/ModelContainerStore.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;


/// "tessaro --mcp" in a child process of its own, initialised, over a library the test makes.
class MCPToolboxProcess : public ::testing::Test {
protected:
    /// Makes the child's library with one meeting, as the windowed application would.
    void makeLibrary(const QString& title)
    {
        ASSERT_TRUE(QDir().mkpath(m_child.appDataFolder()));
        auto files = FileStore::create(m_child.appDataFolder());
        ASSERT_TRUE(files.has_value());
        auto store = ModelContainerStore::open(*files, {.inMemory = false, .readOnly = false,
                                                        .databasePath = m_child.databasePath()});
        ASSERT_TRUE(store.has_value()) << store.error().description().toStdString();
        const QDateTime start(QDate(2025, 6, 18), QTime(10, 0), QTimeZone::utc());
        (*store)->context().insert(std::make_shared<Meeting>(QUuid::createUuid(), title, start, start.addSecs(1800),
                                                             MeetingMode::inPerson, MeetingStatus::ready, std::nullopt,
                                                             u"en-US"_s, std::nullopt, false));
        ASSERT_TRUE((*store)->save().has_value());
    }

    void startAndInitialize()
    {
        ASSERT_TRUE(m_child.start());
        const auto answer = m_child.call(JSONValue::object(
            {{u"jsonrpc"_s, u"2.0"_s},
             {u"id"_s, 0},
             {u"method"_s, u"initialize"_s},
             {u"params"_s, JSONValue::object({{u"protocolVersion"_s, u"2025-06-18"_s}})}}));
        ASSERT_TRUE(answer && answer->member(u"result"_s)) << m_child.standardError().toStdString();
        ASSERT_TRUE(m_child.writeLine(R"({"jsonrpc":"2.0","method":"notifications/initialized"})"));
    }

    /// The "result" of a tools/call answer; null when the answer is an error or missing.
    JSONValue toolResult(int id, const QString& tool, const JSONValue& arguments = JSONValue::Object{})
    {
        const auto answer = m_child.callTool(id, tool, arguments);
        EXPECT_TRUE(answer.has_value()) << m_child.standardError().toStdString();
        return answer ? answer->member(u"result"_s).value_or(JSONValue()) : JSONValue();
    }

    /// The text of a result marked as an error; empty (and a failed test) for anything else.
    static QString refusal(const JSONValue& result)
    {
        EXPECT_EQ(result.member(u"isError"_s), JSONValue(true));
        EXPECT_FALSE(result.member(u"structuredContent"_s).has_value());
        const auto content = result.member(u"content"_s);
        if (!content || !content->arrayValue() || content->arrayValue()->size() != 1)
            return {};
        const auto text = content->arrayValue()->front().member(u"text"_s);
        return text && text->stringValue() ? *text->stringValue() : QString();
    }

    testing::MCPChildProcess m_child;
};

TEST_F(MCPToolboxProcess, ToolsList_IsTheFiveToolsExactly)
{
    // Given a running server
    startAndInitialize();

    // When the client lists the tools
    const auto answer = m_child.call(
        JSONValue::object({{u"jsonrpc"_s, u"2.0"_s}, {u"id"_s, 1}, {u"method"_s, u"tools/list"_s}}));

    // Then it gets the published list, word for word and in order
    QFile file(QStringLiteral(TESSARO_MCP_TEST_DATA "/tools-list.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto expected = JSONValue::decode(file.readAll());
    ASSERT_TRUE(expected.has_value());
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->member(u"result"_s), JSONValue::object({{u"tools"_s, *expected}}));
}

TEST_F(MCPToolboxProcess, AccessSwitch_IsReadOnEveryCallOfARunningServer)
{
    // Given a library and a running server with access off (the default)
    makeLibrary(u"Budget review"_s);
    startAndInitialize();

    // When a tool is called, and an unknown one
    EXPECT_EQ(refusal(toolResult(1, u"list_meetings"_s)), testing::accessDisabledText);
    const auto unknown = m_child.callTool(2, u"delete_meeting"_s);

    // Then the first is refused as a result, the second is a bad request
    ASSERT_TRUE(unknown.has_value());
    EXPECT_EQ(unknown->member(u"error"_s),
              JSONValue::object({{u"code"_s, -32602}, {u"message"_s, u"Unknown tool: delete_meeting"_s}}));

    // When the user turns access on in the application, the next call of the same server succeeds
    m_child.setAccessEnabled(true);
    const JSONValue allowed = toolResult(3, u"list_meetings"_s);
    EXPECT_EQ(allowed.member(u"isError"_s), JSONValue(false));
    const auto content = allowed.member(u"content"_s);
    ASSERT_TRUE(content && content->arrayValue() && !content->arrayValue()->empty());
    EXPECT_TRUE(content->arrayValue()->front().member(u"text"_s)->stringValue()->contains(u"Budget review"_s));

    // When it is turned off again, the next call is refused again
    m_child.setAccessEnabled(false);
    EXPECT_EQ(refusal(toolResult(4, u"search_meetings"_s, JSONValue::object({{u"query"_s, u"budget"_s}}))),
              testing::accessDisabledText);
}

TEST_F(MCPToolboxProcess, NoLibraryYet_IsSaidUntilTheApplicationMakesIt)
{
    // Given access on and no library yet
    m_child.setAccessEnabled(true);
    startAndInitialize();

    // When tools are called, one with arguments it would refuse
    EXPECT_EQ(refusal(toolResult(1, u"list_tasks"_s)), testing::noMeetingsYetText);
    EXPECT_EQ(refusal(toolResult(2, u"get_meeting"_s, JSONValue::object({{u"id"_s, 7}}))), testing::noMeetingsYetText);

    // Then no library was made by the server
    EXPECT_FALSE(QFile::exists(m_child.databasePath()));

    // When the application then makes its library, the next call reads it
    makeLibrary(u"Kick-off"_s);
    const JSONValue result = toolResult(3, u"list_meetings"_s);
    EXPECT_EQ(result.member(u"isError"_s), JSONValue(false));

    // And the server still ends cleanly when its input closes
    m_child.closeInput();
    EXPECT_EQ(m_child.waitForExit(), 0);
}

} // namespace
} // namespace tessaro
