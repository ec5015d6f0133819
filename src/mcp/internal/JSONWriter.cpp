#include "mcp/internal/JSONWriter.h"

#include <charconv>
#include <cmath>

namespace tessaro {

using namespace Qt::StringLiterals;

std::expected<QByteArray, JSONError> JSONWriter::write(const JSONValue& value)
{
    m_out.clear();
    m_failure.clear();
    if (!append(value))
        return std::unexpected(JSONError{m_failure});
    return m_out;
}

bool JSONWriter::append(const JSONValue& value)
{
    switch (value.kind()) {
    case JSONValue::Kind::null:
        m_out += "null";
        return true;
    case JSONValue::Kind::boolean:
        m_out += *value.boolValue() ? "true" : "false";
        return true;
    case JSONValue::Kind::integer:
        m_out += QByteArray::number(qint64(*value.intValue()));
        return true;
    case JSONValue::Kind::floating:
        return appendDouble(*value.doubleValue());
    case JSONValue::Kind::string:
        return appendString(*value.stringValue());
    case JSONValue::Kind::array: {
        m_out += '[';
        bool first = true;
        for (const JSONValue& element : *value.arrayValue()) {
            if (!first)
                m_out += ',';
            first = false;
            if (!append(element))
                return false;
        }
        m_out += ']';
        return true;
    }
    case JSONValue::Kind::object: {
        m_out += '{';
        bool first = true;
        for (const auto& [key, member] : *value.objectValue()) {
            if (!first)
                m_out += ',';
            first = false;
            if (!appendString(key))
                return false;
            m_out += ':';
            if (!append(member))
                return false;
        }
        m_out += '}';
        return true;
    }
    }
    return false;
}

bool JSONWriter::appendDouble(double number)
{
    if (!std::isfinite(number)) {
        m_failure = u"a number that is not finite"_s;
        return false;
    }
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
    if (error != std::errc()) {
        m_failure = u"a number that could not be written"_s;
        return false;
    }
    const QByteArrayView text(buffer, end - buffer);
    m_out += text;
    // Keeps the double a double when read back: "3" would read as an integer.
    if (!text.contains('.') && !text.contains('e'))
        m_out += ".0";
    return true;
}

bool JSONWriter::appendString(const QString& text)
{
    static constexpr char hex[] = "0123456789abcdef";
    m_out += '"';
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (QChar::isHighSurrogate(unit)) {
            if (i + 1 >= text.size() || !QChar::isLowSurrogate(text[i + 1].unicode())) {
                m_failure = u"text that is not valid Unicode"_s;
                return false;
            }
            m_out += QStringView(text).sliced(i, 2).toUtf8();
            ++i;
            continue;
        }
        if (QChar::isLowSurrogate(unit)) {
            m_failure = u"text that is not valid Unicode"_s;
            return false;
        }
        switch (unit) {
        case u'"': m_out += "\\\""; continue;
        case u'\\': m_out += "\\\\"; continue;
        case u'\b': m_out += "\\b"; continue;
        case u'\f': m_out += "\\f"; continue;
        case u'\n': m_out += "\\n"; continue;
        case u'\r': m_out += "\\r"; continue;
        case u'\t': m_out += "\\t"; continue;
        default:
            break;
        }
        if (unit < 0x20) {
            m_out += "\\u00";
            m_out += hex[unit >> 4];
            m_out += hex[unit & 0xF];
        } else if (unit < 0x80) {
            m_out += char(unit);
        } else {
            m_out += QStringView(text).sliced(i, 1).toUtf8();
        }
    }
    m_out += '"';
    return true;
}

} // namespace tessaro
