#include "attachments/MeetingDocuments.h"

#include "attachments/internal/AttachmentsLogging.h"
#include "attachments/internal/StoredCopy.h"
#include "store/Meeting.h"
#include "store/PersistenceStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

namespace tessaro::MeetingDocumentText {

using namespace Qt::StringLiterals;

QStringList pickerNameFilters()
{
    return {QCoreApplication::translate("MeetingDocuments", "Documents (*.pdf *.txt *.text *.md *.markdown *.rtf)"),
            QCoreApplication::translate("MeetingDocuments", "All files (*)")};
}

std::expected<ImportedDocument, QString> importDocument(const QString& filePath, const QUuid& meetingID,
                                                       const QUuid& documentID, const FileStore& fileStore)
{
    const QFileInfo picked(filePath);
    const auto kind = documentKind(picked.suffix());
    if (!kind)
        return std::unexpected(message(MeetingDocumentError::unsupportedFormat));
    const auto folder = fileStore.directory(meetingID);
    if (!folder)
        return std::unexpected(folder.error().description());
    const QString documents = *folder + u"/Documents"_s;
    if (!QDir().mkpath(documents))
        return std::unexpected(FileStoreError{FileStoreError::Code::createFailed, documents}.description());
    const QString destination = documents + u'/' + uuidText(documentID) + u'.' + picked.suffix().toLower();
    if (!QFile::copy(filePath, destination))
        return std::unexpected(message(MeetingDocumentError::unreadable));
    // The copy is ours: whatever the picked file allowed, the app may read and later delete it.
    QFile::setPermissions(destination, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    auto extracted = extractText(destination);
    if (!extracted) {
        QFile::remove(destination);
        return std::unexpected(message(extracted.error()));
    }
    return ImportedDocument{picked.fileName(), *kind, std::move(*extracted), fileStore.relativePath(destination)};
}

QCoro::Task<std::vector<AttachmentFailure>> attach(QStringList filePaths, std::shared_ptr<Meeting> meeting,
                                                   PersistenceStore& store, FileStore fileStore)
{
    std::vector<AttachmentFailure> failures;
    // The store lives as long as the application; its context tells when it went away.
    const QPointer<ModelContext> context = &store.context();
    PersistenceStore* const target = &store;
    for (const QString& path : filePaths) {
        const QUuid documentID = QUuid::createUuid();
        const QUuid meetingID = meeting->id;
        const auto work = [path, meetingID, documentID, fileStore] {
            return importDocument(path, meetingID, documentID, fileStore);
        };
        QFuture<std::expected<ImportedDocument, QString>> future = QtConcurrent::run(work);
        auto imported = co_await future;
        if (!context || meeting->isDeleted()) {
            if (imported)
                QFile::remove(fileStore.absolutePath(imported->relativePath));
            co_return failures;
        }
        if (!imported) {
            failures.push_back({QFileInfo(path).fileName(), imported.error()});
            continue;
        }
        const QDateTime now = QDateTime::currentDateTimeUtc();
        auto record = std::make_shared<MeetingDocument>(documentID, imported->fileName, imported->kind,
                                                        imported->extracted.storedText(),
                                                        imported->extracted.pageCount, now, imported->relativePath);
        meeting->documentsStorage.append(record);
        meeting->set(&Meeting::updatedAt, now);
        if (auto saved = target->save(); !saved) {
            qCWarning(lcAttachments) << "No se pudo guardar el documento adjunto:" << saved.error().detail;
            record->discardChanges();
            meeting->discardChanges();
            QFile::remove(fileStore.absolutePath(imported->relativePath));
            failures.push_back({QFileInfo(path).fileName(), saved.error().message()});
        }
    }
    co_return failures;
}

std::expected<void, QString> remove(const std::shared_ptr<MeetingDocument>& document, Meeting& meeting,
                                    PersistenceStore& store, const FileStore& fileStore)
{
    const std::optional<QString> relativePath = document->relativePath;
    meeting.documentsStorage.remove(document);
    meeting.set(&Meeting::updatedAt, QDateTime::currentDateTimeUtc());
    if (auto saved = store.save(); !saved) {
        qCWarning(lcAttachments) << "No se pudo guardar la retirada del documento:" << saved.error().detail;
        document->discardChanges();
        meeting.discardChanges();
        return std::unexpected(saved.error().message());
    }
    if (const auto copy = storedCopyPath(fileStore, meeting.id, relativePath); copy && QFile::exists(*copy)) {
        if (!QFile::remove(*copy))
            qCWarning(lcAttachments) << "No se pudo borrar la copia del documento retirado";
    }
    return {};
}

std::vector<MeetingDocumentDTO> dtos(const Meeting& meeting)
{
    std::vector<MeetingDocumentDTO> result;
    for (const auto& document : meeting.orderedDocuments()) {
        if (document->hasText())
            result.push_back({document->fileName, document->extractedText, document->pageCount.has_value()});
    }
    return result;
}

} // namespace tessaro::MeetingDocumentText
