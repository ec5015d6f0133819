#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The plain forms in which attached documents reach prompts, questions and the cross-meeting
// memory, and the passages they are cut into. Pure; any thread.

namespace tessaro {

/// One attached document as its readers get it: never its file, only its stored text.
struct MeetingDocumentDTO {
    QString fileName;     ///< as picked
    QString text;         ///< the stored text: pages joined by form feeds
    bool isPaged = false; ///< the document has pages (a PDF)

    friend bool operator==(const MeetingDocumentDTO&, const MeetingDocumentDTO&) = default;
};

/// A short piece of one page of a document, with what a citation names.
struct DocumentPassage {
    QString documentName;       ///< the cleaned name (`MeetingDocumentText::passageDocumentName`)
    std::optional<qint64> page; ///< 1-based; only for paged documents
    QString text;

    /// "[doc: Budget.pdf, p. 4]", or "[doc: notes.md]" without a page.
    QString citationLabel() const;

    friend bool operator==(const DocumentPassage&, const DocumentPassage&) = default;
};

namespace MeetingDocumentText {

/// The longest passage of the prompts' reference documents.
inline constexpr qsizetype promptPassageCharacters = 400;
/// The longest passage of meeting questions and the cross-meeting memory.
inline constexpr qsizetype memoryPassageCharacters = 600;

/// The passages of the documents, document by document, page by page (pages split at form feeds
/// and numbered for paged documents; an empty page gives none but still counts), chunk by chunk.
/// `maxCharacters` is at least 1.
std::vector<DocumentPassage> passages(const std::vector<MeetingDocumentDTO>& documents, qsizetype maxCharacters);

/// One page's words joined by single blanks into chunks of at most `maxCharacters` (at least 1)
/// characters; a longer word is cut into pieces of exactly that length, the last one shorter.
QStringList chunks(const QString& page, qsizetype maxCharacters);

/// The document name passages and labels use: "10:30" made "10.30", "·" a blank, brackets made
/// parentheses, blanks collapsed, at most 60 characters ("…" ends a cut name); "document" when empty.
QString passageDocumentName(const QString& fileName);

} // namespace MeetingDocumentText

} // namespace tessaro
