#include "ai/GeneratedContent.h"

#include <QSet>
#include <QStringDecoder>

#include <charconv>
#include <cmath>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

/// Nesting deeper than this is refused rather than risking the stack on hostile input.
constexpr int maximumDepth = 64;

class StrictJsonParser {
public:
    explicit StrictJsonParser(QByteArrayView json)
        : m_json(json)
    {
    }

    std::expected<GeneratedContent, QString> parseDocument()
    {
        skipWhiteSpace();
        auto value = parseValue(0);
        if (!value)
            return value;
        skipWhiteSpace();
        if (m_at != m_json.size())
            return fault(u"unexpected text after the value"_s);
        return value;
    }

private:
    std::unexpected<QString> fault(const QString& what) const
    {
        return std::unexpected(u"Invalid JSON at byte %1: %2"_s.arg(m_at).arg(what));
    }

    bool atEnd() const { return m_at >= m_json.size(); }
    char peek() const { return atEnd() ? '\0' : m_json[m_at]; }

    void skipWhiteSpace()
    {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++m_at;
    }

    bool consumeLiteral(std::string_view literal)
    {
        if (m_json.size() - m_at < qsizetype(literal.size()))
            return false;
        if (m_json.sliced(m_at, qsizetype(literal.size())) != QByteArrayView(literal.data(), qsizetype(literal.size())))
            return false;
        m_at += qsizetype(literal.size());
        return true;
    }

    std::expected<GeneratedContent, QString> parseValue(int depth)
    {
        if (depth > maximumDepth)
            return fault(u"nested too deeply"_s);
        switch (peek()) {
        case '{':
            return parseObject(depth);
        case '[':
            return parseArray(depth);
        case '"': {
            auto text = parseString();
            if (!text)
                return std::unexpected(text.error());
            return GeneratedContent::text(std::move(*text));
        }
        case 't':
            if (consumeLiteral("true"))
                return GeneratedContent::boolean(true);
            break;
        case 'f':
            if (consumeLiteral("false"))
                return GeneratedContent::boolean(false);
            break;
        case 'n':
            if (consumeLiteral("null"))
                return GeneratedContent::null();
            break;
        default:
            if (peek() == '-' || (peek() >= '0' && peek() <= '9'))
                return parseNumber();
            break;
        }
        return fault(atEnd() ? u"the text ends where a value is expected"_s : u"a value is expected"_s);
    }

    std::expected<GeneratedContent, QString> parseObject(int depth)
    {
        ++m_at; // {
        GeneratedContent::Properties properties;
        QSet<QString> names;
        skipWhiteSpace();
        if (peek() == '}') {
            ++m_at;
            return GeneratedContent::object(std::move(properties));
        }
        while (true) {
            skipWhiteSpace();
            if (peek() != '"')
                return fault(u"a member name is expected"_s);
            auto name = parseString();
            if (!name)
                return std::unexpected(name.error());
            if (names.contains(*name))
                return fault(u"the member \"%1\" appears twice"_s.arg(*name));
            names.insert(*name);
            skipWhiteSpace();
            if (peek() != ':')
                return fault(u"':' is expected"_s);
            ++m_at;
            skipWhiteSpace();
            auto value = parseValue(depth + 1);
            if (!value)
                return value;
            properties.emplace_back(std::move(*name), std::move(*value));
            skipWhiteSpace();
            if (peek() == ',') {
                ++m_at;
                continue;
            }
            if (peek() == '}') {
                ++m_at;
                return GeneratedContent::object(std::move(properties));
            }
            return fault(u"',' or '}' is expected"_s);
        }
    }

