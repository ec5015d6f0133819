import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.Meetings

// The banner above the section of a failed meeting that kept what was generated: "Minutes pending"
// when only the minutes are missing, "Processing failed" on the key points. It says what went wrong,
// shows the stages of the failed run and offers Retry and the error report.
BannerFrame {
    id: banner

    required property MeetingDetailViewModel detail
    /// True for the minutes-incomplete banner, false for the failed-with-minutes one.
    required property bool minutesIncomplete

    objectName: minutesIncomplete ? "meeting.minutesIncomplete" : "meeting.failedWithMinutes"
    Accessible.role: Accessible.Grouping
    Accessible.name: title.text

    SymbolImage {
        Layout.alignment: Qt.AlignTop
        name: banner.minutesIncomplete ? "doc.text" : "exclamationmark.triangle"
        color: Theme.colors.warning
        size: Theme.fonts.headline.pixelSize
        Accessible.ignored: true
    }
    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: 4

        Text {
            id: title
            Layout.fillWidth: true
            text: banner.minutesIncomplete ? qsTr("Minutes pending") : qsTr("Processing failed")
            font: Theme.fonts.headline
            color: Theme.colors.textPrimary
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
        }
        Text {
            Layout.fillWidth: true
            text: banner.minutesIncomplete ? banner.detail.aiPendingReason : banner.detail.failureMessage
            font: Theme.fonts.body
            color: Theme.colors.textPrimary
            wrapMode: Text.Wrap
        }
        Text {
            Layout.fillWidth: true
            text: qsTr("What was generated is shown below.")
            font: Theme.fonts.caption
            color: Theme.colors.textSecondary
            wrapMode: Text.Wrap
        }
        RunStages {
            Layout.fillWidth: true
            Layout.topMargin: 8
            detail: banner.detail
        }
    }
    DSButtonStyle {
        Layout.alignment: Qt.AlignTop
        objectName: banner.minutesIncomplete ? "meeting.minutesPending.retry" : "meeting.failed.retry"
        variant: "primary"
        text: qsTr("Retry")
        enabled: !banner.detail.isRunning
        onClicked: banner.detail.retryProcessing()
    }
    CopyErrorDetailButton {
        Layout.alignment: Qt.AlignTop
        detail: banner.detail
    }
}
