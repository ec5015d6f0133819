import QtQuick
import Tessaro.Meetings

// The actionItems section of a meeting's detail screen, below the section picker.
Item {
    required property MeetingDetailViewModel detail

    objectName: "meeting.tabBody.actionItems"
    implicitHeight: 240
}
