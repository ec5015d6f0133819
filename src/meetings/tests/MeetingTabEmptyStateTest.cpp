#include "meetings/MeetingTabEmptyState.h"
#include "store/Meeting.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using enum MeetingDetailTab;

TEST(MeetingTabEmptyStateTest, EmptyMeeting_EachDeliverableTabSaysWhatWillAppear)
{
    const std::pair<MeetingDetailTab, const char*> titles[] = {
        {summary, "No summary yet"},   {transcript, "No transcript yet"}, {timeline, "No timeline yet"},
        {insights, "No insights"},     {moments, "No moments marked"},    {minutes, "No minutes yet"},
        {actionItems, "No action items"}, {decisions, "No decisions"},
    };
    Meeting meeting;
    for (const auto& [tab, title] : titles) {
        SCOPED_TRACE(title);
        const auto empty = meetingTabEmptyState(meeting, tab);
        ASSERT_TRUE(empty);
        EXPECT_EQ(empty->title, QString::fromLatin1(title));
        EXPECT_FALSE(empty->symbol.isEmpty());
        EXPECT_FALSE(empty->message.isEmpty());
    }
    // The interview and key points panes show even when empty.
    EXPECT_FALSE(meetingTabEmptyState(meeting, interview));
    EXPECT_FALSE(meetingTabEmptyState(meeting, keyPoints));
}

TEST(MeetingTabEmptyStateTest, Content_ByRecordPresenceNotText)
{
    Meeting meeting;
    // A summary record with blank text and minutes without anything show their tabs.
    meeting.summary.set(std::make_shared<Summary>(QUuid::createUuid(), u" "_s, QStringList(), false));
    meeting.minutes.set(std::make_shared<Minutes>());
    EXPECT_FALSE(meetingTabEmptyState(meeting, summary));
    EXPECT_FALSE(meetingTabEmptyState(meeting, minutes));
    // One follow-up is enough for the insights.
    meeting.followUpsStorage.append(std::make_shared<FollowUp>());
    EXPECT_FALSE(meetingTabEmptyState(meeting, insights));
    // Markers without timeline entries make moments but no timeline.
    meeting.markersStorage.append(std::make_shared<MeetingMarker>());
    EXPECT_FALSE(meetingTabEmptyState(meeting, moments));
    EXPECT_TRUE(meetingTabEmptyState(meeting, timeline));
    meeting.timelineStorage.append(std::make_shared<TimelineEntry>());
    EXPECT_FALSE(meetingTabEmptyState(meeting, timeline));
    meeting.actionItemsStorage.append(std::make_shared<ActionItem>());
    meeting.decisionsStorage.append(std::make_shared<Decision>());
    EXPECT_FALSE(meetingTabEmptyState(meeting, actionItems));
    EXPECT_FALSE(meetingTabEmptyState(meeting, decisions));
}

} // namespace
} // namespace tessaro
