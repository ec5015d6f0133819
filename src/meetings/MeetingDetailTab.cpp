#include "meetings/MeetingDetailTab.h"

#include "store/Meeting.h"

#include <QCoreApplication>

namespace tessaro {

const std::vector<MeetingDetailTab>& allMeetingDetailTabs()
{
    using enum MeetingDetailTab;
    static const std::vector<MeetingDetailTab> tabs{summary,  interview, transcript, timeline,    keyPoints,
                                                    insights, moments,   minutes,    actionItems, decisions};
    return tabs;
}

QString meetingDetailTabTitle(MeetingDetailTab tab)
{
    switch (tab) {
    case MeetingDetailTab::summary:
        return QCoreApplication::translate("MeetingDetailTab", "Summary");
    case MeetingDetailTab::interview:
        return QCoreApplication::translate("MeetingDetailTab", "Interview");
    case MeetingDetailTab::transcript:
        return QCoreApplication::translate("MeetingDetailTab", "Transcript");
    case MeetingDetailTab::timeline:
        return QCoreApplication::translate("MeetingDetailTab", "Timeline");
    case MeetingDetailTab::keyPoints:
        return QCoreApplication::translate("MeetingDetailTab", "Key points");
    case MeetingDetailTab::insights:
        return QCoreApplication::translate("MeetingDetailTab", "Insights");
    case MeetingDetailTab::moments:
        return QCoreApplication::translate("MeetingDetailTab", "Moments");
    case MeetingDetailTab::minutes:
        return QCoreApplication::translate("MeetingDetailTab", "Minutes");
    case MeetingDetailTab::actionItems:
        return QCoreApplication::translate("MeetingDetailTab", "Action items");
    case MeetingDetailTab::decisions:
        return QCoreApplication::translate("MeetingDetailTab", "Decisions");
    }
    return {};
}

std::vector<MeetingDetailTab> availableMeetingDetailTabs(const Meeting& meeting)
{
    const bool processing = meeting.status == MeetingStatus::processingTranscription
        || meeting.status == MeetingStatus::processingAI;
    std::vector<MeetingDetailTab> tabs;
    for (const MeetingDetailTab tab : allMeetingDetailTabs()) {
        if (tab == MeetingDetailTab::interview && !meeting.isInterview)
            continue;
        if (tab == MeetingDetailTab::keyPoints && (processing || !meeting.hasSummary()))
            continue;
        tabs.push_back(tab);
    }
    return tabs;
}

MeetingDetailTab displayedMeetingDetailTab(const Meeting& meeting, MeetingDetailTab selected)
{
    const auto tabs = availableMeetingDetailTabs(meeting);
    return std::find(tabs.begin(), tabs.end(), selected) != tabs.end() ? selected : MeetingDetailTab::summary;
}

} // namespace tessaro
