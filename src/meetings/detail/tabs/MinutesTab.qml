import QtQuick
import Tessaro.Meetings

// The minutes section of a meeting's detail screen, below the section picker.
MinutesTabContent {
    required property MeetingDetailViewModel detail

    objectName: "meeting.tabBody.minutes"
    deliverables: detail.deliverables
    playback: detail.playback
}
