import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.MeetingViews
import Tessaro.Meetings

// The meeting's recording in the header: play controls and the timeline with its waveform and
// marked moments, then the row of attachment and reprocessing buttons at the trailing end.
MeetingGlassCard {
    id: card

    objectName: "meeting.recordingCard"

    required property MeetingDetailViewModel detail
    /// The recording and the screen's player.
    readonly property MeetingPlayback playback: detail.playback
    /// Buttons placed before Reprocess in the trailing row (attachment controls).
    property alias attachmentControls: attachmentRow.data

    visible: playback.showsTimeline || reprocess.visible || attachmentRow.visibleChildren.length > 0

    ColumnLayout {
        width: parent.width
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            visible: card.playback.showsTimeline
            spacing: 12

            RowLayout {
                Layout.alignment: Qt.AlignTop
                visible: card.playback.audioAvailable
                spacing: 4

                MeetingGlassPillButton {
                    objectName: "meeting.player.play"
                    prominent: true
                    text: card.playback.playing ? qsTr("Pause") : qsTr("Play")
                    Accessible.name: card.playback.playing ? qsTr("Pause") : qsTr("Play recording")
                    ToolTip.text: Accessible.name
                    ToolTip.visible: hovered
                    onClicked: card.playback.togglePlayback()
                }
                MeetingGlassPillButton {
                    objectName: "meeting.player.stop"
                    visible: card.playback.showsStop
                    text: qsTr("Stop")
                    ToolTip.text: qsTr("Stop")
                    ToolTip.visible: hovered
                    onClicked: card.playback.stop()
                }
            }

            MeetingTimeline {
                objectName: "meeting.timeline"
                Layout.fillWidth: true
                samples: card.playback.waveform
                duration: card.playback.timelineDuration
                position: card.playback.position
                markers: card.playback.timelineMarkers
                timelineState: card.playback.timelineState
                deviceName: card.playback.deviceName
                acceptsGroups: true
                onSeekRequested: seconds => card.playback.seek(seconds)
                onMarkerSelected: marker => card.playback.playFrom(marker.offset)
                onGroupSelected: markers => card.playback.selectGroup(markers)
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Item { Layout.fillWidth: true }
            RowLayout {
                id: attachmentRow
                spacing: 8
            }
            ReprocessMenu {
                id: reprocess
                detail: card.detail
            }
        }
    }
}
