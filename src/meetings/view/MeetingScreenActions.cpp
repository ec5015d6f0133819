#include "meetings/view/MeetingScreenActions.h"

#include "meetings/MeetingTranslationState.h"

namespace tessaro {

MeetingScreenActions::MeetingScreenActions(MeetingDetailViewModel& screen, const MeetingActionServices& services,
                                           QObject* parent)
    : QObject(parent)
    , m_commands(new MeetingCommandsModel(screen, this))
    , m_exportMenu(new MeetingExportMenu(screen, services.exporter, services.mail, services.copyText, services.reveal,
                                         this))
    , m_translation(new MeetingTranslationBar(services.translation ? services.translation(this) : nullptr, this))
    , m_sheets(new MeetingSheetHost(screen, *m_translation, this))
    , m_tasks(new MeetingTaskExport(screen, services.calendar, this))
    , m_attachments(new MeetingAttachmentControls(screen, *m_sheets, this))
{
}

MeetingScreenActions::~MeetingScreenActions() = default;

} // namespace tessaro
