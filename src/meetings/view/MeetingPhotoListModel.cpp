#include "meetings/view/MeetingPhotoListModel.h"

#include <algorithm>

namespace tessaro {

int MeetingPhotoListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_photos.size());
}

QVariant MeetingPhotoListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const MeetingPhoto& photo = *m_photos[std::size_t(index.row())];
    switch (role) {
    case PhotoIDRole:
        return photo.id.toString(QUuid::WithoutBraces);
    case RelativePathRole:
        return photo.relativePath.value_or(QString());
    case RecognizedTextRole:
        return photo.recognizedText;
    default:
        return {};
    }
}

QHash<int, QByteArray> MeetingPhotoListModel::roleNames() const
{
    return {{PhotoIDRole, "photoID"}, {RelativePathRole, "relativePath"}, {RecognizedTextRole, "recognizedText"}};
}

void MeetingPhotoListModel::setPhotos(std::vector<std::shared_ptr<MeetingPhoto>> photos)
{
    if (photos == m_photos)
        return;
    beginResetModel();
    m_photos = std::move(photos);
    endResetModel();
}

std::shared_ptr<MeetingPhoto> MeetingPhotoListModel::photo(const QString& photoID) const
{
    const QUuid id(photoID);
    const auto found = std::find_if(m_photos.begin(), m_photos.end(), [&](const auto& p) { return p->id == id; });
    return found == m_photos.end() ? nullptr : *found;
}

} // namespace tessaro
