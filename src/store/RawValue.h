#pragma once

#include <QJsonValue>
#include <QString>

#include <array>
#include <optional>
#include <string_view>

namespace tessaro {

/// Stored strings of a closed enumeration, in declaration order. Each enumeration that is
/// stored or sent on the wire specialises this with
/// `static constexpr auto names = storedNames("first", "second");`.
template <class E>
struct EnumNames;

/// The stored strings of an enumeration's cases, as a fixed array of views.
template <std::size_t... Length>
constexpr std::array<std::string_view, sizeof...(Length)> storedNames(const char (&... names)[Length])
{
    return {std::string_view(names, Length - 1)...};
}

/// The stored string of a case: exactly its name.
template <class E>
QString rawValue(E value)
{
    const std::string_view name = EnumNames<E>::names.at(static_cast<std::size_t>(value));
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

/// The case whose stored string equals `text` exactly (letter case counts); none otherwise.
template <class E>
std::optional<E> fromRawValue(QStringView text)
{
    const auto& names = EnumNames<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (text == QLatin1String(names[i].data(), qsizetype(names[i].size())))
            return static_cast<E>(i);
    }
    return std::nullopt;
}

/// Every case, in declaration order.
template <class E>
constexpr auto allCases()
{
    std::array<E, EnumNames<E>::names.size()> cases{};
    for (std::size_t i = 0; i < cases.size(); ++i)
        cases[i] = static_cast<E>(i);
    return cases;
}

/// JSON coding: a single string holding the stored string.
template <class E>
QJsonValue toJson(E value)
{
    return rawValue(value);
}

/// Decoding fails (none) for anything but a JSON string that is a stored string of `E`;
/// callers fail the enclosing value with it.
template <class E>
std::optional<E> enumFromJson(const QJsonValue& json)
{
    if (!json.isString())
        return std::nullopt;
    return fromRawValue<E>(json.toString());
}

} // namespace tessaro
