#pragma once

#include "mcp/JSONValue.h"
#include "mcp/MCPError.h"

#include <QUuid>

#include <cstdint>
#include <expected>
#include <limits>
#include <optional>

namespace tessaro {

/// The readers of a tool call's "arguments" object that every tool body uses. Each failure is a
/// -32602 error naming the argument.
namespace MCPArguments {

/// The text under `key`, trimmed; absent when missing, JSON null or blank. Any other kind fails
/// with "<key> must be a string".
std::expected<std::optional<QString>, MCPError> optionalText(const QString& key, const JSONValue& arguments);

/// The meeting UUID under "id" (8-4-4-4-12 hexadecimal, either case).
std::expected<QUuid, MCPError> meetingID(const JSONValue& arguments);

/// The integer under `key` (an integral double counts), clamped to [minimum, maximum]; the default
/// when missing or JSON null. Anything else fails with "<key> must be an integer".
std::expected<std::int64_t, MCPError> integer(const QString& key, std::int64_t defaultValue, std::int64_t minimum,
                                              std::int64_t maximum, const JSONValue& arguments);

} // namespace MCPArguments

} // namespace tessaro
