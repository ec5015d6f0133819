#pragma once

#include <QString>

#include <optional>

namespace tessaro {

/// One page cut out of a transcript text. Offsets count characters as a reader sees them
/// (grapheme clusters), a line end being one character.
struct TranscriptPage {
    QString text;   ///< the page's characters without a final line end
    qint64 start = 0; ///< offset of the page's first character
    qint64 end = 0;   ///< offset just after the page, counting a line end dropped from `text`
    std::optional<qint64> nextOffset; ///< `end` while the text goes on after the page
    qint64 total = 0; ///< characters of the whole text

    bool operator==(const TranscriptPage&) const = default;
};

/// The page of at most `limit` (at least 1) characters from `offset` (at least 0; past the end
/// gives an empty last page). A page that stops before the end of the text ends just after its
/// window's last line end, unless the window holds none after its first character.
TranscriptPage transcriptPage(const QString& text, qint64 offset, qint64 limit);

} // namespace tessaro
