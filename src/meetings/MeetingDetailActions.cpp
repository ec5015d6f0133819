#include "meetings/MeetingDetailActions.h"

#include "store/Meeting.h"
#include "transcription/LanguageCatalog.h"
#include "transcription/SpeechLocale.h"

namespace tessaro {

bool canAskAboutMeeting(const Meeting& meeting)
{
    if (meeting.status != MeetingStatus::ready && meeting.status != MeetingStatus::failed)
        return false;
    return !meeting.segmentsStorage.empty() || meeting.summary.get() != nullptr;
}

MeetingToolbarItems meetingToolbarItems(const Meeting& meeting)
{
    return {canAskAboutMeeting(meeting), meeting.status == MeetingStatus::ready};
}

bool canRegenerateMeeting(const Meeting& meeting, bool running)
{
    const bool settled = meeting.status == MeetingStatus::ready || meeting.status == MeetingStatus::failed;
    return settled && !meeting.segmentsStorage.empty() && !running;
}

bool regenerationOverwritesEdits(const Meeting& meeting)
{
    const auto summary = meeting.summary.get();
    const auto minutes = meeting.minutes.get();
    const auto insights = meeting.insights.get();
    return (summary && summary->edited) || (minutes && minutes->edited) || (insights && insights->edited);
}

QString retranscribeInitialSelection(const Meeting& meeting, const SpeechLocale& deviceLocale)
{
    // A language the system detected or fell back to is no choice of the user's.
    const bool chosenByUser = !meeting.languageSource().has_value();
    if (chosenByUser && meeting.language)
        return LanguageCatalog::transcriptionIdentifier(*meeting.language, deviceLocale);
    return QStringLiteral("auto");
}

} // namespace tessaro
