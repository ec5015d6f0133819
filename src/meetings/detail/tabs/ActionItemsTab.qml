import QtQuick
import Tessaro.Meetings

// The actionItems section of a meeting's detail screen, below the section picker.
ActionItemsTabContent {
    required property MeetingDetailViewModel detail

    objectName: "meeting.tabBody.actionItems"
    deliverables: detail.deliverables
}
