#pragma once

#include "store/MeetingPhoto.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace tessaro {

/// A meeting's photos in display order, as tiles of the photos sheet and of the header's strip.
class MeetingPhotoListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the photos' owners")

public:
    enum Roles {
        PhotoIDRole = Qt::UserRole + 1,
        RelativePathRole,   ///< the JPEG, relative to the meetings' folder; "" without a file
        RecognizedTextRole, ///< the text read in the photo
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// Shows these photos (already in display order).
    void setPhotos(std::vector<std::shared_ptr<MeetingPhoto>> photos);
    const std::vector<std::shared_ptr<MeetingPhoto>>& photos() const { return m_photos; }
    /// The photo of that identifier, when shown.
    std::shared_ptr<MeetingPhoto> photo(const QString& photoID) const;

private:
    std::vector<std::shared_ptr<MeetingPhoto>> m_photos;
};

} // namespace tessaro
