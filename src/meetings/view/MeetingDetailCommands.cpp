// The commands of the detail screen on the whole meeting: its title, deletion, regeneration,
// re-transcription, the recovery actions of the processing states and the attachment sheets.
#include "meetings/view/MeetingDetailViewModel.h"

#include "meetings/MeetingDetailActions.h"
#include "meetings/internal/MeetingsLogging.h"
#include "processing/PipelineErrorReport.h"
#include "processing/ProcessingCoordinator.h"
#include "store/Meeting.h"
#include "transcription/SpeechLocale.h"
#include "transcription/view/RetranscribeSheetModel.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tessaro {

void MeetingDetailViewModel::editTitle(const QString& title)
{
    if (!isAvailable())
        return;
    m_meeting->set(&Meeting::title, title);
    // A title the user typed stays when the deliverables are generated again.
    m_meeting->set(&Meeting::titleIsAutomatic, false);
    refresh();
}

void MeetingDetailViewModel::commitTitle()
{
    if (!isAvailable() || !m_meeting->isDirty())
        return;
    m_meeting->set(&Meeting::updatedAt, m_services.now());
    // Saved at once, so that a title survives the screen closing before any other save.
    if (const auto saved = m_services.store.save(); !saved) {
        qCWarning(lcMeetings) << "No se pudo guardar el título de la reunión:" << saved.error().detail;
        reportActionError(saved.error().message());
    }
    refresh();
}

void MeetingDetailViewModel::deleteMeeting()
{
    setConfirmDelete(false);
    if (!isAvailable())
        return;
    if (m_services.processing)
        m_services.processing->cancel(m_meeting->id);
    const auto deleted = m_services.store.deleteMeeting(m_meeting);
    if (deleted) {
        Q_EMIT closeRequested(QString());
        return;
    }
    if (!m_meeting->isInContext()) {
        // The record is gone and only its folder stayed behind: an empty screen would say nothing.
        qCWarning(lcMeetings) << "Reunión borrada, pero su carpeta quedó:" << deleted.error().detail;
        //: %1 says which folder could not be removed.
        Q_EMIT closeRequested(tr("The meeting was deleted, but not all of its files. %1 Velmora will try to remove it "
                                 "again the next time it starts.")
                                  .arg(deleted.error().detail));
        return;
    }
    reportActionError(deleted.error().message());
}

void MeetingDetailViewModel::requestRegenerate()
{
    if (!isAvailable())
        return;
    if (regenerationOverwritesEdits(*m_meeting))
        setConfirmRegenerate(true);
    else
        regenerate(false);
}

void MeetingDetailViewModel::regenerateOverwritingEdits()
{
    setConfirmRegenerate(false);
    regenerate(true);
}

void MeetingDetailViewModel::regenerate(bool overwriteEdits)
{
    if (m_services.processing && isAvailable())
        m_services.processing->regenerate(m_meeting, overwriteEdits);
}

void MeetingDetailViewModel::requestRetranscribe()
{
    if (!isAvailable() || m_retranscribeSheet || !m_services.languageCapabilities)
        return;
    const QString initial = retranscribeInitialSelection(*m_meeting, SpeechLocale::system());
    m_retranscribeSheet = std::make_unique<RetranscribeSheetModel>(
        initial, *m_services.languageCapabilities,
        [this](const std::optional<QString>& language) { retranscribe(language); });
    connect(m_retranscribeSheet.get(), &RetranscribeSheetModel::closeRequested, this,
            &MeetingDetailViewModel::dismissRetranscribe);
    Q_EMIT presentationChanged();
}

void MeetingDetailViewModel::dismissRetranscribe()
{
    if (!m_retranscribeSheet)
        return;
    // The sheet may be closing from its own signal: it goes once that has returned.
    m_retranscribeSheet.release()->deleteLater();
    Q_EMIT presentationChanged();
}

void MeetingDetailViewModel::retranscribe(const std::optional<QString>& language)
{
    Q_EMIT playbackStopRequested();
    if (!m_services.processing || !isAvailable())
        return;
    using Choice = ProcessingCoordinator::TranscriptionLanguageChoice;
    m_services.processing->retranscribe(m_meeting, language ? Choice::fixed(*language) : Choice::automatic());
}

void MeetingDetailViewModel::retryProcessing()
{
    if (m_services.processing && isAvailable())
        m_services.processing->retry(m_meeting);
}

void MeetingDetailViewModel::cancelProcessing()
{
    if (m_services.processing)
        m_services.processing->cancel(m_meeting->id);
}

void MeetingDetailViewModel::copyErrorDetail()
{
    if (!isAvailable())
        return;
    QGuiApplication::clipboard()->setText(errorDetailReport(*m_meeting, m_services.diagnostics));
    if (!std::exchange(m_copiedErrorDetail, true))
        Q_EMIT copiedErrorDetailChanged();
    Q_EMIT announced(tr("Error detail copied"));
}

void MeetingDetailViewModel::showDocuments()
{
    setFlag(m_showingDocuments, true);
}

void MeetingDetailViewModel::showPhotos()
{
    setFlag(m_showingPhotos, true);
}

void MeetingDetailViewModel::documentsClosed()
{
    setFlag(m_showingDocuments, false);
    if (std::exchange(m_regenerateAfterDocuments, false))
        requestRegenerate();
}

void MeetingDetailViewModel::photosClosed()
{
    setFlag(m_showingPhotos, false);
    if (std::exchange(m_regenerateAfterPhotos, false))
        requestRegenerate();
}

} // namespace tessaro
