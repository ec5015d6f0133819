#include "meetings/view/PhotoAttachment.h"

#include "attachments/AttachmentsError.h"
#include "attachments/MeetingPhotos.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

#include <vector>

namespace tessaro::PhotoAttachment {
namespace {

QString localPath(const QUrl& url)
{
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

// Stores the images one after another; a failed one is reported and the rest still go.
QCoro::Task<QStringList> attachImages(std::vector<QByteArray> images, QStringList messages,
                                      std::shared_ptr<Meeting> meeting, PersistenceStore& store, FileStore fileStore)
{
    for (QByteArray& image : images) {
        const auto attached = co_await MeetingPhotos::attach(std::move(image), meeting, store, fileStore);
        if (!attached)
            messages.append(attached.error());
    }
    co_return messages;
}

} // namespace

bool isImageFile(const QUrl& url)
{
    const QString path = localPath(url);
    if (path.isEmpty())
        return false;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    return type.name().startsWith(QLatin1StringView("image/"));
}

QCoro::Task<std::optional<QByteArray>> readFile(QString path)
{
    QFuture<std::optional<QByteArray>> future = QtConcurrent::run([path]() -> std::optional<QByteArray> {
        QFile file(path);
        if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
            return std::nullopt;
        QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return std::nullopt;
        return bytes;
    });
    co_return co_await future;
}

QCoro::Task<QStringList> attachPicked(QList<QUrl> files, std::shared_ptr<Meeting> meeting, PersistenceStore& store,
                                      FileStore fileStore)
{
    std::vector<QByteArray> images;
    QStringList failures;
    for (const QUrl& file : files) {
        if (auto bytes = co_await readFile(localPath(file)))
            images.push_back(std::move(*bytes));
        else
            failures.append(file.fileName() + u": " + message(MeetingPhotoError::unreadableImage));
    }
    co_return co_await attachImages(std::move(images), std::move(failures), std::move(meeting), store,
                                    std::move(fileStore));
}

QCoro::Task<QStringList> attachDropped(QList<QUrl> items, std::shared_ptr<Meeting> meeting, PersistenceStore& store,
                                       FileStore fileStore)
{
    std::vector<QByteArray> images;
    for (const QUrl& item : items) {
        if (!isImageFile(item))
            continue;
        if (auto bytes = co_await readFile(localPath(item)))
            images.push_back(std::move(*bytes));
    }
    QStringList failures;
    if (images.size() < std::size_t(items.size()))
        failures.append(message(MeetingPhotoError::unreadableImage));
    co_return co_await attachImages(std::move(images), std::move(failures), std::move(meeting), store,
                                    std::move(fileStore));
}

} // namespace tessaro::PhotoAttachment
