#pragma once

#include "meetings/MeetingCommandMenus.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tessaro {

class MeetingDetailViewModel;

/// The commands a meeting's screen offers on the whole meeting: the Edit and Regenerate menus of
/// its toolbar and the Reprocess menu of its recording card. Regeneration and re-transcription go
/// through the screen, which asks first where it must; the editors open through their sheets.
/// Follows the screen: the items change whenever the meeting or its processing does.
class MeetingCommandsModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built with its meeting screen")

    /// The toolbar's Share, Translate, Edit and Regenerate items exist (the meeting is ready).
    Q_PROPERTY(bool hasToolbarMenus READ hasToolbarMenus NOTIFY menusChanged)
    /// "Edit summary…" can be chosen: the meeting has a summary record.
    Q_PROPERTY(bool editSummaryEnabled READ editSummaryEnabled NOTIFY menusChanged)
    /// "Edit minutes…" can be chosen: the meeting has minutes.
    Q_PROPERTY(bool editMinutesEnabled READ editMinutesEnabled NOTIFY menusChanged)
    /// The meeting is an interview (the Edit menu's switch).
    Q_PROPERTY(bool isInterview READ isInterview NOTIFY menusChanged)
    Q_PROPERTY(bool regenerateWithTemplateShown READ regenerateWithTemplateShown NOTIFY menusChanged)
    Q_PROPERTY(bool retranscribeShown READ retranscribeShown NOTIFY menusChanged)
    Q_PROPERTY(bool identifySpeakersShown READ identifySpeakersShown NOTIFY menusChanged)
    Q_PROPERTY(bool identifySpeakersEnabled READ identifySpeakersEnabled NOTIFY menusChanged)
    /// The recording card shows its Reprocess menu.
    Q_PROPERTY(bool hasReprocessMenu READ hasReprocessMenu NOTIFY menusChanged)
    /// The Reprocess menu can be opened: no task runs for the meeting.
    Q_PROPERTY(bool reprocessEnabled READ reprocessEnabled NOTIFY menusChanged)
    Q_PROPERTY(bool reprocessRegenerateShown READ reprocessRegenerateShown NOTIFY menusChanged)

public:
    explicit MeetingCommandsModel(MeetingDetailViewModel& screen, QObject* parent = nullptr);

    /// Whether a team workspace can regenerate with its templates; asked whenever the menus are
    /// read. Without one the item is left out.
    void setTeamTemplatesAvailable(std::function<bool()> available);

    /// The menus as they stand for the meeting now.
    MeetingCommandMenus menus() const;
    MeetingCommandFacts facts() const;

    bool hasToolbarMenus() const { return menus().hasToolbarMenus; }
    bool editSummaryEnabled() const { return menus().editSummaryEnabled; }
    bool editMinutesEnabled() const { return menus().editMinutesEnabled; }
    bool isInterview() const;
    bool regenerateWithTemplateShown() const { return menus().regenerateWithTemplateShown; }
    bool retranscribeShown() const { return menus().regenerateRetranscribeShown; }
    bool identifySpeakersShown() const { return menus().identifySpeakersShown; }
    bool identifySpeakersEnabled() const { return menus().identifySpeakersEnabled; }
    bool hasReprocessMenu() const { return menus().hasReprocessMenu; }
    bool reprocessEnabled() const { return menus().reprocessEnabled; }
    bool reprocessRegenerateShown() const { return menus().reprocessRegenerateShown; }

    /// New deliverables: the screen asks first when that would overwrite the user's edits.
    Q_INVOKABLE void requestRegenerate();
    /// Opens the screen's re-transcription sheet.
    Q_INVOKABLE void requestRetranscribe();
    Q_INVOKABLE void editSummary();
    Q_INVOKABLE void editMinutes();
    Q_INVOKABLE void regenerateWithTemplate();
    /// Shows the transcript, then tells the speakers apart again.
    Q_INVOKABLE void identifySpeakers();
    /// Switches interview mode, saves, and shows the interview when it was switched on.
    Q_INVOKABLE void setInterview(bool on);

Q_SIGNALS:
    void menusChanged();
    /// Open the summary or minutes editor.
    void summaryEditRequested();
    void minutesEditRequested();
    void templateRegenerateRequested();

private:
    MeetingDetailViewModel& m_screen;
    std::function<bool()> m_teamTemplatesAvailable;
};

} // namespace tessaro
