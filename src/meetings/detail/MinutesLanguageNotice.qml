import QtQuick
import Tessaro.Meetings

// The notice above the section when the minutes are written in another language than the transcript.
Item {
    required property MeetingDetailViewModel detail

    objectName: "meeting.minutesLanguageNotice"
    visible: false
}
