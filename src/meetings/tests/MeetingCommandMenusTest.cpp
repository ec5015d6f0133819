#include "meetings/MeetingCommandMenus.h"

#include <gtest/gtest.h>

using namespace tessaro;

namespace {

struct ReprocessCase {
    const char* name;
    MeetingStatus status;
    bool hasSegments;
    bool canRetranscribe;
    bool isRunning;
    bool hasMenu;
    bool regenerateShown;
    bool retranscribeShown;
    bool enabled;
};

MeetingCommandFacts facts(MeetingStatus status, bool hasSegments, bool canRetranscribe, bool isRunning)
{
    MeetingCommandFacts facts;
    facts.status = status;
    facts.hasSegments = hasSegments;
    facts.canRetranscribe = canRetranscribe;
    facts.isRunning = isRunning;
    return facts;
}

} // namespace

TEST(MeetingCommandMenusTest, ReprocessMenu_FollowsTranscriptAudioAndRunningTask)
{
    using enum MeetingStatus;
    const std::vector<ReprocessCase> rows{
        {"failed with transcript, no audio here", failed, true, false, false, true, true, false, true},
        {"failed without transcript, audio here", failed, false, true, false, true, false, true, true},
        {"ready without transcript or audio", ready, false, false, false, false, false, false, true},
        {"ready with both", ready, true, true, false, true, true, true, true},
        {"transcribing with segments", processingTranscription, true, false, false, false, false, false, true},
        {"generating with segments", processingAI, true, false, false, false, false, false, true},
        {"running task disables it", ready, true, true, true, true, true, true, false},
    };
    for (const ReprocessCase& row : rows) {
        const auto menus = meetingCommandMenus(facts(row.status, row.hasSegments, row.canRetranscribe, row.isRunning));
        EXPECT_EQ(menus.hasReprocessMenu, row.hasMenu) << row.name;
        EXPECT_EQ(menus.reprocessRegenerateShown, row.regenerateShown) << row.name;
        EXPECT_EQ(menus.reprocessRetranscribeShown, row.retranscribeShown) << row.name;
        EXPECT_EQ(menus.reprocessEnabled, row.enabled) << row.name;
    }
}

TEST(MeetingCommandMenusTest, ToolbarMenus_OnlyForAReadyMeeting)
{
    for (const MeetingStatus status : {MeetingStatus::scheduled, MeetingStatus::recording, MeetingStatus::paused,
                                       MeetingStatus::processingTranscription, MeetingStatus::processingAI,
                                       MeetingStatus::failed}) {
        EXPECT_FALSE(meetingCommandMenus(facts(status, true, true, false)).hasToolbarMenus) << rawValue(status).toStdString();
    }
    EXPECT_TRUE(meetingCommandMenus(facts(MeetingStatus::ready, false, false, false)).hasToolbarMenus);
}

TEST(MeetingCommandMenusTest, EditAndRegenerateItems_ShowWhatAppliesAndDisableWhatCannotRunNow)
{
    // Given a ready meeting without deliverables, with a single track here, being processed
    MeetingCommandFacts given = facts(MeetingStatus::ready, true, true, true);
    given.canIdentifySpeakers = true;

    // When
    auto menus = meetingCommandMenus(given);

    // Then the editors stay visible but disabled, and "Identify speakers" waits for the task
    EXPECT_FALSE(menus.editSummaryEnabled);
    EXPECT_FALSE(menus.editMinutesEnabled);
    EXPECT_FALSE(menus.regenerateWithTemplateShown);
    EXPECT_TRUE(menus.regenerateRetranscribeShown);
    EXPECT_TRUE(menus.identifySpeakersShown);
    EXPECT_FALSE(menus.identifySpeakersEnabled);

    // And a meeting whose audio is elsewhere offers neither re-transcription nor identification
    given = facts(MeetingStatus::ready, true, false, false);
    given.hasSummaryRecord = true;
    given.canUseTeamTemplates = true;
    menus = meetingCommandMenus(given);
    EXPECT_TRUE(menus.editSummaryEnabled);
    EXPECT_TRUE(menus.regenerateWithTemplateShown);
    EXPECT_FALSE(menus.regenerateRetranscribeShown);
    EXPECT_FALSE(menus.identifySpeakersShown);
}

TEST(MeetingCommandMenusTest, ExportWithoutTranscript_NeedsDeliverablesAndATranscript)
{
    struct Row {
        const char* name;
        bool summary;
        bool minutes;
        bool segments;
        bool applies;
    };
    const std::vector<Row> rows{
        {"minutes and transcript, no summary", false, true, true, true},
        {"summary without transcript", true, false, false, false},
        {"transcript only", false, false, true, false},
    };
    for (const Row& row : rows) {
        MeetingCommandFacts given = facts(MeetingStatus::ready, row.segments, false, false);
        given.hasSummaryRecord = row.summary;
        given.hasMinutesRecord = row.minutes;
        EXPECT_EQ(meetingCommandMenus(given).exportWithoutTranscriptApplies, row.applies) << row.name;
    }
}
