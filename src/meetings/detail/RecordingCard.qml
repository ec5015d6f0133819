import QtQuick
import Tessaro.Meetings

// The card of the meeting's recording: its timeline and player.
Item {
    required property MeetingDetailViewModel detail

    objectName: "meeting.recordingCard"
    visible: false
}
