#include "mcp/MCPToolResult.h"

namespace tessaro {

using namespace Qt::StringLiterals;

JSONValue MCPToolResult::json() const
{
    JSONValue::Object result{
        {u"content"_s, JSONValue::array({JSONValue::object({{u"type"_s, u"text"_s}, {u"text"_s, text}})})},
        {u"isError"_s, isError},
    };
    if (structured)
        result.emplace(u"structuredContent"_s, *structured);
    return JSONValue(std::move(result));
}

} // namespace tessaro
