#include "meetings/MeetingStatusContent.h"

#include "store/Meeting.h"

#include <QCoreApplication>

namespace tessaro {

MeetingStatusContent meetingStatusContent(const Meeting& meeting, bool running, MeetingDetailTab displayedTab)
{
    using enum MeetingStatusContent;
    switch (meeting.status) {
    case MeetingStatus::scheduled:
    case MeetingStatus::recording:
    case MeetingStatus::paused:
        return normal;
    case MeetingStatus::processingTranscription:
        return meeting.failureReason && !running ? stalled : progress;
    case MeetingStatus::processingAI:
        return progress;
    case MeetingStatus::ready:
        return meeting.isMinutesPending() && displayedTab != MeetingDetailTab::moments
                && displayedTab != MeetingDetailTab::transcript
            ? failureCard
            : normal;
    case MeetingStatus::failed:
        if (meeting.isMinutesPending() && meeting.hasSummary())
            return minutesIncompleteBanner;
        if (displayedTab == MeetingDetailTab::keyPoints && meeting.hasSummary())
            return failedWithMinutesBanner;
        if (displayedTab == MeetingDetailTab::moments)
            return normal;
        if (displayedTab == MeetingDetailTab::transcript && !meeting.segmentsStorage.empty())
            return normal;
        return failureCard;
    }
    return normal;
}

QString meetingFailureMessage(const Meeting& meeting)
{
    if (meeting.isMinutesPending()) {
        if (meeting.aiPendingReason)
            return *meeting.aiPendingReason;
        if (meeting.failureReason)
            return *meeting.failureReason;
        return QCoreApplication::translate(
            "MeetingStatusContent", "The transcript is saved, but the summary, minutes and timeline weren't generated yet.");
    }
    if (meeting.failureReason)
        return *meeting.failureReason;
    return QCoreApplication::translate("MeetingStatusContent",
                                       "An unexpected error occurred. The raw transcript, if any, is preserved.");
}

} // namespace tessaro
