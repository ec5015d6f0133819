#include "mcp/MCPServer.h"

#include <gtest/gtest.h>

#include <deque>
#include <limits>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

/// A tool set with one tool, "echo", that answers its arguments; any other name is unknown.
MCPToolSet echoToolSet(QList<QString>* calls = nullptr)
{
    return {
        [] { return JSONValue::array({JSONValue::object({{u"name"_s, u"echo"_s}})}); },
        [calls](const QString& name, const JSONValue& arguments) -> std::expected<MCPToolResult, MCPError> {
            if (calls)
                calls->append(name);
            if (name != u"echo"_s)
                return std::unexpected(MCPError{-32602, u"Unknown tool: "_s + name});
            return MCPToolResult{u"echoed"_s, arguments, false};
        },
    };
}

class MCPServerTest : public ::testing::Test {
protected:
    /// The answer line to one input line, as text; empty when nothing is written.
    QByteArray answer(const QByteArray& line)
    {
        return server.handleLine({line, false}).value_or(QByteArray());
    }

    QList<QString> toolCalls;
    MCPServer server{[] { return std::nullopt; }, [](const QByteArray&) { return true; }, echoToolSet(&toolCalls),
                     u"1.2.3"_s};
};

TEST_F(MCPServerTest, AnswersEachKindOfMessage)
{
    struct Case {
        const char* name;
        QByteArray line;
        QByteArray expected;
    };
    const Case cases[] = {
        {"blank line", "   \t ", ""},
        {"plain words", "hello there", R"({"error":{"code":-32700,"message":"Parse error"},"id":null,"jsonrpc":"2.0"})"},
        {"truncated JSON", R"({"jsonrpc":"2.0","id":1)",
         R"({"error":{"code":-32700,"message":"Parse error"},"id":null,"jsonrpc":"2.0"})"},
        {"a batch", R"([{"jsonrpc":"2.0","id":1,"method":"ping"},{"jsonrpc":"2.0","id":2,"method":"ping"}])",
         R"({"error":{"code":-32600,"message":"Invalid Request"},"id":null,"jsonrpc":"2.0"})"},
        {"a number", "42", R"({"error":{"code":-32600,"message":"Invalid Request"},"id":null,"jsonrpc":"2.0"})"},
        {"an empty object", "{}", R"({"error":{"code":-32600,"message":"Invalid Request"},"id":null,"jsonrpc":"2.0"})"},
        {"ping", R"({"jsonrpc":"2.0","method":"ping","id":7})", R"({"id":7,"jsonrpc":"2.0","result":{}})"},
        {"ping with surrounding blanks and a carriage return", " {\"jsonrpc\":\"2.0\",\"method\":\"ping\",\"id\":7}\r",
         R"({"id":7,"jsonrpc":"2.0","result":{}})"},
        {"a string id", R"({"jsonrpc":"2.0","method":"ping","id":"abc"})", R"({"id":"abc","jsonrpc":"2.0","result":{}})"},
        {"a fractional id", R"({"jsonrpc":"2.0","method":"ping","id":1.5})", R"({"id":1.5,"jsonrpc":"2.0","result":{}})"},
        {"a notification", R"({"jsonrpc":"2.0","method":"notifications/initialized"})", ""},
        {"a notification of a known method is not run", R"({"jsonrpc":"2.0","method":"tools/call","params":{"name":"echo"}})",
         ""},
        {"a null id", R"({"jsonrpc":"2.0","method":"ping","id":null})",
         R"({"error":{"code":-32600,"message":"Invalid id"},"id":null,"jsonrpc":"2.0"})"},
        {"a Boolean id", R"({"jsonrpc":"2.0","method":"ping","id":true})",
         R"({"error":{"code":-32600,"message":"Invalid id"},"id":null,"jsonrpc":"2.0"})"},
        {"an object id", R"({"jsonrpc":"2.0","method":"ping","id":{}})",
         R"({"error":{"code":-32600,"message":"Invalid id"},"id":null,"jsonrpc":"2.0"})"},
        {"another JSON-RPC version", R"({"jsonrpc":"1.0","method":"ping","id":3})",
         R"({"error":{"code":-32600,"message":"Invalid Request"},"id":3,"jsonrpc":"2.0"})"},
        {"no JSON-RPC version", R"({"method":"ping","id":3})",
         R"({"error":{"code":-32600,"message":"Invalid Request"},"id":3,"jsonrpc":"2.0"})"},
        {"no JSON-RPC version and no id", R"({"method":"ping"})", ""},
        {"a numeric JSON-RPC version", R"({"jsonrpc":2.0,"method":"ping","id":3})",
         R"({"error":{"code":-32600,"message":"Invalid Request"},"id":3,"jsonrpc":"2.0"})"},
        {"no method and no id", R"({"jsonrpc":"2.0","params":{}})",
         R"({"error":{"code":-32600,"message":"Invalid Request"},"id":null,"jsonrpc":"2.0"})"},
        {"a method that is not text", R"({"jsonrpc":"2.0","method":5,"id":4})",
         R"({"error":{"code":-32600,"message":"Invalid Request"},"id":4,"jsonrpc":"2.0"})"},
        {"an answer from the client", R"({"jsonrpc":"2.0","id":3,"result":{}})", ""},
        {"an error answer from the client", R"({"jsonrpc":"2.0","id":3,"error":{"code":1,"message":"x"}})", ""},
        {"params null", R"({"jsonrpc":"2.0","method":"ping","id":5,"params":null})",
         R"({"error":{"code":-32602,"message":"params must be an object"},"id":5,"jsonrpc":"2.0"})"},
        {"params an array", R"({"jsonrpc":"2.0","method":"ping","id":5,"params":[]})",
         R"({"error":{"code":-32602,"message":"params must be an object"},"id":5,"jsonrpc":"2.0"})"},
        {"an unknown method", R"({"jsonrpc":"2.0","method":"resources/list","id":6})",
         R"({"error":{"code":-32601,"message":"Method not found: resources/list"},"id":6,"jsonrpc":"2.0"})"},
        {"tools/list", R"({"jsonrpc":"2.0","method":"tools/list","id":8,"params":{"cursor":"x"}})",
         R"({"id":8,"jsonrpc":"2.0","result":{"tools":[{"name":"echo"}]}})"},
        {"tools/call", R"({"jsonrpc":"2.0","method":"tools/call","id":9,"params":{"name":"echo","arguments":{"a/b":1}}})",
         R"({"id":9,"jsonrpc":"2.0","result":{"content":[{"text":"echoed","type":"text"}],"isError":false,"structuredContent":{"a/b":1}}})"},
        {"tools/call with null arguments", R"({"jsonrpc":"2.0","method":"tools/call","id":10,"params":{"name":"echo","arguments":null}})",
         R"({"id":10,"jsonrpc":"2.0","result":{"content":[{"text":"echoed","type":"text"}],"isError":false,"structuredContent":{}}})"},
        {"tools/call without a name", R"({"jsonrpc":"2.0","method":"tools/call","id":11})",
         R"({"error":{"code":-32602,"message":"Missing tool name"},"id":11,"jsonrpc":"2.0"})"},
        {"tools/call with a numeric name", R"({"jsonrpc":"2.0","method":"tools/call","id":12,"params":{"name":3}})",
         R"({"error":{"code":-32602,"message":"Missing tool name"},"id":12,"jsonrpc":"2.0"})"},
        {"tools/call with array arguments", R"({"jsonrpc":"2.0","method":"tools/call","id":13,"params":{"name":"echo","arguments":[]}})",
         R"({"error":{"code":-32602,"message":"arguments must be an object"},"id":13,"jsonrpc":"2.0"})"},
        {"tools/call of an unknown tool", R"({"jsonrpc":"2.0","method":"tools/call","id":14,"params":{"name":"drop_tables"}})",
         R"({"error":{"code":-32602,"message":"Unknown tool: drop_tables"},"id":14,"jsonrpc":"2.0"})"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(answer(c.line), c.expected) << c.name;
    EXPECT_EQ(toolCalls, (QList<QString>{u"echo"_s, u"echo"_s, u"drop_tables"_s}))
        << "only requests with an id, a name and object arguments reach the tool set";
}

TEST_F(MCPServerTest, InitializeAnswersTheAskedVersionWhenItIsKnown)
{
    struct Case {
        const char* name;
        QByteArray params;
        QString answered;
    };
    const Case cases[] = {
        {"the newest", R"({"protocolVersion":"2025-06-18"})", u"2025-06-18"_s},
        {"the middle one", R"({"protocolVersion":"2025-03-26"})", u"2025-03-26"_s},
        {"the oldest", R"({"protocolVersion":"2024-11-05"})", u"2024-11-05"_s},
        {"an unknown date", R"({"protocolVersion":"2026-01-01"})", u"2025-06-18"_s},
        {"a number", R"({"protocolVersion":20250326})", u"2025-06-18"_s},
        {"none", R"({})", u"2025-06-18"_s},
    };
    for (const Case& c : cases) {
        const QByteArray line = R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":)" + c.params + "}";
        const auto response = JSONValue::decode(answer(line));
        ASSERT_TRUE(response.has_value()) << c.name;

        const JSONValue expected = JSONValue::object({
            {u"jsonrpc"_s, u"2.0"_s},
            {u"id"_s, 1},
            {u"result"_s, JSONValue::object({
                {u"protocolVersion"_s, c.answered},
                {u"capabilities"_s, JSONValue::object({{u"tools"_s, JSONValue::Object{}}})},
                {u"serverInfo"_s, JSONValue::object({{u"name"_s, u"velmora"_s}, {u"version"_s, u"1.2.3"_s}})},
                {u"instructions"_s, server.initializeResult(std::nullopt).member(u"instructions"_s).value()},
            })},
        });
        EXPECT_EQ(*response, expected) << c.name << ": " << answer(line).toStdString();
    }
    EXPECT_TRUE(server.initializeResult(std::nullopt).member(u"instructions"_s)->stringValue()->startsWith(
        u"Read-only access to the user's Velmora meetings"_s));
}

TEST_F(MCPServerTest, AnOverLongLineIsTheParseError)
{
    EXPECT_EQ(server.handleLine({{}, true}),
              QByteArray(R"({"error":{"code":-32700,"message":"Parse error"},"id":null,"jsonrpc":"2.0"})"));
}

TEST(MCPServer_Send, AResponseThatCannotBeEncodedBecomesTheInternalErrorWithItsId)
{
    const JSONValue broken = JSONValue::object({
        {u"jsonrpc"_s, u"2.0"_s},
        {u"id"_s, u"r1"_s},
        {u"result"_s, JSONValue::object({{u"score"_s, std::numeric_limits<double>::infinity()}})},
    });

    EXPECT_EQ(MCPServer::send(broken),
              QByteArray(R"({"error":{"code":-32603,"message":"Could not encode the response"},"id":"r1","jsonrpc":"2.0"})"));
}

TEST(MCPServer_Send, WhenNotEvenTheErrorCanBeEncodedTheFixedLineIsWritten)
{
    const JSONValue broken = JSONValue::object({{u"id"_s, std::numeric_limits<double>::quiet_NaN()}});

    EXPECT_EQ(MCPServer::send(broken),
              QByteArray(R"({"error":{"code":-32603,"message":"Internal error"},"id":null,"jsonrpc":"2.0"})"));
}

TEST(MCPServer_Run, AnswersInOrderUntilInputEnds)
{
    std::deque<MCPInputLine> input{
        {R"({"jsonrpc":"2.0","id":1,"method":"ping"})", false},
        {R"({"jsonrpc":"2.0","method":"notifications/initialized"})", false},
        {"not json", false},
        {R"({"jsonrpc":"2.0","id":2,"method":"ping"})", false},
    };
    QList<QByteArray> written;
    MCPServer server(
        [&input]() -> std::optional<MCPInputLine> {
            if (input.empty())
                return std::nullopt;
            MCPInputLine line = input.front();
            input.pop_front();
            return line;
        },
        [&written](const QByteArray& line) {
            written.append(line);
            return true;
        },
        echoToolSet(), u"0"_s);

    server.run();

    EXPECT_TRUE(input.empty());
    EXPECT_EQ(written, (QList<QByteArray>{
                           R"({"id":1,"jsonrpc":"2.0","result":{}})",
                           R"({"error":{"code":-32700,"message":"Parse error"},"id":null,"jsonrpc":"2.0"})",
                           R"({"id":2,"jsonrpc":"2.0","result":{}})",
                       }));
}

TEST(MCPServer_Run, StopsWhenOutputCanNoLongerBeWritten)
{
    int reads = 0;
    MCPServer server(
        [&reads]() -> std::optional<MCPInputLine> {
            ++reads;
            return MCPInputLine{R"({"jsonrpc":"2.0","id":1,"method":"ping"})", false};
        },
        [](const QByteArray&) { return false; }, echoToolSet(), u"0"_s);

    server.run();

    EXPECT_EQ(reads, 1);
}

} // namespace
} // namespace tessaro
