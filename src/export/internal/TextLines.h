#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tessaro {

/// The text split at line feeds. A carriage return and line feed pair counts as one character
/// that is not a line feed, so it never splits; empty pieces are kept only when asked for.
QStringList splitAtLineFeeds(const QString& text, bool keepEmpty);

/// True when the text is there and not empty (blank text counts).
inline bool hasText(const std::optional<QString>& text)
{
    return text && !text->isEmpty();
}

/// The text without spaces and tabs at either end (line breaks stay).
QString trimmedSpacesAndTabs(const QString& text);

} // namespace tessaro
