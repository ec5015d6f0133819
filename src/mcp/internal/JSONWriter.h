#pragma once

#include "mcp/JSONValue.h"

namespace tessaro {

/// Writes a JSON value as compact UTF-8: object keys in order, "/" unescaped, control characters
/// escaped, other text as UTF-8. Doubles are written in their shortest form that reads back to the
/// same double, and always as a double (with a fraction or exponent).
class JSONWriter {
public:
    std::expected<QByteArray, JSONError> write(const JSONValue& value);

private:
    bool append(const JSONValue& value);
    bool appendString(const QString& text);
    bool appendDouble(double number);

    QByteArray m_out;
    QString m_failure;
};

} // namespace tessaro
