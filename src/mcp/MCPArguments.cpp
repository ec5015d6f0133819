#include "mcp/MCPArguments.h"

#include <QRegularExpression>

#include <algorithm>

namespace tessaro::MCPArguments {

using namespace Qt::StringLiterals;

std::expected<std::optional<QString>, MCPError> optionalText(const QString& key, const JSONValue& arguments)
{
    const std::optional<JSONValue> member = arguments.member(key);
    if (!member || member->isNull())
        return std::optional<QString>();
    const QString* text = member->stringValue();
    if (!text)
        return std::unexpected(MCPError::invalidArgument(key + u" must be a string"_s));
    QString trimmed = text->trimmed();
    if (trimmed.isEmpty())
        return std::optional<QString>();
    return std::optional<QString>(std::move(trimmed));
}

std::expected<QUuid, MCPError> meetingID(const JSONValue& arguments)
{
    static const QRegularExpression uuidForm(
        u"^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"_s);
    const auto text = optionalText(u"id"_s, arguments);
    if (!text)
        return std::unexpected(text.error());
    if (!*text)
        return std::unexpected(MCPError::invalidArgument(u"Missing required argument: id"_s));
    if (!uuidForm.match(**text).hasMatch())
        return std::unexpected(MCPError::invalidArgument(u"id must be a meeting UUID"_s));
    return QUuid::fromString(**text);
}

std::expected<std::int64_t, MCPError> integer(const QString& key, std::int64_t defaultValue, std::int64_t minimum,
                                              std::int64_t maximum, const JSONValue& arguments)
{
    const std::optional<JSONValue> member = arguments.member(key);
    if (!member || member->isNull())
        return defaultValue;
    const std::optional<std::int64_t> value = member->integerValue();
    if (!value)
        return std::unexpected(MCPError::invalidArgument(key + u" must be an integer"_s));
    return std::min(std::max(*value, minimum), maximum);
}

} // namespace tessaro::MCPArguments
