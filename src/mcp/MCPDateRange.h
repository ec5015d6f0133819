#pragma once

#include "mcp/JSONValue.h"
#include "mcp/MCPError.h"

#include <QDateTime>
#include <QTimeZone>

#include <expected>
#include <optional>

namespace tessaro {

/// The meeting-start window of a tool call, from its "from" and "to" arguments.
struct MCPDateRange {
    std::optional<QDateTime> from;
    std::optional<QDateTime> to;
    /// False when `to` is the start of the day after a date given alone.
    bool toInclusive = true;

    /// Reads "from", then "to" (so a bad "from" is the one reported). A date alone
    /// ("YYYY-MM-DD") means the start of that day in `zone`; as "to" it takes in the whole day.
    /// A date-time must be RFC 3339, with a time zone.
    static std::expected<MCPDateRange, MCPError> fromArguments(const JSONValue& arguments,
                                                               const QTimeZone& zone = QTimeZone::systemTimeZone());
    /// A date alone as the start of its day in `zone`, or an RFC 3339 date-time; absent when the
    /// text is neither.
    static std::optional<QDateTime> parse(const QString& text, const QTimeZone& zone);

    /// Whether a meeting that started at `start` lies in the window (`from` itself included).
    bool contains(const QDateTime& start) const;

    bool operator==(const MCPDateRange&) const = default;
};

} // namespace tessaro
