#pragma once

#include "mcp/JSONValue.h"
#include "mcp/MCPError.h"

#include <optional>

namespace tessaro {

/// The outcome of one tool call: Markdown for the assistant and, from the same data, a structured
/// object for programs.
struct MCPToolResult {
    QString text;
    std::optional<JSONValue> structured;
    bool isError = false;

    /// A refusal or read failure the client shows its user.
    static MCPToolResult failure(const MCPToolFailure& failure) { return {failure.message, std::nullopt, true}; }

    /// The "result" of "tools/call": "content" with one text item, "isError" always written, and
    /// "structuredContent" only when there is a structured value.
    JSONValue json() const;

    bool operator==(const MCPToolResult&) const = default;
};

} // namespace tessaro
