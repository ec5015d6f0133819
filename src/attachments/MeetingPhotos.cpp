#include "attachments/MeetingPhotos.h"

#include "attachments/internal/AttachmentsLogging.h"
#include "attachments/internal/StoredCopy.h"
#include "attachments/internal/TesseractText.h"
#include "platform/Graphemes.h"
#include "store/Meeting.h"
#include "store/PersistenceStore.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QPointer>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

namespace tessaro::MeetingPhotos {

using namespace Qt::StringLiterals;

QStringList pickerNameFilters()
{
    return {QCoreApplication::translate("MeetingPhotos",
                                        "Images (*.jpg *.jpeg *.png *.heic *.webp *.bmp *.gif *.tif *.tiff)"),
            QCoreApplication::translate("MeetingPhotos", "All files (*)")};
}

std::optional<QImage> downsampledImage(const QByteArray& bytes, int maxPixelSize)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return std::nullopt;
    QImageReader reader(&buffer);
    // The full image, never a preview embedded in the file, turned upright as it was taken.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull() || maxPixelSize < 1)
        return std::nullopt;
    if (std::max(image.width(), image.height()) > maxPixelSize)
        image = image.scaled(maxPixelSize, maxPixelSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (image.isNull())
        return std::nullopt;
    return image;
}

std::optional<QByteArray> jpegData(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return std::nullopt;
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(85);
    // JPEG has no transparency: it is laid on white rather than on whatever the encoder picks.
    QImage opaque = image;
    if (image.hasAlphaChannel()) {
        opaque = QImage(image.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter(&opaque).drawImage(0, 0, image);
    }
    if (!writer.write(opaque))
        return std::nullopt;
    return bytes;
}

std::expected<QString, QString> recognizeText(const QImage& image)
{
    auto text = tesseractText(image);
    if (!text)
        return text;
    QStringList lines;
    for (const QString& line : text->split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines.append(trimmed);
    }
    return lines.join(u'\n');
}

std::expected<QString, MeetingPhotoError> processImage(const QByteArray& bytes, const QString& destination,
                                                       qsizetype textLimit)
{
    const auto image = downsampledImage(bytes, storedPixelSize);
    if (!image)
        return std::unexpected(MeetingPhotoError::unreadableImage);
    const auto jpeg = jpegData(*image);
    if (!jpeg)
        return std::unexpected(MeetingPhotoError::saveFailed);
    QSaveFile file(destination);
    if (!file.open(QIODevice::WriteOnly) || file.write(*jpeg) != jpeg->size() || !file.commit())
        return std::unexpected(MeetingPhotoError::saveFailed);
    auto text = recognizeText(*image);
    if (!text) {
        qCWarning(lcAttachments).noquote() << "No se pudo leer el texto de la foto:" << text.error();
        return QString();
    }
    return leftGraphemes(*text, textLimit);
}

QCoro::Task<std::expected<void, QString>> attach(QByteArray imageData, std::shared_ptr<Meeting> meeting,
                                                 PersistenceStore& store, FileStore fileStore)
{
    const QUuid photoID = QUuid::createUuid();
    const auto folder = fileStore.directory(meeting->id);
    if (!folder)
        co_return std::unexpected(folder.error().description());
    const QString destination = *folder + u'/' + MeetingPhoto::fileName(photoID);
    // The store lives as long as the application; its context tells when it went away.
    const QPointer<ModelContext> context = &store.context();
    PersistenceStore* const target = &store;
    const auto work = [imageData, destination] { return processImage(imageData, destination, MeetingPhoto::textLimit); };
    QFuture<std::expected<QString, MeetingPhotoError>> future = QtConcurrent::run(work);
    const auto recognized = co_await future;
    if (!recognized)
        co_return std::unexpected(message(recognized.error()));
    if (!context || meeting->isDeleted()) {
        QFile::remove(destination);
        co_return std::unexpected(message(MeetingPhotoError::saveFailed));
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    auto record = std::make_shared<MeetingPhoto>(photoID, *recognized, now, fileStore.relativePath(destination));
    meeting->photosStorage.append(record);
    meeting->set(&Meeting::updatedAt, now);
    if (auto saved = target->save(); !saved) {
        qCWarning(lcAttachments) << "No se pudo guardar la foto adjunta:" << saved.error().detail;
        record->discardChanges();
        meeting->discardChanges();
        QFile::remove(destination);
        co_return std::unexpected(saved.error().message());
    }
    co_return {};
}

std::expected<void, QString> remove(const std::shared_ptr<MeetingPhoto>& photo, Meeting& meeting,
                                    PersistenceStore& store, const FileStore& fileStore)
{
    const std::optional<QString> relativePath = photo->relativePath;
    meeting.photosStorage.remove(photo);
    meeting.set(&Meeting::updatedAt, QDateTime::currentDateTimeUtc());
    if (auto saved = store.save(); !saved) {
        qCWarning(lcAttachments) << "No se pudo guardar la retirada de la foto:" << saved.error().detail;
        photo->discardChanges();
        meeting.discardChanges();
        return std::unexpected(saved.error().message());
    }
    if (const auto file = storedCopyPath(fileStore, meeting.id, relativePath); file && QFile::exists(*file)) {
        if (!QFile::remove(*file))
            qCWarning(lcAttachments) << "No se pudo borrar el archivo de la foto retirada";
    }
    return {};
}

std::optional<QString> imagePath(const MeetingPhoto& photo, const Meeting& meeting, const FileStore& fileStore)
{
    const auto path = storedCopyPath(fileStore, meeting.id, photo.relativePath);
    if (!path || !QFile::exists(*path))
        return std::nullopt;
    return path;
}

std::vector<MeetingPhotoDTO> dtos(const Meeting& meeting, const FileStore& fileStore)
{
    std::vector<MeetingPhotoDTO> result;
    const auto photos = meeting.orderedPhotos();
    for (std::size_t i = 0; i < photos.size(); ++i) {
        std::optional<QUrl> url;
        if (const auto path = imagePath(*photos[i], meeting, fileStore))
            url = QUrl::fromLocalFile(*path);
        //: %1 is the photo's position among the meeting's photos
        result.push_back({QCoreApplication::translate("MeetingPhotos", "Photo %1").arg(i + 1),
                          photos[i]->recognizedText, url});
    }
    return result;
}

} // namespace tessaro::MeetingPhotos
