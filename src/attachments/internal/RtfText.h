#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tessaro {

/// The plain text of an RTF document: paragraphs and line breaks as LF, tabs kept, hidden groups
/// (font and colour tables, pictures, document information, "\*" destinations) left out, "\'hh"
/// read as Windows-1252 and "\uN" as Unicode. None when the bytes do not begin an RTF document
/// or its groups do not close.
std::optional<QString> rtfPlainText(const QByteArray& rtf);

} // namespace tessaro
