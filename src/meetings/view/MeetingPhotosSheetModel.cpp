#include "meetings/view/MeetingPhotosSheetModel.h"

#include "attachments/MeetingPhotos.h"
#include "meetings/view/PhotoAttachment.h"
#include "store/Meeting.h"
#include "store/PersistenceStore.h"

namespace tessaro {

MeetingPhotosSheetModel::MeetingPhotosSheetModel(std::shared_ptr<Meeting> meeting, PersistenceStore& store,
                                                 FileStore fileStore, bool canRegenerate, QObject* parent)
    : QObject(parent)
    , m_meeting(std::move(meeting))
    , m_store(store)
    , m_fileStore(std::move(fileStore))
    , m_canRegenerate(canRegenerate)
    , m_photos(this)
{
    connect(&m_store.context(), &ModelContext::meetingChanged, this, [this](const QUuid& id) {
        if (id == m_meeting->id)
            refresh();
    });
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

void MeetingPhotosSheetModel::pickFailed(const QString& message)
{
    setErrorMessage(message);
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

void MeetingPhotosSheetModel::regenerate()
{
    Q_EMIT regenerateRequested();
    Q_EMIT closeRequested();
}

void MeetingPhotosSheetModel::done()
{
    Q_EMIT closeRequested();
}

void MeetingPhotosSheetModel::clearError()
{
    setErrorMessage({});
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

void MeetingPhotosSheetModel::setErrorMessage(const QString& message)
{
    if (message == m_errorMessage)
        return;
    m_errorMessage = message;
    Q_EMIT errorMessageChanged();
}

} // namespace tessaro
