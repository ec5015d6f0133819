#pragma once

#include "store/Record.h"

#include <QDateTime>
#include <QUuid>

namespace tessaro {

class Meeting;

/// A photo attached to a meeting (a whiteboard, a slide): a downsampled JPEG in the meeting's
/// folder and the text recognised in it when it was attached. The image is never stored in the record.
class MeetingPhoto final : public StoredRecord<MeetingPhoto> {
public:
    /// The most characters of recognised text a photo keeps.
    static constexpr qsizetype textLimit = 4000;

    MeetingPhoto() = default;
    MeetingPhoto(QUuid id, QString recognizedText, QDateTime addedAt, std::optional<QString> relativePath);

    QUuid id = newRecordID(); ///< also names the image file
    QString recognizedText;   ///< at most `textLimit` characters; empty when nothing was read
    QDateTime addedAt = QDateTime::currentDateTimeUtc();
    std::optional<QString> relativePath; ///< the JPEG, relative to the file store's base

    /// True when the recognised text holds a character that is not white space.
    bool hasText() const;

    std::shared_ptr<Meeting> meeting() const;

    /// The image file's name for a photo identifier: "photo-<UPPER-CASE UUID>.jpg".
    static QString fileName(const QUuid& id);
    /// Oldest `addedAt` first; equal times by the upper-case text of `id`. Stable.
    static void sortInDisplayOrder(std::vector<std::shared_ptr<MeetingPhoto>>& photos);

    static const Entity& staticEntity();
    auto fields() { return std::tie(id, recognizedText, addedAt, relativePath); }
};

} // namespace tessaro
