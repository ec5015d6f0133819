import QtQuick
import Tessaro.Meetings

// The interview section of a meeting's detail screen, below the section picker.
Item {
    id: tab

    required property MeetingDetailViewModel detail

    objectName: "meeting.tabBody.interview"

    InterviewPane {
        anchors.fill: parent
        model: tab.detail.interview
    }
}
