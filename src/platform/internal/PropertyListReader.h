#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <expected>

namespace tessaro {

/// Why a document is not a usable XML property list; the detail names the place, never a value.
struct PropertyListError {
    QString detail;
};

/// Parses an XML property list whose top-level value is a dictionary. Values keep their types:
/// <true/>/<false/> bool, <integer> qint64 (quint64 above its range), <real> double,
/// <string> QString, <date> QDateTime (UTC), <data> QByteArray, <array> QVariantList,
/// <dict> QVariantMap.
std::expected<QVariantMap, PropertyListError> readPropertyListDictionary(const QByteArray& document);

} // namespace tessaro
