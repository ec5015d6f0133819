#include "mcp/tests/support/MCPChildProcess.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using testing::MCPChildProcess;

JSONValue request(const JSONValue& id, const QString& method, std::optional<JSONValue> params = std::nullopt)
{
    JSONValue::Object members{{u"jsonrpc"_s, u"2.0"_s}, {u"id"_s, id}, {u"method"_s, method}};
    if (params)
        members.emplace(u"params"_s, *params);
    return JSONValue(std::move(members));
}

JSONValue errorAnswer(const JSONValue& id, int code, const QString& message)
{
    return JSONValue::object({{u"jsonrpc"_s, u"2.0"_s},
                              {u"id"_s, id},
                              {u"error"_s, JSONValue::object({{u"code"_s, code}, {u"message"_s, message}})}});
}

class MCPServerProcess : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(child.start()); }

    /// Writes `line` and decodes the one answer line.
    std::optional<JSONValue> answerTo(const QByteArray& line)
    {
        if (!child.writeLine(line))
            return std::nullopt;
        const auto answer = child.readLine();
        if (!answer)
            return std::nullopt;
        const auto value = JSONValue::decode(*answer);
        return value ? std::optional<JSONValue>(*value) : std::nullopt;
    }

    MCPChildProcess child;
};

TEST_F(MCPServerProcess, InitializeEchoesEachKnownProtocolVersionAndAnswersTheNewestOtherwise)
{
    struct Case {
        const char* name;
        JSONValue asked;
        QString answered;
    };
    const Case cases[] = {
        {"2025-06-18", u"2025-06-18"_s, u"2025-06-18"_s},
        {"2025-03-26", u"2025-03-26"_s, u"2025-03-26"_s},
        {"2024-11-05", u"2024-11-05"_s, u"2024-11-05"_s},
        {"unknown", u"1999-01-01"_s, u"2025-06-18"_s},
    };
    int id = 0;
    for (const Case& c : cases) {
        const auto answer = child.call(request(++id, u"initialize"_s,
                                               JSONValue::object({{u"protocolVersion"_s, c.asked},
                                                                  {u"capabilities"_s, JSONValue::Object{}},
                                                                  {u"clientInfo"_s, JSONValue::object({{u"name"_s, u"test"_s}})}})));
        ASSERT_TRUE(answer.has_value()) << c.name << ": " << child.standardError().toStdString();

        EXPECT_EQ(answer->member(u"id"_s), JSONValue(id)) << c.name;
        const JSONValue result = answer->member(u"result"_s).value_or(JSONValue());
        EXPECT_EQ(result.member(u"protocolVersion"_s), JSONValue(c.answered)) << c.name;
        EXPECT_EQ(result.member(u"capabilities"_s), JSONValue::object({{u"tools"_s, JSONValue::Object{}}})) << c.name;
        EXPECT_EQ(result.member(u"serverInfo"_s),
                  JSONValue::object({{u"name"_s, u"velmora"_s}, {u"version"_s, QStringLiteral(TESSARO_VERSION)}}))
            << c.name;
        ASSERT_TRUE(result.objectValue()) << c.name;
        EXPECT_EQ(result.objectValue()->size(), 4u) << c.name;
    }
}

