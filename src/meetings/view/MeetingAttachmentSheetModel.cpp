#include "meetings/view/MeetingAttachmentSheetModel.h"

#include "store/Meeting.h"
#include "store/PersistenceStore.h"

namespace tessaro {

MeetingAttachmentSheetModel::MeetingAttachmentSheetModel(std::shared_ptr<Meeting> meeting, PersistenceStore& store,
                                                         FileStore fileStore, bool canRegenerate, QObject* parent)
    : QObject(parent)
    , m_meeting(std::move(meeting))
    , m_store(store)
    , m_fileStore(std::move(fileStore))
    , m_canRegenerate(canRegenerate)
{
    connect(&m_store.context(), &ModelContext::meetingChanged, this, [this](const QUuid& id) {
        if (id == m_meeting->id)
            refresh();
    });
}

void MeetingAttachmentSheetModel::pickFailed(const QString& message)
{
    setErrorMessage(message);
}

void MeetingAttachmentSheetModel::regenerate()
{
    Q_EMIT regenerateRequested();
    Q_EMIT closeRequested();
}

void MeetingAttachmentSheetModel::done()
{
    Q_EMIT closeRequested();
}

void MeetingAttachmentSheetModel::clearError()
{
    setErrorMessage({});
}

void MeetingAttachmentSheetModel::setErrorMessage(const QString& message)
{
    if (message == m_errorMessage)
        return;
    m_errorMessage = message;
    Q_EMIT errorMessageChanged();
}

} // namespace tessaro
