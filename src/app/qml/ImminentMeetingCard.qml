import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.App

// The red card of a calendar meeting about to start, with the button that records it.
DirurerUrur {
    id: root

    required property ImminentMeetingViewModel viewModel

    objectName: "home.imminent"
    visible: viewModel.visible
    padding: 16
    cornerRadius: 18
    tint: Theme.colors.recordRed
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Meeting starting soon")

    GridLayout {
        // Side by side when information and button fit the width, else the button goes below.
        readonly property bool sideBySide: info.implicitWidth + recordButton.implicitWidth + columnSpacing <= width

        width: parent.width
        columns: sideBySide ? 2 : 1
        columnSpacing: 12
        rowSpacing: 12

        ColumnLayout {
            id: info
            Layout.fillWidth: true
            spacing: 4

            CristalEyebrow {
                title: qsTr("Meeting starting soon")
                color: Theme.colors.recordText
            }
            Text {
                Layout.fillWidth: true
                text: root.viewModel.title
                font.family: Theme.fonts.title3.family
                font.pixelSize: Theme.fonts.title3.pixelSize
                font.weight: Font.Bold
                color: Theme.colors.textPrimary
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Text {
                text: root.viewModel.startText
                font: Theme.fonts.captionMonospacedDigits
                color: Theme.colors.textSecondary
            }
        }

        CristalCapsuleButtonStyle {
            id: recordButton
            Layout.alignment: parent.sideBySide ? Qt.AlignRight | Qt.AlignVCenter : Qt.AlignLeft
            objectName: "home.imminent.record"
            text: qsTr("Record this meeting")
            fill: Theme.colors.recordRed
            foreground: Theme.colors.onRecordRed
            enabled: root.viewModel.canRecord
            onClicked: root.viewModel.record()

            contentItem: Row {
                spacing: 6
                SymbolImage {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "record.circle"
                    size: recordButton.font.pixelSize
                    color: recordButton.foreground
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: recordButton.text
                    font: recordButton.font
                    color: recordButton.foreground
                }
            }
        }
    }
}
