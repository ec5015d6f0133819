#pragma once

#include "store/Record.h"

#include <QDateTime>
#include <QUuid>

namespace tessaro {

class Meeting;

/// The kinds of document a meeting accepts, decided by the file-name extension alone.
enum class MeetingDocumentKind { pdf, txt, md, rtf };
template <>
struct EnumNames<MeetingDocumentKind> {
    static constexpr auto names = storedNames("pdf", "txt", "md", "rtf");
};

/// The kind for a file-name extension (without the dot), compared in lower case: "pdf"; "txt" or
/// "text"; "md" or "markdown"; "rtf". Any other extension, the empty one too, names none.
std::optional<MeetingDocumentKind> documentKind(const QString& fileExtension);

/// A reference document attached to a meeting. Its text is extracted once, at import, and never
/// changes afterwards; the copy of the picked file lies in the meeting's "Documents" folder.
class MeetingDocument final : public StoredRecord<MeetingDocument> {
public:
    MeetingDocument() = default;
    MeetingDocument(QUuid id, QString fileName, MeetingDocumentKind kind, QString extractedText,
                    std::optional<qint64> pageCount, QDateTime addedAt, std::optional<QString> relativePath);

    QUuid id = newRecordID(); ///< also the stem of the stored copy's file name
    QString fileName;         ///< the picked file's name, as picked
    QString kindRaw = QStringLiteral("txt");
    QString extractedText;    ///< the pages' text joined by form feeds (U+000C)
    std::optional<qint64> pageCount; ///< only for a PDF
    QDateTime addedAt = QDateTime::currentDateTimeUtc();
    std::optional<QString> relativePath; ///< the stored copy, relative to the file store's base

    /// The kind named by `kindRaw`; `txt` when it names none.
    MeetingDocumentKind kind() const;
    /// True when the text holds a character that is not white space (form feeds count as white space).
    bool hasText() const;
    /// "3 pages" when the page count is known, else the kind's name ("PDF", "Plain text", …).
    QString detailLabel() const;
    /// Why nothing of the document reaches the model: none when it has text.
    std::optional<QString> noTextNotice() const;

    std::shared_ptr<Meeting> meeting() const;

    /// Oldest `addedAt` first; equal times by `fileName`.
    static void sortInDisplayOrder(std::vector<std::shared_ptr<MeetingDocument>>& documents);

    static const Entity& staticEntity();
    auto fields() { return std::tie(id, fileName, kindRaw, extractedText, pageCount, addedAt, relativePath); }
};

} // namespace tessaro
