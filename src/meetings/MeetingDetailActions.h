#pragma once

#include <QString>

namespace tessaro {

class Meeting;
class SpeechLocale;

/// The items of the detail screen's toolbar that a meeting offers. "Delete meeting" is always offered.
struct MeetingToolbarItems {
    bool ask = false;
    /// The Share, Translate, Edit and Regenerate items, offered together.
    bool deliverableCommands = false;

    bool operator==(const MeetingToolbarItems&) const = default;
};

/// Questions can be asked about a ready or failed meeting with a transcript segment or a summary
/// record (whatever it holds).
bool canAskAboutMeeting(const Meeting& meeting);

/// The toolbar items for the meeting's status and content.
MeetingToolbarItems meetingToolbarItems(const Meeting& meeting);

/// Deliverables can be generated again for a ready or failed meeting with a transcript segment
/// whose processing is not `running`.
bool canRegenerateMeeting(const Meeting& meeting, bool running);

/// Regenerating would overwrite the summary, minutes or insights the user edited by hand.
bool regenerationOverwritesEdits(const Meeting& meeting);

/// The language the re-transcription sheet preselects: the language the user fixed for the
/// meeting as the identifier to transcribe with, else "auto" (also for a detected language).
QString retranscribeInitialSelection(const Meeting& meeting, const SpeechLocale& deviceLocale);

} // namespace tessaro
