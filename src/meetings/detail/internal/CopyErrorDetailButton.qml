import QtQuick
import Tessaro.DesignSystem
import Tessaro.Meetings

// Puts the meeting's plain-text error report on the clipboard, and says so until the stored error
// detail changes.
DSButtonStyle {
    required property MeetingDetailViewModel detail

    objectName: detail.isMinutesPending ? "meeting.minutesPending.copyErrorDetail" : "meeting.failed.copyErrorDetail"
    variant: "secondary"
    text: detail.copiedErrorDetail ? qsTr("Error detail copied") : qsTr("Copy error detail")
    onClicked: detail.copyErrorDetail()
}
