#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The character classes and trim sets of the transcript text helpers. Whitespace is spaces and
// tabs; newlines are LF, VT, FF, CR, NEL, U+2028 and U+2029. Trimming removes characters of the
// set from both ends only.

namespace tessaro {

/// A tab or a space separator (no line breaks).
bool isWhitespace(QChar c);
/// A line-break character.
bool isNewline(QChar c);

/// The lines of a text split at every line-break character, empty lines dropped.
QStringList splitLines(const QString& text);

/// The pieces of the text between runs of whitespace, empty pieces dropped.
QStringList splitAtWhitespace(const QString& text);

/// The text without whitespace at either end (line breaks stay).
QString trimmedWhitespace(const QString& text);
/// The text without whitespace or line breaks at either end.
QString trimmedWhitespaceAndNewlines(const QString& text);
/// The text without `marks` (or, when asked, whitespace and line breaks) at either end.
QString trimmedOf(const QString& text, QStringView marks, bool alsoWhitespace, bool alsoNewlines);

/// Without the marks a cut sentence may end on: , ; : hyphen, en and em dash, space.
QString trimmedSentenceEnd(const QString& text);
/// Without quotation marks, "*", "#", dashes and whitespace around a list item.
QString trimmedItemMarks(const QString& text);
/// Without straight and typographic quotation marks and whitespace around a quote.
QString trimmedQuoteMarks(const QString& text);
/// Without brackets, parentheses, spaces and line breaks around a clock time.
QString trimmedClockMarks(const QString& text);
/// Without . : ; , dashes and whitespace around a title.
QString trimmedTitleEnd(const QString& text);

} // namespace tessaro
