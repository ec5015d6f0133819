#include "meetings/view/SpeakersFailureNoticeModel.h"

#include "meetings/view/MeetingDeliverableTabs.h"
#include "processing/PipelineErrorReport.h"
#include "processing/ProcessingCoordinator.h"
#include "store/Meeting.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tessaro {

SpeakersFailureNoticeModel::SpeakersFailureNoticeModel(MeetingDeliverableTabs& tabs)
    : QObject(&tabs)
    , m_tabs(tabs)
{
    if (ProcessingCoordinator* processing = m_tabs.processing()) {
        const QUuid id = m_tabs.meeting()->id;
        connect(processing, &ProcessingCoordinator::identifyingSpeakersChanged, this, [this, id](const QUuid& changed) {
            if (changed == id)
                refresh();
        });
    }
}

void SpeakersFailureNoticeModel::retry()
{
    if (!m_canRetry)
        return;
    m_tabs.processing()->identifySpeakers(m_tabs.meeting());
    refresh();
}

void SpeakersFailureNoticeModel::copyErrorDetail()
{
    const ProcessingCoordinator* processing = m_tabs.processing();
    const DiagnosticEnvironment environment =
        processing ? processing->services().diagnostics : DiagnosticEnvironment::running(QString());
    QGuiApplication::clipboard()->setText(speakersErrorDetailReport(*m_tabs.meeting(), environment),
                                          QClipboard::Clipboard);
    m_copied = true;
    Q_EMIT changed();
    Q_EMIT announcement(tr("Error detail copied"));
}

void SpeakersFailureNoticeModel::refresh()
{
    const Meeting& meeting = *m_tabs.meeting();
    const ProcessingCoordinator* processing = m_tabs.processing();
    const bool identifying = processing && processing->isIdentifyingSpeakers(meeting.id);
    m_isVisible = !identifying && meeting.speakersFailureReason.has_value();
    m_reason = meeting.speakersFailureReason.value_or(QString());
    m_canRetry = processing && !processing->isProcessing(meeting.id) && processing->canIdentifySpeakers(meeting);
    // A new failure's detail makes the earlier copy stale.
    if (m_seenDetail && *m_seenDetail != meeting.speakersErrorDetailStorage)
        m_copied = false;
    m_seenDetail = meeting.speakersErrorDetailStorage;
    Q_EMIT changed();
}

} // namespace tessaro
