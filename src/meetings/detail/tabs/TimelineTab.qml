import QtQuick
import Tessaro.Meetings

// The timeline section of a meeting's detail screen, below the section picker.
Item {
    required property MeetingDetailViewModel detail

    objectName: "meeting.tabBody.timeline"
    implicitHeight: 240
}