    std::expected<GeneratedContent, QString> parseArray(int depth)
    {
        ++m_at; // [
        GeneratedContent::Elements elements;
        skipWhiteSpace();
        if (peek() == ']') {
            ++m_at;
            return GeneratedContent::array(std::move(elements));
        }
        while (true) {
            skipWhiteSpace();
            auto value = parseValue(depth + 1);
            if (!value)
                return value;
            elements.push_back(std::move(*value));
            skipWhiteSpace();
            if (peek() == ',') {
                ++m_at;
                continue;
            }
            if (peek() == ']') {
                ++m_at;
                return GeneratedContent::array(std::move(elements));
            }
            return fault(u"',' or ']' is expected"_s);
        }
    }

    static int hexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    std::expected<char16_t, QString> parseHexUnit()
    {
        if (m_json.size() - m_at < 4)
            return fault(u"a \\u escape needs four hexadecimal digits"_s);
        int unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = hexValue(m_json[m_at + i]);
            if (digit < 0)
                return fault(u"a \\u escape needs four hexadecimal digits"_s);
            unit = unit * 16 + digit;
        }
        m_at += 4;
        return char16_t(unit);
    }

    std::expected<QString, QString> parseString()
    {
        ++m_at; // "
        QString text;
        qsizetype runStart = m_at;
        auto flushRun = [&]() -> bool {
            QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            text += decoder(m_json.sliced(runStart, m_at - runStart));
            return !decoder.hasError();
        };
        while (true) {
            if (atEnd())
                return fault(u"the text ends inside a string"_s);
            const char c = peek();
            if (c == '"') {
                if (!flushRun())
                    return fault(u"a string is not valid UTF-8"_s);
                ++m_at;
                return text;
            }
            if (static_cast<unsigned char>(c) < 0x20)
                return fault(u"a control character must be escaped in a string"_s);
            if (c != '\\') {
                ++m_at;
                continue;
            }
            if (!flushRun())
                return fault(u"a string is not valid UTF-8"_s);
            ++m_at;
            const char escape = peek();
            ++m_at;
            switch (escape) {
            case '"': text += u'"'; break;
            case '\\': text += u'\\'; break;
            case '/': text += u'/'; break;
            case 'b': text += u'\b'; break;
            case 'f': text += u'\f'; break;
            case 'n': text += u'\n'; break;
            case 'r': text += u'\r'; break;
            case 't': text += u'\t'; break;
            case 'u': {
                auto unit = parseHexUnit();
                if (!unit)
                    return std::unexpected(unit.error());
                if (QChar::isLowSurrogate(*unit))
                    return fault(u"a lone low surrogate"_s);
                if (QChar::isHighSurrogate(*unit)) {
                    if (!consumeLiteral("\\u"))
                        return fault(u"a high surrogate without its low surrogate"_s);
                    auto low = parseHexUnit();
                    if (!low)
                        return std::unexpected(low.error());
                    if (!QChar::isLowSurrogate(*low))
                        return fault(u"a high surrogate without its low surrogate"_s);
                    text += QChar(*unit);
                    text += QChar(*low);
                } else {
                    text += QChar(*unit);
                }
                break;
            }
            default:
                --m_at;
                return fault(u"an unknown escape in a string"_s);
            }
            runStart = m_at;
        }
    }

    std::expected<GeneratedContent, QString> parseNumber()
    {
        const qsizetype start = m_at;
        bool integral = true;
        if (peek() == '-')
            ++m_at;
        if (peek() == '0') {
            ++m_at;
        } else if (peek() >= '1' && peek() <= '9') {
            while (peek() >= '0' && peek() <= '9')
                ++m_at;
        } else {
            return fault(u"a digit is expected"_s);
        }
        if (peek() == '.') {
            integral = false;
            ++m_at;
            if (!(peek() >= '0' && peek() <= '9'))
                return fault(u"a digit is expected after the decimal point"_s);
            while (peek() >= '0' && peek() <= '9')
                ++m_at;
        }
        if (peek() == 'e' || peek() == 'E') {
            integral = false;
            ++m_at;
            if (peek() == '+' || peek() == '-')
                ++m_at;
            if (!(peek() >= '0' && peek() <= '9'))
                return fault(u"a digit is expected in the exponent"_s);
            while (peek() >= '0' && peek() <= '9')
                ++m_at;
        }
        const char* first = m_json.data() + start;
        const char* last = m_json.data() + m_at;
        if (integral) {
            qint64 value = 0;
            const auto [end, error] = std::from_chars(first, last, value);
            if (error == std::errc() && end == last)
                return GeneratedContent::integer(value);
        }
        double value = 0;
        const auto [end, error] = std::from_chars(first, last, value);
        if (error != std::errc() || end != last || !std::isfinite(value))
            return fault(u"a number out of range"_s);
        return GeneratedContent::number(value);
    }

    QByteArrayView m_json;
    qsizetype m_at = 0;
};

