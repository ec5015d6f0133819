#include "mcp/internal/JSONReader.h"

#include <charconv>
#include <cstring>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

// Deep enough for every request a client sends; shallow enough for the stack.
constexpr int maximumDepth = 256;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::expected<JSONValue, JSONError> JSONReader::read()
{
    skipWhitespace();
    auto result = value(0);
    if (!result)
        return result;
    skipWhitespace();
    if (!atEnd())
        return failure("text after the value");
    return result;
}

std::unexpected<JSONError> JSONReader::failure(const char* what) const
{
    return std::unexpected(JSONError{u"%1 at byte %2"_s.arg(QLatin1StringView(what)).arg(m_position)});
}

void JSONReader::skipWhitespace()
{
    while (!atEnd()) {
        const char c = peek();
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            return;
        ++m_position;
    }
}

bool JSONReader::literal(QByteArrayView word)
{
    if (m_text.sliced(m_position).startsWith(word)) {
        m_position += word.size();
        return true;
    }
    return false;
}

std::expected<JSONValue, JSONError> JSONReader::value(int depth)
{
    if (depth > maximumDepth)
        return failure("nesting too deep");
    if (atEnd())
        return failure("missing value");
    switch (peek()) {
    case 'n':
        if (literal("null"))
            return JSONValue();
        break;
    case 't':
        if (literal("true"))
            return JSONValue(true);
        break;
    case 'f':
        if (literal("false"))
            return JSONValue(false);
        break;
    case '"': {
        auto text = string();
        if (!text)
            return std::unexpected(text.error());
        return JSONValue(std::move(*text));
    }
    case '[':
        return array(depth + 1);
    case '{':
        return object(depth + 1);
    default:
        if (peek() == '-' || isDigit(peek()))
            return number();
    }
    return failure("unexpected character");
}

std::expected<JSONValue, JSONError> JSONReader::number()
{
    const qsizetype start = m_position;
    bool integral = true;
    if (peek() == '-')
        ++m_position;
    if (atEnd() || !isDigit(peek()))
        return failure("malformed number");
    if (peek() == '0') {
        ++m_position;
    } else {
        while (!atEnd() && isDigit(peek()))
            ++m_position;
    }
    if (!atEnd() && peek() == '.') {
        integral = false;
        ++m_position;
        if (atEnd() || !isDigit(peek()))
            return failure("malformed number");
        while (!atEnd() && isDigit(peek()))
            ++m_position;
    }
    if (!atEnd() && (peek() == 'e' || peek() == 'E')) {
        integral = false;
        ++m_position;
        if (!atEnd() && (peek() == '+' || peek() == '-'))
            ++m_position;
        if (atEnd() || !isDigit(peek()))
            return failure("malformed number");
        while (!atEnd() && isDigit(peek()))
            ++m_position;
    }
    const char* first = m_text.data() + start;
    const char* last = m_text.data() + m_position;
    if (integral) {
        std::int64_t integer = 0;
        const auto [end, error] = std::from_chars(first, last, integer);
        if (error == std::errc() && end == last)
            return JSONValue(static_cast<long long>(integer));
        // Too large for 64 bits: read as a double, as other JSON readers do.
    }
    double floating = 0;
    const auto [end, error] = std::from_chars(first, last, floating);
    if (error == std::errc::result_out_of_range)
        return failure("number out of range");
    if (error != std::errc() || end != last)
        return failure("malformed number");
    return JSONValue(floating);
}

std::optional<char32_t> JSONReader::hexQuad()
{
    if (m_text.size() - m_position < 4)
        return std::nullopt;
    char32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = hexDigit(m_text[m_position + i]);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + char32_t(digit);
    }
    m_position += 4;
    return value;
}

std::expected<QString, JSONError> JSONReader::string()
{
    ++m_position; // the opening quote
    QByteArray utf8;
    auto appendCodePoint = [&utf8](char32_t codePoint) {
        utf8 += QString::fromUcs4(&codePoint, 1).toUtf8();
    };
    while (true) {
        if (atEnd())
            return failure("unterminated string");
        const char c = peek();
        if (c == '"') {
            ++m_position;
            break;
        }
        if (static_cast<unsigned char>(c) < 0x20)
            return failure("control character in a string");
        if (c != '\\') {
            utf8 += c;
            ++m_position;
            continue;
        }
        ++m_position;
        if (atEnd())
            return failure("unterminated string");
        const char escape = peek();
        ++m_position;
        switch (escape) {
        case '"': utf8 += '"'; break;
        case '\\': utf8 += '\\'; break;
        case '/': utf8 += '/'; break;
        case 'b': utf8 += '\b'; break;
        case 'f': utf8 += '\f'; break;
        case 'n': utf8 += '\n'; break;
        case 'r': utf8 += '\r'; break;
        case 't': utf8 += '\t'; break;
        case 'u': {
            const auto unit = hexQuad();
            if (!unit)
                return failure("malformed \\u escape");
            char32_t codePoint = *unit;
            if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
                if (!literal("\\u"))
                    return failure("lone surrogate");
                const auto low = hexQuad();
                if (!low || *low < 0xDC00 || *low > 0xDFFF)
                    return failure("lone surrogate");
                codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (*low - 0xDC00);
            } else if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) {
                return failure("lone surrogate");
            }
            appendCodePoint(codePoint);
            break;
        }
        default:
            return failure("unknown escape");
        }
    }
    if (!QUtf8StringView(utf8).isValidUtf8())
        return failure("text that is not UTF-8");
    return QString::fromUtf8(utf8);
}

std::expected<JSONValue, JSONError> JSONReader::array(int depth)
{
    ++m_position; // [
    JSONValue::Array elements;
    skipWhitespace();
    if (!atEnd() && peek() == ']') {
        ++m_position;
        return JSONValue(std::move(elements));
    }
    while (true) {
        skipWhitespace();
        auto element = value(depth);
        if (!element)
            return element;
        elements.push_back(std::move(*element));
        skipWhitespace();
        if (atEnd())
            return failure("unterminated array");
        if (peek() == ',') {
            ++m_position;
            continue;
        }
        if (peek() == ']') {
            ++m_position;
            return JSONValue(std::move(elements));
        }
        return failure("expected , or ]");
    }
}

std::expected<JSONValue, JSONError> JSONReader::object(int depth)
{
    ++m_position; // {
    JSONValue::Object members;
    skipWhitespace();
    if (!atEnd() && peek() == '}') {
        ++m_position;
        return JSONValue(std::move(members));
    }
    while (true) {
        skipWhitespace();
        if (atEnd() || peek() != '"')
            return failure("expected a member name");
        auto key = string();
        if (!key)
            return std::unexpected(key.error());
        skipWhitespace();
        if (atEnd() || peek() != ':')
            return failure("expected :");
        ++m_position;
        skipWhitespace();
        auto member = value(depth);
        if (!member)
            return member;
        // A repeated name keeps its last value, as the common JSON readers do.
        members.insert_or_assign(std::move(*key), std::move(*member));
        skipWhitespace();
        if (atEnd())
            return failure("unterminated object");
        if (peek() == ',') {
            ++m_position;
            continue;
        }
        if (peek() == '}') {
            ++m_position;
            return JSONValue(std::move(members));
        }
        return failure("expected , or }");
    }
}

} // namespace tessaro
