#include "meetings/view/MeetingSheetHost.h"

#include "meetings/view/MeetingContextSheetModel.h"
#include "meetings/view/MeetingDetailTabs.h"
#include "meetings/view/MeetingDetailViewModel.h"
#include "meetings/view/MeetingDocumentsSheetModel.h"
#include "meetings/view/MeetingPhotosSheetModel.h"
#include "meetings/view/MinutesEditorSheetModel.h"
#include "store/Deliverables.h"
#include "store/Meeting.h"

using namespace Qt::StringLiterals;

namespace tessaro {

MeetingSheetHost::MeetingSheetHost(MeetingDetailViewModel& screen, QObject* parent)
    : QObject(parent)
    , m_screen(screen)
{
}

void MeetingSheetHost::present(const QString& sheet, QObject* model)
{
    if (!m_sheet.isEmpty())
        dismiss();
    if (model)
        model->setParent(this);
    m_sheet = sheet;
    m_sheetModel = model;
    Q_EMIT sheetChanged();
}

void MeetingSheetHost::dismiss()
{
    if (m_sheet.isEmpty())
        return;
    const QString closed = m_sheet;
    m_sheet.clear();
    QObject* model = m_sheetModel.data();
    m_sheetModel.clear();
    Q_EMIT sheetChanged();
    // The view may still be closing over the model: let it go at the next turn.
    if (model)
        model->deleteLater();
    if (closed == u"documents"_s)
        m_screen.documentsClosed();
    else if (closed == u"photos"_s)
        m_screen.photosClosed();
}

void MeetingSheetHost::editContext()
{
    auto* model = new MeetingContextSheetModel(m_screen.meeting(), [this] { saveContext(); });
    connect(model, &MeetingContextSheetModel::finished, this, &MeetingSheetHost::dismiss, Qt::QueuedConnection);
    present(u"context"_s, model);
}

void MeetingSheetHost::editMinutes()
{
    const auto minutes = m_screen.meeting()->minutes.get();
    if (!minutes)
        return;
    auto* model = new MinutesEditorSheetModel(minutes, [this] { saveMinutes(); });
    connect(model, &MinutesEditorSheetModel::finished, this, &MeetingSheetHost::dismiss, Qt::QueuedConnection);
    present(u"minutesEditor"_s, model);
}

void MeetingSheetHost::manageDocuments()
{
    const MeetingScreenServices& services = m_screen.services();
    auto* model = new MeetingDocumentsSheetModel(m_screen.meeting(), services.store, services.fileStore,
                                                 m_screen.canRegenerate());
    connect(model, &MeetingDocumentsSheetModel::regenerateRequested, &m_screen,
            &MeetingDetailViewModel::regenerateAfterDocuments);
    connect(model, &MeetingDocumentsSheetModel::closeRequested, this, &MeetingSheetHost::dismiss,
            Qt::QueuedConnection);
    present(u"documents"_s, model);
    m_screen.showDocuments();
}

void MeetingSheetHost::managePhotos()
{
    const MeetingScreenServices& services = m_screen.services();
    auto* model = new MeetingPhotosSheetModel(m_screen.meeting(), services.store, services.fileStore,
                                              m_screen.canRegenerate());
    connect(model, &MeetingPhotosSheetModel::regenerateRequested, &m_screen,
            &MeetingDetailViewModel::regenerateAfterPhotos);
    connect(model, &MeetingPhotosSheetModel::closeRequested, this, &MeetingSheetHost::dismiss,
            Qt::QueuedConnection);
    present(u"photos"_s, model);
    m_screen.showPhotos();
}

void MeetingSheetHost::stampAndSave()
{
    m_screen.meeting()->set(&Meeting::updatedAt, m_screen.services().now());
    // A failed save keeps the edit on the meeting; the next save writes it.
    if (!m_screen.services().store.save())
        m_screen.refresh();
}

void MeetingSheetHost::saveContext()
{
    stampAndSave();
}

void MeetingSheetHost::saveMinutes()
{
    stampAndSave();
    Q_EMIT m_screen.tabs()->translationOutdated();
}

void MeetingSheetHost::openCitedMoment(const QString& meetingID, double seconds)
{
    const QUuid id(meetingID);
    if (id == m_screen.meeting()->id) {
        if (m_screen.hasLocalAudio())
            Q_EMIT m_screen.playRequested(seconds);
        return;
    }
    m_screen.setAsking(false);
    Q_EMIT citedMomentRequested(id, seconds);
}

} // namespace tessaro
