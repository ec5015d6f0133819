#include "meetings/view/MeetingAttachmentControls.h"

#include "attachments/MeetingPhotos.h"
#include "meetings/view/MeetingDetailViewModel.h"
#include "meetings/view/MeetingSheetHost.h"
#include "meetings/view/PhotoAttachment.h"
#include "store/Meeting.h"
#include "store/PersistenceStore.h"

using namespace Qt::StringLiterals;

namespace tessaro {

MeetingAttachmentControls::MeetingAttachmentControls(MeetingDetailViewModel& screen, MeetingSheetHost& sheets,
                                                     QObject* parent)
    : QObject(parent)
    , m_screen(screen)
    , m_sheets(sheets)
    , m_photos(this)
{
    connect(&m_screen.services().store.context(), &ModelContext::meetingChanged, this, [this](const QUuid& id) {
        if (id == m_screen.meeting()->id)
            refresh();
    });
    refresh();
}

QString MeetingAttachmentControls::contextSymbol() const
{
    return m_hasContext ? u"text.badge.checkmark"_s : u"text.badge.plus"_s;
}

QString MeetingAttachmentControls::documentsTitle() const
{
    if (m_documentCount == 0)
        return tr("Documents");
    return m_documentCount == 1 ? tr("1 document") : tr("%1 documents").arg(m_documentCount);
}

QString MeetingAttachmentControls::photosTitle() const
{
    const auto count = m_photos.photos().size();
    if (count == 0)
        return tr("Photos");
    return count == 1 ? tr("1 photo") : tr("%1 photos").arg(count);
}

void MeetingAttachmentControls::editContext()
{
    m_sheets.editContext();
}

void MeetingAttachmentControls::showDocuments()
{
    m_sheets.manageDocuments();
}

void MeetingAttachmentControls::showPhotos()
{
    m_sheets.managePhotos();
}

void MeetingAttachmentControls::deletePhoto(const QString& photoID)
{
    const auto photo = m_photos.photo(photoID);
    if (!photo)
        return;
    const MeetingScreenServices& services = m_screen.services();
    if (auto removed = MeetingPhotos::remove(photo, *m_screen.meeting(), services.store, services.fileStore); !removed)
        m_screen.reportActionError(removed.error());
    refresh();
}

void MeetingAttachmentControls::attachDroppedPhotos(const QList<QUrl>& items)
{
    if (items.isEmpty())
        return;
    if (m_runs++ == 0)
        Q_EMIT attachingPhotosChanged();
    const MeetingScreenServices& services = m_screen.services();
    auto run = PhotoAttachment::attachDropped(items, m_screen.meeting(), services.store, services.fileStore);
    QCoro::connect(std::move(run), this, [this](const QStringList& messages) {
        if (--m_runs == 0)
            Q_EMIT attachingPhotosChanged();
        refresh();
        if (!messages.isEmpty())
            m_screen.reportActionError(messages.join(u'\n'));
    });
}

void MeetingAttachmentControls::refresh()
{
    const Meeting& meeting = *m_screen.meeting();
    const bool inContext = meeting.isInContext();
    m_photos.setPhotos(inContext ? meeting.orderedPhotos() : std::vector<std::shared_ptr<MeetingPhoto>>());
    m_documentCount = inContext ? int(meeting.orderedDocuments().size()) : 0;
    m_hasContext = meeting.contextNotes && !meeting.contextNotes->trimmed().isEmpty();
    Q_EMIT changed();
}

} // namespace tessaro
