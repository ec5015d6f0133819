#include "ai/PassOutputs.h"

#include <QJsonDocument>

namespace tessaro {

// A JSON document holds only an object or an array, so a bare value travels inside a
// one-element array and loses the brackets around it.

QByteArray passOutputBytes(const QJsonValue& value)
{
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

std::optional<QJsonValue> passOutputValue(const QByteArray& bytes)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson('[' + bytes + ']', &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1)
        return std::nullopt;
    return document.array().first();
}

} // namespace tessaro