TEST_F(MCPServerProcess, AnswersMistakesWithTheirErrorsAndKeepsServing)
{
    struct Case {
        const char* name;
        QByteArray line;
        JSONValue expected;
    };
    const Case cases[] = {
        {"malformed JSON", R"({"jsonrpc":"2.0","id":1,"method":)", errorAnswer(JSONValue(), -32700, u"Parse error"_s)},
        {"an unknown method", R"({"jsonrpc":"2.0","id":2,"method":"resources/list"})",
         errorAnswer(2, -32601, u"Method not found: resources/list"_s)},
        {"params that are not an object", R"({"jsonrpc":"2.0","id":3,"method":"tools/list","params":"all"})",
         errorAnswer(3, -32602, u"params must be an object"_s)},
        {"an invalid id", R"({"jsonrpc":"2.0","id":[1],"method":"ping"})",
         errorAnswer(JSONValue(), -32600, u"Invalid id"_s)},
        {"a batch", R"([{"jsonrpc":"2.0","id":4,"method":"ping"}])",
         errorAnswer(JSONValue(), -32600, u"Invalid Request"_s)},
        {"a tool call without a name", R"({"jsonrpc":"2.0","id":5,"method":"tools/call","params":{}})",
         errorAnswer(5, -32602, u"Missing tool name"_s)},
        {"ping still answers", R"({"jsonrpc":"2.0","id":"last","method":"ping"})",
         JSONValue::object({{u"jsonrpc"_s, u"2.0"_s}, {u"id"_s, u"last"_s}, {u"result"_s, JSONValue::Object{}}})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(answerTo(c.line), c.expected) << c.name << ": " << child.standardError().toStdString();
}

TEST_F(MCPServerProcess, NotificationsAndClientAnswersGetNoLine)
{
    // Given messages that need no answer, followed by a ping
    ASSERT_TRUE(child.writeLine(R"({"jsonrpc":"2.0","method":"notifications/initialized"})"));
    ASSERT_TRUE(child.writeLine(R"({"jsonrpc":"2.0","method":"notifications/cancelled","params":{"requestId":1}})"));
    ASSERT_TRUE(child.writeLine(R"({"jsonrpc":"2.0","id":9,"result":{}})"));
    ASSERT_TRUE(child.writeLine("   "));

    // Then the first line written is the ping's answer
    const auto answer = answerTo(R"({"jsonrpc":"2.0","id":10,"method":"ping"})");
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->member(u"id"_s), JSONValue(10));
    EXPECT_TRUE(child.staysSilent());
}

TEST_F(MCPServerProcess, AnOverLongLineIsRefusedWithTheParseErrorAndTheNextLineIsServed)
{
    // Given a request line of more than 1 MiB (a valid one, padded with a long string)
    const QByteArray padding(1024 * 1024 + 16, 'a');
    const QByteArray overLong = R"({"jsonrpc":"2.0","id":1,"method":"ping","params":{"pad":")" + padding + R"("}})";

    // When it and then a ping are sent
    ASSERT_TRUE(child.writeLine(overLong));
    const auto refusal = child.readLine();
    const auto answer = answerTo(R"({"jsonrpc":"2.0","id":2,"method":"ping"})");

    // Then the long line gets the parse error and the ping its answer
    ASSERT_TRUE(refusal.has_value()) << child.standardError().toStdString();
    EXPECT_EQ(JSONValue::decode(*refusal), errorAnswer(JSONValue(), -32700, u"Parse error"_s));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->member(u"id"_s), JSONValue(2));
}

TEST_F(MCPServerProcess, ExitsWithStatusZeroWhenInputClosesAndWritesNothingButAnswers)
{
    // Given a last request without a line end
    ASSERT_TRUE(child.writeLine(R"({"jsonrpc":"2.0","id":1,"method":"ping"})"));
    ASSERT_TRUE(child.write(R"({"jsonrpc":"2.0","id":2,"method":"ping"})"));

    // When the client closes the server's input
    child.closeInput();

    // Then both are answered, the process ends with status 0, and standard output held the two lines only
    EXPECT_EQ(child.waitForExit(), 0) << child.standardError().toStdString();
    EXPECT_EQ(child.unreadOutput(), QByteArray(R"({"id":1,"jsonrpc":"2.0","result":{}})"
                                               "\n"
                                               R"({"id":2,"jsonrpc":"2.0","result":{}})"
                                               "\n"));
    // And it created no library of its own
    EXPECT_FALSE(QFileInfo::exists(child.databasePath()));
}

TEST(MCPServerProcess_OutputClosed, ExitsWithStatusZeroWhenItCanNoLongerWrite)
{
    // Given a server whose client no longer reads the answers
    MCPChildProcess child;
    ASSERT_TRUE(child.startWithOutputClosed());

    // When it still sends a request
    ASSERT_TRUE(child.writeLine(R"({"jsonrpc":"2.0","id":1,"method":"ping"})"));

    // Then the failed write ends the server normally instead of a broken-pipe signal killing it
    EXPECT_EQ(child.waitForExit(), 0) << child.standardError().toStdString();
    EXPECT_TRUE(child.standardError().contains("MCP output closed")) << child.standardError().toStdString();
}

TEST(MCPServerProcess_Quiet, ExitsWithStatusZeroWhenNoRequestWasEverSent)
{
    MCPChildProcess child;
    ASSERT_TRUE(child.start());

    child.closeInput();

    EXPECT_EQ(child.waitForExit(), 0) << child.standardError().toStdString();
    EXPECT_TRUE(child.unreadOutput().isEmpty());
}

} // namespace
} // namespace tessaro
