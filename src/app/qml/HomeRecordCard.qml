import QtQuick
import Tessaro.DesignSystem
import Tessaro.App
import Tessaro.Recording

// The card that records a meeting with one click: the meeting type, the record orb and what the
// type captures.
DirurerUrur {
    id: root

    required property HomeViewModel viewModel

    padding: 16
    cornerRadius: 18

    Column {
        width: parent.width
        spacing: 16

        Text {
            text: qsTr("Record a meeting")
            font: Theme.fonts.headline
            color: Theme.colors.textPrimary
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        LiquidSegmentedPicker {
            objectName: "home.recordMode"
            // Shown once the card has its width: the picker's glass must never be drawn at no size.
            visible: parent.width > 0
            width: Math.max(implicitWidth, parent.width)
            options: ["videoCall", "inPerson"]
            selection: root.viewModel.recordMode
            labelFor: option => option === "videoCall" ? qsTr("Video call") : qsTr("In person")
            symbolFor: option => option === "videoCall" ? "video" : "person.2"
            segmentIdentifier: option => "home.recordMode." + option
            enabled: !root.viewModel.isRecording
            opacity: enabled ? 1 : 0.5
            Accessible.name: qsTr("Meeting type")
            onActivated: option => root.viewModel.chooseRecordMode(option)
        }

        RecordOrbButtonStyle {
            id: recordButton

            objectName: "home.record"
            width: parent.width
            Accessible.name: root.viewModel.recordButtonText
            Accessible.description: root.viewModel.recordButtonHint
            onClicked: root.viewModel.record()

            contentItem: Item {
                implicitHeight: recordLabel.implicitHeight + 12

                Column {
                    id: recordLabel
                    anchors.centerIn: parent
                    spacing: 4

                    RecordOrb {
                        anchors.horizontalCenter: parent.horizontalCenter
                        phase: root.viewModel.isRecording ? RecordOrbMotion.Recording : RecordOrbMotion.Idle
                        diameter: 96
                        textScale: Theme.textScale
                    }

                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 8

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.viewModel.recordButtonText
                            font: Theme.fonts.subheadlineSemibold
                            color: Theme.colors.textPrimary
                        }
                        ShortcutChip {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: !root.viewModel.isRecording
                            symbol: "Ctrl+R"
                            color: Theme.colors.textSecondary
                        }
                    }
                }
            }
        }

        Column {
            width: parent.width
            spacing: 8

            Text {
                width: parent.width
                text: root.viewModel.recordModeDescription
                font: Theme.fonts.callout
                color: Theme.colors.textSecondary
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                text: qsTr("Remember: depending on your jurisdiction you may need participants' consent to record.")
                font: Theme.fonts.caption
                color: Theme.colors.textSecondary
                wrapMode: Text.Wrap
            }
        }
    }
}
