#include "meetings/MeetingDetailTab.h"
#include "store/Meeting.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using enum MeetingDetailTab;

struct TabsCase {
    const char* name;
    MeetingStatus status;
    bool interview;
    bool summaryWithContent;
    std::vector<MeetingDetailTab> offered;
};

const TabsCase tabsCases[] = {
    {"interview being processed", MeetingStatus::processingAI, true, true,
     {summary, interview, transcript, timeline, insights, moments, minutes, actionItems, decisions}},
    {"ready with a summary", MeetingStatus::ready, false, true,
     {summary, transcript, timeline, keyPoints, insights, moments, minutes, actionItems, decisions}},
    {"ready without a summary", MeetingStatus::ready, false, false,
     {summary, transcript, timeline, insights, moments, minutes, actionItems, decisions}},
    {"being transcribed with a summary", MeetingStatus::processingTranscription, false, true,
     {summary, transcript, timeline, insights, moments, minutes, actionItems, decisions}},
    {"failed interview with a summary", MeetingStatus::failed, true, true,
     {summary, interview, transcript, timeline, keyPoints, insights, moments, minutes, actionItems, decisions}},
};

std::shared_ptr<Meeting> meetingFor(MeetingStatus status, bool interview, bool summaryWithContent)
{
    auto meeting = std::make_shared<Meeting>();
    meeting->status = status;
    meeting->isInterview = interview;
    if (summaryWithContent)
        meeting->summary.set(std::make_shared<Summary>(QUuid::createUuid(), u"Budget agreed."_s, QStringList(), false));
    return meeting;
}

TEST(MeetingDetailTabTest, AvailableTabs_FollowInterviewSummaryAndStatus)
{
    for (const TabsCase& c : tabsCases) {
        SCOPED_TRACE(c.name);
        // Given a meeting in one state
        const auto meeting = meetingFor(c.status, c.interview, c.summaryWithContent);
        // When the tabs are offered, Then exactly the expected ones are, in display order
        EXPECT_EQ(availableMeetingDetailTabs(*meeting), c.offered);
    }
}

TEST(MeetingDetailTabTest, AvailableTabs_BlankSummaryOffersNoKeyPoints)
{
    // Given a ready meeting whose summary record holds only whitespace
    auto meeting = meetingFor(MeetingStatus::ready, false, false);
    meeting->summary.set(std::make_shared<Summary>(QUuid::createUuid(), u"  "_s, QStringList{u"\n"_s}, false));
    // Then the key points are not offered
    const auto tabs = availableMeetingDetailTabs(*meeting);
    EXPECT_EQ(std::count(tabs.begin(), tabs.end(), keyPoints), 0);
}

TEST(MeetingDetailTabTest, DisplayedTab_FallsBackToSummaryWithoutForgettingTheChoice)
{
    // Given key points chosen on a meeting with a summary
    auto meeting = meetingFor(MeetingStatus::ready, false, true);
    EXPECT_EQ(displayedMeetingDetailTab(*meeting, keyPoints), keyPoints);
    // When it is processed again, Then the summary shows
    meeting->status = MeetingStatus::processingAI;
    EXPECT_EQ(displayedMeetingDetailTab(*meeting, keyPoints), summary);
    // And once ready again the key points come back
    meeting->status = MeetingStatus::ready;
    EXPECT_EQ(displayedMeetingDetailTab(*meeting, keyPoints), keyPoints);
    // And the interview of a meeting that is no interview shows the summary
    EXPECT_EQ(displayedMeetingDetailTab(*meeting, interview), summary);
}

TEST(MeetingDetailTabTest, Titles_AndRawValues)
{
    const std::pair<MeetingDetailTab, const char*> titles[] = {
        {summary, "Summary"},     {interview, "Interview"}, {transcript, "Transcript"},
        {timeline, "Timeline"},   {keyPoints, "Key points"}, {insights, "Insights"},
        {moments, "Moments"},     {minutes, "Minutes"},     {actionItems, "Action items"},
        {decisions, "Decisions"},
    };
    for (const auto& [tab, title] : titles)
        EXPECT_EQ(meetingDetailTabTitle(tab), QString::fromLatin1(title));
    EXPECT_EQ(rawValue(actionItems), u"actionItems"_s);
    EXPECT_EQ(fromRawValue<MeetingDetailTab>(u"keyPoints"), keyPoints);
}

} // namespace
} // namespace tessaro
