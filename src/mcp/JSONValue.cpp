#include "mcp/JSONValue.h"

#include "mcp/internal/JSONReader.h"
#include "mcp/internal/JSONWriter.h"

#include <cmath>

namespace tessaro {

JSONValue JSONValue::object(std::initializer_list<std::pair<QString, JSONValue>> members)
{
    Object object;
    for (const auto& [key, value] : members)
        object.insert_or_assign(key, value);
    return JSONValue(std::move(object));
}

JSONValue JSONValue::array(std::initializer_list<JSONValue> elements)
{
    return JSONValue(Array(elements));
}

std::optional<JSONValue> JSONValue::member(const QString& key) const
{
    const Object* members = objectValue();
    if (!members)
        return std::nullopt;
    const auto found = members->find(key);
    if (found == members->end())
        return std::nullopt;
    return found->second;
}

std::optional<std::int64_t> JSONValue::integerValue() const
{
    if (const std::int64_t* integer = intValue())
        return *integer;
    const double* number = doubleValue();
    if (!number || !std::isfinite(*number) || std::round(*number) != *number)
        return std::nullopt;
    // 2^63: both bounds are exact doubles; -2^63 itself is left out.
    constexpr double limit = 9223372036854775808.0;
    if (!(std::fabs(*number) < limit))
        return std::nullopt;
    return std::int64_t(*number);
}

std::expected<JSONValue, JSONError> JSONValue::decode(QByteArrayView utf8)
{
    return JSONReader(utf8).read();
}

std::expected<QByteArray, JSONError> JSONValue::encoded() const
{
    return JSONWriter().write(*this);
}

bool JSONValue::operator==(const JSONValue& other) const
{
    // variant's own comparison: same alternative and equal payloads, doubles by IEEE equality.
    return m_value == other.m_value;
}

} // namespace tessaro
