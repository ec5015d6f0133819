#pragma once

#include "meetings/MeetingActionServices.h"
#include "meetings/view/MeetingAttachmentControls.h"
#include "meetings/view/MeetingCommandsModel.h"
#include "meetings/view/MeetingExportMenu.h"
#include "meetings/view/MeetingSheetHost.h"
#include "meetings/view/MeetingTaskExport.h"
#include "meetings/view/MeetingTranslationBar.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessaro {

class MeetingDetailViewModel;

/// The actions a meeting's screen offers on the whole meeting, gathered for its view: the command
/// menus, the Share menu, the translation bar, the sheets, the reference material and sending
/// tasks to the calendar.
class MeetingScreenActions final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built with its meeting screen")

    Q_PROPERTY(tessaro::MeetingCommandsModel* commands READ commands CONSTANT)
    Q_PROPERTY(tessaro::MeetingExportMenu* exportMenu READ exportMenu CONSTANT)
    Q_PROPERTY(tessaro::MeetingTranslationBar* translation READ translation CONSTANT)
    Q_PROPERTY(tessaro::MeetingSheetHost* sheets READ sheets CONSTANT)
    Q_PROPERTY(tessaro::MeetingTaskExport* tasks READ tasks CONSTANT)
    Q_PROPERTY(tessaro::MeetingAttachmentControls* attachments READ attachments CONSTANT)

public:
    MeetingScreenActions(MeetingDetailViewModel& screen, const MeetingActionServices& services,
                         QObject* parent = nullptr);
    ~MeetingScreenActions() override;

    MeetingCommandsModel* commands() const { return m_commands; }
    MeetingExportMenu* exportMenu() const { return m_exportMenu; }
    MeetingTranslationBar* translation() const { return m_translation; }
    MeetingSheetHost* sheets() const { return m_sheets; }
    MeetingTaskExport* tasks() const { return m_tasks; }
    MeetingAttachmentControls* attachments() const { return m_attachments; }

private:
    MeetingCommandsModel* m_commands;
    MeetingExportMenu* m_exportMenu;
    MeetingTranslationBar* m_translation;
    MeetingSheetHost* m_sheets;
    MeetingTaskExport* m_tasks;
    MeetingAttachmentControls* m_attachments;
};

} // namespace tessaro
