import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.Meetings

// In place of the section of a meeting whose run failed or left the minutes unwritten: the stages of
// the failed run, what went wrong, and the ways to recover.
ColumnLayout {
    id: card

    required property MeetingDetailViewModel detail

    objectName: detail.isMinutesPending ? "meeting.minutesPending" : "meeting.failed"
    spacing: 16

    RunStages {
        Layout.fillWidth: true
        Layout.topMargin: 24
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        detail: card.detail
    }
    DSEmptyState {
        Layout.fillWidth: true
        Layout.topMargin: 24
        visible: card.detail.isMinutesPending
        systemImage: "doc.text"
        title: qsTr("Minutes pending")
        message: card.detail.failureMessage
    }
    DSErrorState {
        Layout.fillWidth: true
        Layout.topMargin: 24
        visible: !card.detail.isMinutesPending
        systemImage: "exclamationmark.triangle"
        title: qsTr("Processing failed")
        message: card.detail.failureMessage
    }
    // Side by side while they fit, else one under the other.
    GridLayout {
        id: actions
        // The buttons' natural width side by side.
        readonly property real rowWidth: {
            let width = -columnSpacing
            for (let i = 0; i < visibleChildren.length; ++i)
                width += visibleChildren[i].implicitWidth + columnSpacing
            return width
        }
        readonly property bool fitsInRow: card.width >= rowWidth + 48
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: 24
        flow: fitsInRow ? GridLayout.LeftToRight : GridLayout.TopToBottom
        columnSpacing: 12
        rowSpacing: 8

        DSButtonStyle {
            Layout.alignment: Qt.AlignHCenter
            objectName: card.detail.isMinutesPending ? "meeting.minutesPending.retry" : "meeting.failed.retry"
            variant: "primary"
            text: qsTr("Retry")
            enabled: !card.detail.isRunning
            onClicked: card.detail.retryProcessing()
        }
        DSButtonStyle {
            Layout.alignment: Qt.AlignHCenter
            objectName: "meeting.failed.retranscribe"
            visible: card.detail.canRetranscribe
            variant: "secondary"
            text: qsTr("Re-transcribe from audio…")
            enabled: !card.detail.isRunning
            onClicked: card.detail.requestRetranscribe()
        }
        DSButtonStyle {
            Layout.alignment: Qt.AlignHCenter
            visible: card.detail.hasSegments
            variant: "secondary"
            text: qsTr("View raw transcript")
            onClicked: card.detail.viewRawTranscript()
        }
        CopyErrorDetailButton {
            Layout.alignment: Qt.AlignHCenter
            detail: card.detail
        }
    }
}
