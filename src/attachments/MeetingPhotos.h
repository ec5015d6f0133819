#pragma once

#include "attachments/AttachmentsError.h"
#include "attachments/MeetingPhotoDTO.h"
#include "store/FileStore.h"
#include "store/MeetingPhoto.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <qcoro/qcorotask.h>

#include <expected>
#include <memory>
#include <optional>
#include <vector>

namespace tessaro {

class Meeting;
class PersistenceStore;

namespace MeetingPhotos {

/// The longer side of a stored photo, in pixels.
inline constexpr int storedPixelSize = 2048;

/// The file-name patterns the photo picker offers.
QStringList pickerNameFilters();

/// The first image of the bytes, upright (its stored orientation applied) and reduced so that
/// its longer side is at most `maxPixelSize`; a smaller image keeps its size. None when the bytes
/// hold no image. Any thread.
std::optional<QImage> downsampledImage(const QByteArray& bytes, int maxPixelSize);

/// The image as JPEG at quality 0.85; none when encoding fails.
std::optional<QByteArray> jpegData(const QImage& image);

/// The printed text of the image (English and Spanish), its lines trimmed, empty ones dropped,
/// joined with LF. An error when the recogniser cannot run. Any thread, never the GUI thread.
std::expected<QString, QString> recognizeText(const QImage& image);

/// Downsamples the bytes to `storedPixelSize`, writes the JPEG to `destination` atomically and
/// returns the first `textLimit` characters of the recognised text (empty when recognition
/// failed). Nothing is written when the image cannot be read or encoded.
std::expected<QString, MeetingPhotoError> processImage(const QByteArray& bytes, const QString& destination,
                                                       qsizetype textLimit);

/// Attaches one image to the meeting as "<meeting>/photo-<PHOTO ID>.jpg" with the text read from
/// it (the image work off the GUI thread) and saves. On a failed save the record is dropped and
/// its file deleted. The error is the message users read. GUI thread.
QCoro::Task<std::expected<void, QString>> attach(QByteArray imageData, std::shared_ptr<Meeting> meeting,
                                                 PersistenceStore& store, FileStore fileStore);

/// Removes the photo from its meeting and saves; its file is deleted once the removal is saved.
/// On a failed save nothing changes and the error's message comes back. GUI thread.
std::expected<void, QString> remove(const std::shared_ptr<MeetingPhoto>& photo, Meeting& meeting,
                                    PersistenceStore& store, const FileStore& fileStore);

/// The meeting's photos in display order as inputs of generation, those without text included.
std::vector<MeetingPhotoDTO> dtos(const Meeting& meeting, const FileStore& fileStore);

/// The stored JPEG of the photo when it exists on this computer.
std::optional<QString> imagePath(const MeetingPhoto& photo, const Meeting& meeting, const FileStore& fileStore);

} // namespace MeetingPhotos

} // namespace tessaro
