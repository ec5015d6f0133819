#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tessaro {

/// The language of the placeholders that replace sensitive data.
enum class RedactionMarkerLanguage { english, spanish };

/// Spanish when the first part of the lower-cased identifier ("es", "es-AR", "ES_419") is "es";
/// English for any other identifier, one without parts, and none.
RedactionMarkerLanguage redactionMarkerLanguage(const std::optional<QString>& languageCode);

/// The parts of a language identifier split at every "-" and "_", in order, without empty parts.
QStringList languageSubtags(const QString& identifier);

} // namespace tessaro
