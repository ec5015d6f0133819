#pragma once

#include <QString>
#include <QStringList>

// The character classes of plain text that the minutes reader, the transcript timeline and the
// deliverable editors share.
namespace tessaro::MarkdownText {

/// The tab and every Unicode space separator.
bool isBlank(QChar c);

/// The text without blanks at its ends; line breaks stay.
QString trimmedBlanks(const QString& text);

/// The lines of a text, split at every line feed, vertical tab, form feed, carriage return, next
/// line, line separator and paragraph separator; each is one break, so a carriage return and line
/// feed pair leaves an empty line between them.
QStringList lines(const QString& text);

} // namespace tessaro::MarkdownText
