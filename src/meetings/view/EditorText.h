#pragma once

#include <QString>
#include <QStringList>

namespace tessaro::EditorText {

/// The text without white space and line breaks at its ends (tabs, line feeds, carriage
/// returns, U+0085 and the Unicode separators); inner ones stay.
QString trimmedLines(const QString& text);

/// True when both texts are the same once composed alike (canonical equivalence).
bool canonicallyEqual(const QString& a, const QString& b);
bool canonicallyEqual(const QStringList& a, const QStringList& b);

} // namespace tessaro::EditorText