void writeString(const QString& text, QByteArray& out)
{
    QString escaped;
    escaped.reserve(text.size() + 2);
    escaped += u'"';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"': escaped += u"\\\""; break;
        case u'\\': escaped += u"\\\\"; break;
        case u'\n': escaped += u"\\n"; break;
        case u'\r': escaped += u"\\r"; break;
        case u'\t': escaped += u"\\t"; break;
        case u'\b': escaped += u"\\b"; break;
        case u'\f': escaped += u"\\f"; break;
        default:
            if (c.unicode() < 0x20)
                escaped += u"\\u00"_s + QString::number(c.unicode(), 16).rightJustified(2, u'0');
            else
                escaped += c;
        }
    }
    escaped += u'"';
    out += escaped.toUtf8();
}

void write(const GeneratedContent& content, QByteArray& out)
{
    switch (content.kind()) {
    case GeneratedContent::Kind::null:
        out += "null";
        return;
    case GeneratedContent::Kind::boolean:
        out += *content.booleanValue() ? "true" : "false";
        return;
    case GeneratedContent::Kind::integer:
        out += QByteArray::number(*content.integerValue());
        return;
    case GeneratedContent::Kind::number: {
        const double value = *content.numberValue();
        QByteArray text = QByteArray::number(value, 'g', 17);
        // Keep a whole double a number with a fraction, so it reads back as a number.
        if (!text.contains('.') && !text.contains('e'))
            text += ".0";
        out += text;
        return;
    }
    case GeneratedContent::Kind::text:
        writeString(*content.textValue(), out);
        return;
    case GeneratedContent::Kind::array: {
        out += '[';
        bool first = true;
        for (const auto& element : *content.elements()) {
            if (!std::exchange(first, false))
                out += ',';
            write(element, out);
        }
        out += ']';
        return;
    }
    case GeneratedContent::Kind::object: {
        out += '{';
        bool first = true;
        for (const auto& [name, value] : *content.properties()) {
            if (!std::exchange(first, false))
                out += ',';
            writeString(name, out);
            out += ':';
            write(value, out);
        }
        out += '}';
        return;
    }
    }
}

} // namespace

QString GeneratedContent::kindName() const
{
    switch (kind()) {
    case Kind::null: return u"null"_s;
    case Kind::boolean: return u"boolean"_s;
    case Kind::integer: return u"integer"_s;
    case Kind::number: return u"number"_s;
    case Kind::text: return u"string"_s;
    case Kind::array: return u"array"_s;
    case Kind::object: return u"object"_s;
    }
    return {};
}

const GeneratedContent* GeneratedContent::property(QStringView name) const
{
    const auto* members = properties();
    if (!members)
        return nullptr;
    for (const auto& [memberName, value] : *members) {
        if (memberName == name)
            return &value;
    }
    return nullptr;
}

QByteArray GeneratedContent::jsonText() const
{
    QByteArray out;
    write(*this, out);
    return out;
}

std::expected<GeneratedContent, QString> GeneratedContent::fromJsonText(QByteArrayView json)
{
    return StrictJsonParser(json).parseDocument();
}

} // namespace tessaro
