#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace tessaro {

/// The JSON form of diagnostics (failure details on meetings, pipeline error log lines):
/// compact, keys in sorted order, dates as ISO 8601 in UTC with whole seconds and a "Z".
namespace diagnosticJson {

/// The object as one compact line of UTF-8 (QJsonObject keeps its keys sorted).
QByteArray encode(const QJsonObject& object);

/// "2026-05-04T09:08:07Z": the date in UTC, fractions of a second dropped.
QString dateText(const QDateTime& date);

/// The member `key` when it is a JSON string; none when it is missing or of another type.
std::optional<QString> readText(const QJsonObject& object, const QString& key);

/// The date of an ISO 8601 text, in UTC; `fallback` for anything else.
QDateTime readDate(const QJsonValue& value, const QDateTime& fallback);

} // namespace diagnosticJson

} // namespace tessaro
