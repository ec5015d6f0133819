#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace tessaro {

class Meeting;

/// The texts of the detail screen's header line: what the meeting is, when it took place, how long
/// it lasted and how it was processed. An empty text means the item is not shown.
struct MeetingHeaderTexts {
    QString modeText;   ///< "In person" or "Video call"
    QString modeSymbol; ///< "person.2" or "video"
    QString platformText; ///< the call platform of the linked calendar event
    QString startText;    ///< the start's day, month, year and time in the user's locale
    QString durationText; ///< the length as a clock, once the meeting has ended
    QString detectedLanguageText; ///< "Detected language: …" for a detected language
    QString aiModelText;
    QString aiModelSymbol;
    QString redactionText; ///< how many sensitive items were hidden, when any
    QString participantsText; ///< the participants joined with " · "

    bool operator==(const MeetingHeaderTexts&) const = default;
};

/// The header texts of `meeting`, formatted for `locale`; `redactedItems` is how many sensitive
/// items redaction hid in it.
MeetingHeaderTexts meetingHeaderTexts(const Meeting& meeting, int redactedItems, const QLocale& locale = QLocale());

/// The participants of the minutes, else the attendees of the linked calendar event, joined with
/// " · "; none when the chosen list is empty or neither exists.
std::optional<QString> meetingParticipantsLine(const Meeting& meeting);

} // namespace tessaro
