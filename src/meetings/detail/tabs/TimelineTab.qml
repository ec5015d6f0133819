import QtQuick
import Tessaro.Meetings

// The timeline section of a meeting's detail screen, below the section picker.
TimelineTabContent {
    required property MeetingDetailViewModel detail

    objectName: "meeting.tabBody.timeline"
    rows: detail.timeline
    playback: detail.playback
}
