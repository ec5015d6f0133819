#include "mcp/MCPArguments.h"
#include "mcp/MCPDateRange.h"

#include <QRegularExpression>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

/// A date alone: "YYYY-MM-DD", each part all digits.
std::optional<QDate> dateAlone(const QString& text, bool& hasDateShape)
{
    const QStringList parts = text.split(u'-');
    hasDateShape = false;
    if (parts.size() != 3 || parts[0].size() != 4 || parts[1].size() != 2 || parts[2].size() != 2)
        return std::nullopt;
    int numbers[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        numbers[i] = parts[i].toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    hasDateShape = true;
    const QDate date(numbers[0], numbers[1], numbers[2]);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

/// An RFC 3339 date-time: date, "T", time with optional fraction, and "Z" or an offset.
std::optional<QDateTime> internetDateTime(const QString& text)
{
    static const QRegularExpression form(
        u"^(\\d{4})-(\\d{2})-(\\d{2})T(\\d{2}):(\\d{2}):(\\d{2})(?:\\.(\\d+))?(?:(Z)|([+-])(\\d{2}):(\\d{2}))$"_s);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    const int milliseconds = match.hasCaptured(7) ? match.captured(7).left(3).leftJustified(3, u'0').toInt() : 0;
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt(), milliseconds);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    int offsetSeconds = 0;
    if (!match.hasCaptured(8)) {
        const int hours = match.captured(10).toInt();
        const int minutes = match.captured(11).toInt();
        if (hours > 23 || minutes > 59)
            return std::nullopt;
        offsetSeconds = (hours * 60 + minutes) * 60 * (match.captured(9) == u"-"_s ? -1 : 1);
    }
    return QDateTime(date, time, Qt::OffsetFromUTC, offsetSeconds);
}

/// A date alone as the start of its day (`dateOnly` set), else an RFC 3339 date-time. A text of
/// the date's shape that is no valid date is not tried as a date-time.
std::optional<QDateTime> parseDate(const QString& text, const QTimeZone& zone, bool& dateOnly)
{
    bool hasDateShape = false;
    dateOnly = false;
    if (const auto date = dateAlone(text, hasDateShape)) {
        dateOnly = true;
        return date->startOfDay(zone);
    }
    if (hasDateShape)
        return std::nullopt;
    return internetDateTime(text);
}

std::expected<std::optional<QDateTime>, MCPError> readBound(const QString& key, const JSONValue& arguments,
                                                            const QTimeZone& zone, bool& dateOnly)
{
    const auto text = MCPArguments::optionalText(key, arguments);
    if (!text)
        return std::unexpected(text.error());
    dateOnly = false;
    if (!*text)
        return std::optional<QDateTime>();
    if (auto date = parseDate(**text, zone, dateOnly))
        return std::optional<QDateTime>(std::move(*date));
    return std::unexpected(
        MCPError::invalidArgument(key + u" must be an ISO 8601 date (YYYY-MM-DD) or date-time"_s));
}

} // namespace

std::optional<QDateTime> MCPDateRange::parse(const QString& text, const QTimeZone& zone)
{
    bool dateOnly = false;
    return parseDate(text, zone, dateOnly);
}

std::expected<MCPDateRange, MCPError> MCPDateRange::fromArguments(const JSONValue& arguments, const QTimeZone& zone)
{
    MCPDateRange range;
    bool dateOnly = false;
    auto from = readBound(u"from"_s, arguments, zone, dateOnly);
    if (!from)
        return std::unexpected(from.error());
    range.from = std::move(*from);
    auto to = readBound(u"to"_s, arguments, zone, dateOnly);
    if (!to)
        return std::unexpected(to.error());
    if (*to && dateOnly) {
        // The whole named day: up to, not including, the start of the next one.
        const QDateTime nextDay = (*to)->date().addDays(1).startOfDay(zone);
        if (nextDay.isValid()) {
            range.to = nextDay;
            range.toInclusive = false;
            return range;
        }
    }
    range.to = std::move(*to);
    return range;
}

bool MCPDateRange::contains(const QDateTime& start) const
{
    if (from && start < *from)
        return false;
    if (!to)
        return true;
    return toInclusive ? start <= *to : start < *to;
}

} // namespace tessaro
