#pragma once

#include "mcp/JSONValue.h"

namespace tessaro {

/// A strict reader of one JSON value (RFC 8259) from UTF-8 bytes. Numbers without fraction or
/// exponent that fit a signed 64-bit integer are read as integers, every other number as a double.
/// Nesting is limited, so hostile input cannot exhaust the stack.
class JSONReader {
public:
    explicit JSONReader(QByteArrayView text) : m_text(text) {}

    std::expected<JSONValue, JSONError> read();

private:
    std::expected<JSONValue, JSONError> value(int depth);
    std::expected<JSONValue, JSONError> number();
    std::expected<QString, JSONError> string();
    std::expected<JSONValue, JSONError> array(int depth);
    std::expected<JSONValue, JSONError> object(int depth);
    bool literal(QByteArrayView word);
    std::optional<char32_t> hexQuad();
    void skipWhitespace();
    bool atEnd() const { return m_position >= m_text.size(); }
    char peek() const { return m_text[m_position]; }
    std::unexpected<JSONError> failure(const char* what) const;

    QByteArrayView m_text;
    qsizetype m_position = 0;
};

} // namespace tessaro
