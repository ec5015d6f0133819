import QtQuick
import Tessaro.Meetings

// The decisions section of a meeting's detail screen, below the section picker.
DecisionsTabContent {
    required property MeetingDetailViewModel detail

    objectName: "meeting.tabBody.decisions"
    deliverables: detail.deliverables
}
