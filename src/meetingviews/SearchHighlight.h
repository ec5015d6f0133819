#pragma once

#include <QColor>
#include <QString>

#include <utility>
#include <vector>

namespace tessaro {

/// Where the words of a search query occur in a text, for the meetings list's search results.
namespace SearchHighlight {

/// A stretch of the text, in UTF-16 code units: [start, end).
using Range = std::pair<qsizetype, qsizetype>;

/// Every occurrence of every query word of two or more characters, compared without case and
/// diacritics ("resume" finds "Résumé"), in query order then text order; overlaps are kept.
std::vector<Range> ranges(const QString& text, const QString& query);

/// The text as rich text for a Text item, with each occurrence bold, in `ink` on `ink` at 14 %.
QString richText(const QString& text, const QString& query, const QColor& ink);

} // namespace SearchHighlight
} // namespace tessaro
