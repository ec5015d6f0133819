#include "mcp/MCPToolResult.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

TEST(MCPToolResult_Json, OneTextItemIsErrorAlwaysAndStructuredOnlyWhenPresent)
{
    struct Case {
        const char* name;
        MCPToolResult result;
        QByteArray expected;
    };
    const Case cases[] = {
        {"text only", {u"# Meetings"_s, std::nullopt, false},
         R"({"content":[{"text":"# Meetings","type":"text"}],"isError":false})"},
        {"with structured content", {u"1 meeting"_s, JSONValue::object({{u"count"_s, 1}}), false},
         R"({"content":[{"text":"1 meeting","type":"text"}],"isError":false,"structuredContent":{"count":1}})"},
        {"a refusal", MCPToolResult::failure({u"MCP access is turned off."_s}),
         R"({"content":[{"text":"MCP access is turned off.","type":"text"}],"isError":true})"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result.json().encoded(), c.expected) << c.name;
}

TEST(MCPToolResult_Equality, AllThreeFieldsCount)
{
    const MCPToolResult result{u"a"_s, JSONValue::Object{}, false};

    EXPECT_EQ(result, (MCPToolResult{u"a"_s, JSONValue::Object{}, false}));
    EXPECT_NE(result, (MCPToolResult{u"a"_s, std::nullopt, false}));
    EXPECT_NE(result, (MCPToolResult{u"a"_s, JSONValue::Object{}, true}));
    EXPECT_NE(result, (MCPToolResult{u"b"_s, JSONValue::Object{}, false}));
}

} // namespace
} // namespace tessaro
