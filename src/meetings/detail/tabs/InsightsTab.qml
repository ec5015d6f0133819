import QtQuick
import Tessaro.Meetings

// The insights section of a meeting's detail screen, below the section picker.
InsightsTabContent {
    required property MeetingDetailViewModel detail

    objectName: "meeting.tabBody.insights"
    deliverables: detail.deliverables
}
