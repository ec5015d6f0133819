#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <expected>
#include <initializer_list>
#include <map>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace tessaro {

/// Why a JSON text could not be read or a value could not be written.
struct JSONError {
    QString description;
    bool operator==(const JSONError&) const = default;
};

/// One JSON document in memory: every request the MCP server reads, and every response, tool
/// descriptor and tool result it writes. A plain value, safe to hand between threads.
/// Integers and floating-point numbers stay apart: `JSONValue(1)` differs from `JSONValue(1.0)`.
class JSONValue {
public:
    enum class Kind { boolean, integer, floating, string, array, object, null };
    using Array = std::vector<JSONValue>;
    /// Members keyed by their text; written in key order.
    using Object = std::map<QString, JSONValue>;

    /// JSON null.
    JSONValue() = default;
    JSONValue(std::nullptr_t) {}
    JSONValue(bool value) : m_value(value) {}
    JSONValue(int value) : m_value(std::int64_t(value)) {}
    JSONValue(long value) : m_value(std::int64_t(value)) {}
    JSONValue(long long value) : m_value(std::int64_t(value)) {}
    JSONValue(double value) : m_value(value) {}
    JSONValue(QString value) : m_value(std::move(value)) {}
    JSONValue(const char16_t* value) : m_value(QString::fromUtf16(value)) {}
    /// A narrow literal would otherwise become a Boolean; write u"…" or u"…"_s.
    JSONValue(const char*) = delete;
    JSONValue(Array value) : m_value(std::move(value)) {}
    JSONValue(Object value) : m_value(std::move(value)) {}
    /// An object from key/value pairs; a repeated key keeps its later value.
    static JSONValue object(std::initializer_list<std::pair<QString, JSONValue>> members);
    static JSONValue array(std::initializer_list<JSONValue> elements);

    Kind kind() const { return Kind(m_value.index()); }
    bool isNull() const { return kind() == Kind::null; }
    bool isObject() const { return kind() == Kind::object; }

    /// The payload of the matching kind; null for another kind.
    const bool* boolValue() const { return std::get_if<bool>(&m_value); }
    const std::int64_t* intValue() const { return std::get_if<std::int64_t>(&m_value); }
    const double* doubleValue() const { return std::get_if<double>(&m_value); }
    const QString* stringValue() const { return std::get_if<QString>(&m_value); }
    const Array* arrayValue() const { return std::get_if<Array>(&m_value); }
    const Object* objectValue() const { return std::get_if<Object>(&m_value); }

    /// The member under `key` of an object; absent for a missing key and for any other kind
    /// (a present JSON null is returned as null).
    std::optional<JSONValue> member(const QString& key) const;
    /// The value as a signed 64-bit integer: an integer, or a double without fraction whose
    /// magnitude is below 2^63; absent for everything else (a string of digits included).
    std::optional<std::int64_t> integerValue() const;

    /// Reads one JSON value from UTF-8 text (any kind at the top level, surrounding whitespace
    /// allowed). Fails for anything that is not exactly one JSON value.
    static std::expected<JSONValue, JSONError> decode(QByteArrayView utf8);
    /// Compact UTF-8 JSON with keys in order and "/" unescaped. Fails for a non-finite number and
    /// for text that is not valid Unicode (a lone surrogate).
    std::expected<QByteArray, JSONError> encoded() const;

    /// Same kind and equal payloads; doubles compare as IEEE numbers (NaN never equal).
    bool operator==(const JSONValue& other) const;

private:
    std::variant<bool, std::int64_t, double, QString, Array, Object, std::monostate> m_value{std::monostate{}};
};

} // namespace tessaro
