import QtQuick
import Tessaro.Meetings

// The keyPoints section of a meeting's detail screen, below the section picker.
Item {
    required property MeetingDetailViewModel detail

    objectName: "meeting.tabBody.keyPoints"
    implicitHeight: 240
}
