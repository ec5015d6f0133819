#pragma once

#include "attachments/AttachmentsError.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <expected>
#include <optional>

// Reading the text of an attached document once, at import. Lengths count user-perceived
// characters (grapheme clusters). Pure and stateless: any thread.

namespace tessaro {

/// The text read from one document.
struct ExtractedDocumentText {
    QStringList pages;               ///< normalised, in page order; one for the kinds without pages
    std::optional<qint64> pageCount; ///< a PDF's page count, also when the cap dropped pages
    bool isTruncated = false;        ///< the cap dropped or cut text

    /// The stored form: the pages joined by form feeds (U+000C).
    QString storedText() const { return pages.join(QChar(0x000C)); }

    friend bool operator==(const ExtractedDocumentText&, const ExtractedDocumentText&) = default;
};

namespace MeetingDocumentText {

/// The most characters kept of one document.
inline constexpr qsizetype maxDocumentCharacters = 200000;

/// Reads the file by the kind of its own extension: PDF pages with poppler, RTF through our
/// stripper, text and Markdown through `decodePlainText`; then normalises and caps the pages.
/// Errors: `unsupportedFormat`, `unreadable`, `locked`.
std::expected<ExtractedDocumentText, MeetingDocumentError> extractText(const QString& filePath);

/// The bytes of a text file as text, trying in order: UTF-16 with its byte-order mark, strict
/// UTF-8 (a leading byte-order mark dropped), Windows-1252, then UTF-8 with U+FFFD for each
/// invalid sequence. Never fails.
QString decodePlainText(const QByteArray& bytes);

/// One page with line breaks made LF (form feeds too), each line's horizontal blanks trimmed,
/// at most one empty line between lines of text and no white space at either end.
QString normalizedPage(const QString& page);

/// The pages normalised and cut to `maxCharacters` in total: pages past the budget are dropped,
/// the page that crosses it is cut.
ExtractedDocumentText capPages(const QStringList& pages, std::optional<qint64> pageCount, qsizetype maxCharacters);

} // namespace MeetingDocumentText

} // namespace tessaro
