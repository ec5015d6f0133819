#include "meetings/view/MeetingPhotosSheetModel.h"

#include "attachments/MeetingPhotos.h"
#include "meetings/view/PhotoAttachment.h"
#include "store/Meeting.h"
#include "store/PersistenceStore.h"

namespace tessaro {

MeetingPhotosSheetModel::MeetingPhotosSheetModel(std::shared_ptr<Meeting> meeting, PersistenceStore& store,
                                                 FileStore fileStore, bool canRegenerate, QObject* parent)
    : MeetingAttachmentSheetModel(std::move(meeting), store, std::move(fileStore), canRegenerate, parent)
    , m_photos(this)
{
    refresh();
}

QStringList MeetingPhotosSheetModel::nameFilters() const
{
    return MeetingPhotos::pickerNameFilters();
}

void MeetingPhotosSheetModel::attach(const QList<QUrl>& files)
{
    if (files.isEmpty())
        return;
    runStarted();
    QCoro::connect(PhotoAttachment::attachPicked(files, m_meeting, m_store, m_fileStore), this,
                   [this](const QStringList& messages) { runFinished(messages); });
}

void MeetingPhotosSheetModel::attachDropped(const QList<QUrl>& items)
{
    runStarted();
    QCoro::connect(PhotoAttachment::attachDropped(items, m_meeting, m_store, m_fileStore), this,
                   [this](const QStringList& messages) { runFinished(messages); });
}

void MeetingPhotosSheetModel::remove(const QString& photoID)
{
    const auto photo = m_photos.photo(photoID);
    if (!photo)
        return;
    if (auto removed = MeetingPhotos::remove(photo, *m_meeting, m_store, m_fileStore); !removed)
        setErrorMessage(removed.error());
    refresh();
}

void MeetingPhotosSheetModel::refresh()
{
    const bool wasEmpty = isEmpty();
    m_photos.setPhotos(m_meeting->isInContext() ? m_meeting->orderedPhotos()
                                                : std::vector<std::shared_ptr<MeetingPhoto>>());
    if (wasEmpty != isEmpty())
        Q_EMIT isEmptyChanged();
}

void MeetingPhotosSheetModel::runStarted()
{
    if (m_runs++ == 0)
        Q_EMIT attachingChanged();
}

void MeetingPhotosSheetModel::runFinished(const QStringList& messages)
{
    // Overlapping runs (a second drop) keep the sheet busy until the last one ends.
    if (--m_runs == 0)
        Q_EMIT attachingChanged();
    refresh();
    if (!messages.isEmpty())
        setErrorMessage(messages.join(u'\n'));
}

} // namespace tessaro
