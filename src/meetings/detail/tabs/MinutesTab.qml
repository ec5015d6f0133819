import QtQuick
import Tessaro.Meetings

// The minutes section of a meeting's detail screen, below the section picker.
Item {
    required property MeetingDetailViewModel detail

    objectName: "meeting.tabBody.minutes"
    implicitHeight: 240
}
