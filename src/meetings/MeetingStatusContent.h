#pragma once

#include "meetings/MeetingDetailTab.h"
#include "store/RawValue.h"

#include <QString>

namespace tessaro {

class Meeting;

/// What the detail screen shows under its header for a meeting's processing status.
enum class MeetingStatusContent {
    normal,                  ///< the minutes-language notice above the section
    progress,                ///< the stages of the run, in place of the section
    stalled,                 ///< "Transcription paused", in place of the section
    failureCard,             ///< "Minutes pending" or "Processing failed", in place of the section
    minutesIncompleteBanner, ///< "Minutes pending" above the section
    failedWithMinutesBanner, ///< "Processing failed" above the section
};
template <>
struct EnumNames<MeetingStatusContent> {
    static constexpr auto names = storedNames("normal", "progress", "stalled", "failureCard",
                                              "minutesIncompleteBanner", "failedWithMinutesBanner");
};

/// The content for the meeting's status, whether its processing `running`, and the tab shown.
MeetingStatusContent meetingStatusContent(const Meeting& meeting, bool running, MeetingDetailTab displayedTab);

/// The message of the failure card and the failed-with-minutes banner: the stored reason, else a
/// default text for a meeting whose minutes are pending or whose processing failed.
QString meetingFailureMessage(const Meeting& meeting);

} // namespace tessaro
