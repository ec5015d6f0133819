#include "meetings/view/MeetingScreenActions.h"

#include "meetings/MeetingTranslationState.h"
#include "meetings/view/MeetingDeliverableTabs.h"
#include "meetings/view/MeetingDetailTabs.h"
#include "meetings/view/MeetingDetailViewModel.h"

namespace tessaro {

MeetingScreenActions::MeetingScreenActions(MeetingDetailViewModel& screen, const MeetingActionServices& services,
                                           QObject* parent)
    : QObject(parent)
    , m_commands(new MeetingCommandsModel(screen, this))
    , m_exportMenu(new MeetingExportMenu(screen, services.exporter, services.mail, services.copyText, services.reveal,
                                         this))
    , m_translation(new MeetingTranslationBar(services.translation ? services.translation(this) : nullptr, this))
    , m_sheets(new MeetingSheetHost(screen, this))
    , m_tasks(new MeetingTaskExport(screen, services.calendar, this))
    , m_attachments(new MeetingAttachmentControls(screen, *m_sheets, this))
{
    MeetingDeliverableTabs* deliverables = screen.deliverables();
    TranscriptTabModel* transcript = screen.tabs()->transcript();
    // The sections show what the bar's switch shows; each is the receiver of its connection so
    // that nothing reaches it once the screen lets it go.
    const auto showInSections = [this, deliverables] {
        deliverables->setTranslation(m_translation->displayedTranslation());
    };
    const auto showInTranscript = [this, transcript] {
        transcript->setDisplayedTranslation(m_translation->displayedTranslation());
    };
    SummaryTabModel* summary = screen.tabs()->summary();
    const auto showInSummary = [this, summary] {
        summary->setDisplayedTranslation(m_translation->displayedTranslation());
    };
    showInSections();
    showInTranscript();
    showInSummary();
    connect(m_translation, &MeetingTranslationBar::changed, deliverables, showInSections);
    connect(m_translation, &MeetingTranslationBar::changed, transcript, showInTranscript);
    connect(m_translation, &MeetingTranslationBar::changed, summary, showInSummary);
    // An edited line or summary no longer says what its translation says.
    connect(screen.tabs(), &MeetingDetailTabs::translationOutdated, m_translation, &MeetingTranslationBar::reset);

    deliverables->setCanSendToCalendar(m_tasks->available());
    connect(m_tasks, &MeetingTaskExport::addingChanged, deliverables,
            [this, deliverables] { deliverables->setSendingToCalendar(m_tasks->adding()); });
    const auto idText = [](const QUuid& id) -> QString { return id.toString(QUuid::WithoutBraces); };
    connect(deliverables, &MeetingDeliverableTabs::taskReminderRequested, m_tasks,
            [this, idText](const QUuid& id) { m_tasks->addToReminders(idText(id)); });
    connect(deliverables, &MeetingDeliverableTabs::taskCalendarRequested, m_tasks,
            [this, idText](const QUuid& id) { m_tasks->proposeCalendarEvent(idText(id)); });
    connect(deliverables, &MeetingDeliverableTabs::followUpCalendarRequested, m_tasks,
            [this, idText](const QUuid& id) { m_tasks->proposeFollowUpEvent(idText(id)); });
    connect(deliverables, &MeetingDeliverableTabs::pendingRemindersRequested, m_tasks,
            &MeetingTaskExport::addAllPendingToReminders);
}

MeetingScreenActions::~MeetingScreenActions() = default;

} // namespace tessaro
