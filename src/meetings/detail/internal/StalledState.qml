import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.Meetings

// In place of the section of a meeting left in transcription by a run that stopped (the application
// quit while transcribing): why it stopped, Retry when the audio is here, and the error report.
ColumnLayout {
    id: stalled

    required property MeetingDetailViewModel detail

    objectName: "meeting.stalled"
    spacing: 16

    DSEmptyState {
        Layout.fillWidth: true
        Layout.topMargin: 24
        systemImage: "pause.circle"
        title: qsTr("Transcription paused")
        message: stalled.detail.failureReason
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: 24
        spacing: 12

        DSButtonStyle {
            objectName: "meeting.stalled.retry"
            visible: stalled.detail.hasLocalAudio
            variant: "primary"
            text: qsTr("Retry")
            onClicked: stalled.detail.retryProcessing()
        }
        CopyErrorDetailButton {
            detail: stalled.detail
        }
    }
}
