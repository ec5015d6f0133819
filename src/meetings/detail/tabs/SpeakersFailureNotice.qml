import QtQuick
import Tessaro.DesignSystem
import Tessaro.Meetings

// At the top of the transcript when telling the speakers apart failed: the reason, Retry (which
// identifies the speakers again) and a copy of the error detail for support.
Item {
    id: notice

    required property SpeakersFailureNoticeModel model

    visible: model.isVisible
    width: parent ? parent.width : implicitWidth
    implicitHeight: visible ? column.implicitHeight + 24 : 0
    objectName: "meeting.speakersFailed"

    CristalGlassModifier {
        anchors.fill: parent
        cornerRadius: 14
    }
    Column {
        id: column
        x: 12
        y: 12
        width: notice.width - 24
        spacing: 8

        Row {
            spacing: 6
            SymbolImage {
                anchors.verticalCenter: parent.verticalCenter
                name: "person.2.slash"
                color: Theme.colors.textPrimary
                size: Theme.fonts.calloutMedium.pixelSize
            }
            Text {
                text: qsTr("Speakers not identified")
                font: Theme.fonts.calloutMedium
                color: Theme.colors.textPrimary
            }
        }
        Text {
            objectName: "meeting.speakersFailed.reason"
            width: parent.width
            text: notice.model.reason
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.fonts.callout
            color: Theme.colors.textSecondary
        }
        Row {
            spacing: 8
            DSButtonStyle {
                objectName: "meeting.speakersFailed.retry"
                visible: notice.model.canRetry
                variant: "primary"
                text: qsTr("Retry")
                onClicked: notice.model.retry()
            }
            DSButtonStyle {
                objectName: "meeting.speakersFailed.copyErrorDetail"
                variant: "secondary"
                text: notice.model.copied ? qsTr("Error detail copied") : qsTr("Copy error detail")
                onClicked: notice.model.copyErrorDetail()
            }
        }
    }

    // Qt 6.4 has no announcement call: an alert shown afresh is read by screen readers.
    Item {
        id: announcement
        width: 1
        height: 1
        visible: false
        Accessible.role: Accessible.AlertMessage
        Connections {
            target: notice.model
            function onAnnouncement(text) {
                announcement.Accessible.name = text
                announcement.visible = false
                announcement.visible = true
            }
        }
    }
}
