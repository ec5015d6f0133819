import QtQuick
import Tessaro.Meetings

// The key points section of a meeting's detail screen, below the section picker.
MeetingKeyPointsPane {
    id: pane

    required property MeetingDetailViewModel detail

    objectName: "meeting.tabBody.keyPoints"
    keyPoints: detail.deliverables.keyPoints
    isPlayable: detail.deliverables.isPlayable
    onPlayed: seconds => pane.detail.deliverables.play(seconds)
}
