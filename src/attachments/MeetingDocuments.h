#pragma once

#include "attachments/DocumentPassages.h"
#include "attachments/DocumentText.h"
#include "store/FileStore.h"
#include "store/MeetingDocument.h"

#include <qcoro/qcorotask.h>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <expected>
#include <memory>
#include <vector>

namespace tessaro {

class Meeting;
class PersistenceStore;

/// A file that could not be attached, and the message that says why.
struct AttachmentFailure {
    QString fileName;
    QString message;

    friend bool operator==(const AttachmentFailure&, const AttachmentFailure&) = default;
};

namespace MeetingDocumentText {

/// One file imported into a meeting's folder, before its record exists.
struct ImportedDocument {
    QString fileName; ///< the picked file's name
    MeetingDocumentKind kind = MeetingDocumentKind::txt;
    ExtractedDocumentText extracted;
    QString relativePath;
};

/// The file-name patterns the document picker offers: PDF, plain text, RTF, Markdown.
QStringList pickerNameFilters();

/// Copies the picked file into "<meeting>/Documents/<DOCUMENT ID>.<extension in lower case>" and
/// reads its text; any thread. A kind that is not accepted fails before the file system is
/// touched; a failed extraction removes the copy again. The message of the error is the one users read.
std::expected<ImportedDocument, QString> importDocument(const QString& filePath, const QUuid& meetingID,
                                                       const QUuid& documentID, const FileStore& fileStore);

/// Attaches the files to the meeting one after another (the copy and the reading off the GUI
/// thread), each saved with its own record before the next one starts. A file that fails is
/// reported and the others go on; a record whose save failed is dropped with its copy. Stops
/// early when the meeting is deleted or the store goes away meanwhile. GUI thread.
QCoro::Task<std::vector<AttachmentFailure>> attach(QStringList filePaths, std::shared_ptr<Meeting> meeting,
                                                   PersistenceStore& store, FileStore fileStore);

/// Removes the document from its meeting and saves; its copy is deleted once the removal is
/// saved (a missing copy is no error). On a failed save nothing changes and the error's message
/// comes back. GUI thread.
std::expected<void, QString> remove(const std::shared_ptr<MeetingDocument>& document, Meeting& meeting,
                                    PersistenceStore& store, const FileStore& fileStore);

/// The meeting's documents that have text, in display order, as their readers get them.
std::vector<MeetingDocumentDTO> dtos(const Meeting& meeting);

} // namespace MeetingDocumentText

} // namespace tessaro
