#include "meetings/MeetingCommandMenus.h"

namespace tessaro {

MeetingCommandMenus meetingCommandMenus(const MeetingCommandFacts& facts)
{
    MeetingCommandMenus menus;
    const bool ready = facts.status == MeetingStatus::ready;
    menus.hasToolbarMenus = ready;

    menus.editSummaryEnabled = facts.hasSummaryRecord;
    menus.editMinutesEnabled = facts.hasMinutesRecord;

    menus.regenerateWithTemplateShown = facts.canUseTeamTemplates;
    menus.regenerateRetranscribeShown = facts.canRetranscribe;
    menus.identifySpeakersShown = facts.canIdentifySpeakers;
    menus.identifySpeakersEnabled = !facts.isRunning;

    const bool hasTranscript = (ready || facts.status == MeetingStatus::failed) && facts.hasSegments;
    menus.reprocessRegenerateShown = hasTranscript;
    menus.reprocessRetranscribeShown = facts.canRetranscribe;
    menus.hasReprocessMenu = hasTranscript || facts.canRetranscribe;
    menus.reprocessEnabled = !facts.isRunning;

    menus.exportWithoutTranscriptApplies = (facts.hasSummaryRecord || facts.hasMinutesRecord) && facts.hasSegments;
    menus.interviewExportsApply = facts.isInterview;
    return menus;
}

} // namespace tessaro
