#include "store/DiagnosticJson.h"

#include <QJsonDocument>

namespace tessaro::diagnosticJson {

QByteArray encode(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString dateText(const QDateTime& date)
{
    // Qt::ISODate leaves out the milliseconds and writes "Z" for UTC.
    return date.toUTC().toString(Qt::ISODate);
}

std::optional<QString> readText(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

QDateTime readDate(const QJsonValue& value, const QDateTime& fallback)
{
    if (!value.isString())
        return fallback;
    const QDateTime date = QDateTime::fromString(value.toString(), Qt::ISODate);
    return date.isValid() ? date.toUTC() : fallback;
}

} // namespace tessaro::diagnosticJson
