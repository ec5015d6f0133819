#pragma once

#include "store/MeetingEnums.h"

namespace tessaro {

/// What the command menus of a meeting's screen depend on, read from the meeting and its processing.
struct MeetingCommandFacts {
    MeetingStatus status = MeetingStatus::ready;
    bool hasSegments = false;
    bool hasSummaryRecord = false;
    bool hasMinutesRecord = false;
    bool isInterview = false;
    /// The pipeline holds a task of any kind for the meeting.
    bool isRunning = false;
    /// The audio of the latest recording is here and the meeting failed, or is ready with a transcript.
    bool canRetranscribe = false;
    /// The meeting has a transcript and one non-mixdown track whose file is here.
    bool canIdentifySpeakers = false;
    /// A team workspace is ready to regenerate with one of its templates.
    bool canUseTeamTemplates = false;
};

/// Which items of the screen's command menus are there and which can be chosen. A menu item that
/// does not apply to the meeting is left out; one that applies but cannot run now is disabled.
struct MeetingCommandMenus {
    /// The Share, Translate, Edit and Regenerate items of the toolbar exist only for a ready meeting.
    bool hasToolbarMenus = false;

    bool editSummaryEnabled = false;
    bool editMinutesEnabled = false;

    bool regenerateWithTemplateShown = false;
    bool regenerateRetranscribeShown = false;
    bool identifySpeakersShown = false;
    bool identifySpeakersEnabled = false;

    /// The recording card's Reprocess menu: shown when it has an item, disabled while a task runs.
    bool hasReprocessMenu = false;
    bool reprocessEnabled = false;
    bool reprocessRegenerateShown = false;
    bool reprocessRetranscribeShown = false;

    /// "Export PDF without transcript…" applies to a meeting with a summary or minutes and a transcript.
    bool exportWithoutTranscriptApplies = false;
    bool interviewExportsApply = false;

    friend bool operator==(const MeetingCommandMenus&, const MeetingCommandMenus&) = default;
};

MeetingCommandMenus meetingCommandMenus(const MeetingCommandFacts& facts);

} // namespace tessaro
