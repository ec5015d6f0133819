#include "meetings/MeetingDetailActions.h"
#include "store/Meeting.h"
#include "transcription/SpeechLocale.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using Status = MeetingStatus;

std::shared_ptr<TranscriptSegment> segment()
{
    return std::make_shared<TranscriptSegment>(QUuid::createUuid(), u"Hello."_s, 0, 2, Speaker::unknown, 1, false);
}

struct ToolbarCase {
    const char* name;
    Status status;
    bool segments;
    bool summaryRecord; ///< a summary record, even empty
    MeetingToolbarItems items;
};

const ToolbarCase toolbarCases[] = {
    {"recording", Status::recording, true, true, {false, false}},
    {"paused", Status::paused, false, false, {false, false}},
    {"transcribing", Status::processingTranscription, true, false, {false, false}},
    {"writing minutes", Status::processingAI, true, true, {false, false}},
    {"failed with segments", Status::failed, true, false, {true, false}},
    {"failed without segments or summary", Status::failed, false, false, {false, false}},
    {"ready with an empty summary record", Status::ready, false, true, {true, true}},
    {"ready without segments or summary", Status::ready, false, false, {false, true}},
};

TEST(MeetingDetailActionsTest, ToolbarItems_FollowStatusAndContent)
{
    for (const ToolbarCase& c : toolbarCases) {
        SCOPED_TRACE(c.name);
        // Given a meeting in one state
        Meeting meeting;
        meeting.status = c.status;
        if (c.segments)
            meeting.segmentsStorage.append(segment());
        if (c.summaryRecord)
            meeting.summary.set(std::make_shared<Summary>());
        // Then the toolbar offers exactly the expected items
        const MeetingToolbarItems items = meetingToolbarItems(meeting);
        EXPECT_EQ(items.ask, c.items.ask);
        EXPECT_EQ(items.deliverableCommands, c.items.deliverableCommands);
        EXPECT_EQ(canAskAboutMeeting(meeting), c.items.ask);
    }
}

TEST(MeetingDetailActionsTest, CanRegenerate_NeedsASettledMeetingWithSegmentsAndNoRun)
{
    Meeting meeting;
    meeting.status = Status::processingAI;
    meeting.segmentsStorage.append(segment());
    EXPECT_FALSE(canRegenerateMeeting(meeting, false));
    meeting.status = Status::ready;
    EXPECT_TRUE(canRegenerateMeeting(meeting, false));
    EXPECT_FALSE(canRegenerateMeeting(meeting, true));
    meeting.status = Status::failed;
    EXPECT_TRUE(canRegenerateMeeting(meeting, false));
    Meeting empty;
    empty.status = Status::ready;
    EXPECT_FALSE(canRegenerateMeeting(empty, false));
}

TEST(MeetingDetailActionsTest, RegenerationOverwritesEdits_OfAnyHandEditedDeliverable)
{
    Meeting meeting;
    EXPECT_FALSE(regenerationOverwritesEdits(meeting));
    meeting.summary.set(std::make_shared<Summary>(QUuid::createUuid(), u"A"_s, QStringList(), false));
    meeting.minutes.set(std::make_shared<Minutes>());
    meeting.insights.set(std::make_shared<MeetingInsights>());
    EXPECT_FALSE(regenerationOverwritesEdits(meeting));
    // An edited insights record alone is enough to ask.
    meeting.insights->edited = true;
    EXPECT_TRUE(regenerationOverwritesEdits(meeting));
    meeting.insights->edited = false;
    meeting.minutes->edited = true;
    EXPECT_TRUE(regenerationOverwritesEdits(meeting));
}

struct SelectionCase {
    const char* name;
    std::optional<QString> language;
    std::optional<QString> source;
    QString selected;
};

TEST(MeetingDetailActionsTest, RetranscribeSelection_OnlyALanguageTheUserChose)
{
    const SelectionCase cases[] = {
        {"no language", std::nullopt, std::nullopt, u"auto"_s},
        {"chosen by the user", u"es-ES"_s, std::nullopt, u"es-ES"_s},
        {"detected", u"es-ES"_s, u"detected"_s, u"auto"_s},
        {"detection requested", u"de-DE"_s, u"detectionRequested"_s, u"auto"_s},
        {"fallback", u"en-US"_s, u"fallback"_s, u"auto"_s},
        {"unknown source counts as chosen", u"fr-FR"_s, u"typed"_s, u"fr-FR"_s},
    };
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Meeting meeting;
        meeting.language = c.language;
        meeting.languageSourceRaw = c.source;
        EXPECT_EQ(retranscribeInitialSelection(meeting, SpeechLocale::fromIdentifier(u"en-US"_s)), c.selected);
    }
}

} // namespace
} // namespace tessaro
