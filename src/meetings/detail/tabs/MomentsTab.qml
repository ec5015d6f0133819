import QtQuick
import Tessaro.Meetings

// The moments section of a meeting's detail screen, below the section picker.
MomentsTabContent {
    required property MeetingDetailViewModel detail

    objectName: "meeting.tabBody.moments"
    deliverables: detail.deliverables
}
