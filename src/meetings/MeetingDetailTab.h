#pragma once

#include "store/RawValue.h"

#include <QString>

#include <vector>

namespace tessaro {

class Meeting;

/// The sections of a meeting's detail screen, in display order.
enum class MeetingDetailTab {
    summary,
    interview,
    transcript,
    timeline,
    keyPoints,
    insights,
    moments,
    minutes,
    actionItems,
    decisions,
};
template <>
struct EnumNames<MeetingDetailTab> {
    static constexpr auto names = storedNames("summary", "interview", "transcript", "timeline", "keyPoints",
                                              "insights", "moments", "minutes", "actionItems", "decisions");
};

/// Every tab, in display order.
const std::vector<MeetingDetailTab>& allMeetingDetailTabs();

/// The tab's title as the section picker shows it ("Action items").
QString meetingDetailTabTitle(MeetingDetailTab tab);

/// The tabs the screen offers for the meeting: every tab, but the interview only for an interview
/// and the key points only once a summary with content exists and no processing runs.
std::vector<MeetingDetailTab> availableMeetingDetailTabs(const Meeting& meeting);

/// The tab the screen shows: `selected` while the meeting offers it, else the summary.
MeetingDetailTab displayedMeetingDetailTab(const Meeting& meeting, MeetingDetailTab selected);

} // namespace tessaro
