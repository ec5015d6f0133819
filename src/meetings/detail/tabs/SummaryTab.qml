import QtQuick
import Tessaro.Meetings

// The summary section of a meeting's detail screen, below the section picker.
Item {
    required property MeetingDetailViewModel detail

    objectName: "meeting.tabBody.summary"
    implicitHeight: 240
}
