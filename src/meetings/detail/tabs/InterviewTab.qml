import QtQuick
import Tessaro.Meetings

// The interview section of a meeting's detail screen, below the section picker.
Item {
    required property MeetingDetailViewModel detail

    objectName: "meeting.tabBody.interview"
    implicitHeight: 240
}
