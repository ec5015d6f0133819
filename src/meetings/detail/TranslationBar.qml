import QtQuick
import Tessaro.Meetings

// The translation's progress, or the switch between the transcript and its translation.
Item {
    required property MeetingDetailViewModel detail

    objectName: "meeting.translationBar"
    visible: false
}
