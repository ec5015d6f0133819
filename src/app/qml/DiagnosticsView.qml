import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.App
import "internal"

// The diagnostics screen: recent processing failures, this computer's facts, export and clearing.
// It sits on the window's aurora, like the other screens of the main window, below a Back control
// to the settings it was opened from.
Item {
    id: root

    required property DiagnosticsViewModel viewModel

    /// The Back control was pressed.
    signal backRequested()

    objectName: "diagnostics.screen"
    implicitWidth: 760
    implicitHeight: 720

    Component.onCompleted: viewModel.reload()

    // A value of the device card, selectable for copying.
    component FactValue: TextEdit {
        required property string label
        readOnly: true
        selectByMouse: true
        color: Theme.colors.textSecondary
        font: Theme.fonts.body
        Accessible.name: label + " " + text
    }

    // A capsule with a leading symbol in the title's colour.
    component SymbolCapsule: CristalCapsuleButtonStyle {
        id: capsule
        required property string systemImage
        font: Theme.fonts.calloutMedium
        leftPadding: 16
        rightPadding: 16
        topPadding: 8
        bottomPadding: 8
        contentItem: Row {
            spacing: 8
            SymbolImage {
                anchors.verticalCenter: parent.verticalCenter
                name: capsule.systemImage
                color: capsule.foreground
                size: capsule.font.pixelSize
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: capsule.text
                font: capsule.font
                color: capsule.foreground
            }
        }
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Controls.ScrollBar.vertical: Controls.ScrollBar { policy: Controls.ScrollBar.AsNeeded }

        ColumnLayout {
            id: content
            x: 24
            y: 24
            width: Math.min(760, scroller.width) - 48
            spacing: 16

            BackButton {
                objectName: "diagnostics.back"
                Layout.leftMargin: -8
                text: qsTr("Settings")
                onClicked: root.backRequested()
            }

            DSDisplayModifier {
                Layout.topMargin: -8
                style: "title"
                text: qsTr("Diagnostics")
            }

            SettingsCard {
                Layout.fillWidth: true
                title: qsTr("Recent errors")

                RowLayout {
                    objectName: "diagnostics.empty"
                    visible: !root.viewModel.hasEvents
                    spacing: 8
                    SymbolImage {
                        name: "checkmark.circle"
                        color: Theme.colors.success
                        size: 18
                    }
                    Text {
                        text: qsTr("No errors logged")
                        color: Theme.colors.textSecondary
                        font: Theme.fonts.body
                    }
                }

                Repeater {
                    model: root.viewModel.events
                    delegate: ErrorEventRow { Layout.fillWidth: true }
                }

                Text {
                    Layout.fillWidth: true
                    text: root.viewModel.footnote
                    color: Theme.colors.textSecondary
                    font: Theme.fonts.caption
                    wrapMode: Text.WordWrap
                }
            }

            SettingsCard {
                Layout.fillWidth: true
                title: qsTr("App and device")

                CristalRowLabeledContentStyle {
                    objectName: "diagnostics.version"
                    label: qsTr("Version")
                    FactValue { label: qsTr("Version"); text: root.viewModel.appVersion }
                }
                CristalRowLabeledContentStyle {
                    label: qsTr("Device")
                    FactValue { label: qsTr("Device"); text: root.viewModel.device }
                }
                CristalRowLabeledContentStyle {
                    label: qsTr("System")
                    FactValue { label: qsTr("System"); text: root.viewModel.system }
                }
            }

            SettingsCard {
                Layout.fillWidth: true

                RowLayout {
                    enabled: root.viewModel.hasEvents
                    spacing: 12
                    SymbolCapsule {
                        objectName: "diagnostics.export"
                        text: qsTr("Export log…")
                        systemImage: "square.and.arrow.down"
                        Accessible.description: qsTr("Saves the error log file")
                        onClicked: exportDialog.open()
                    }
                    SymbolCapsule {
                        objectName: "diagnostics.clear"
                        text: qsTr("Clear log")
                        systemImage: "trash"
                        fill: Qt.rgba(Theme.colors.danger.r, Theme.colors.danger.g, Theme.colors.danger.b, 0.14)
                        foreground: Theme.colors.danger
                        Accessible.description: qsTr("Deletes the logged errors after confirming")
                        onClicked: clearConfirmation.open()
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    visible: root.viewModel.actionError.length > 0
                    spacing: 8
                    SymbolImage {
                        Layout.alignment: Qt.AlignTop
                        name: "exclamationmark.triangle"
                        color: actionErrorText.color
                        size: 16
                    }
                    Text {
                        id: actionErrorText
                        objectName: "diagnostics.actionError"
                        Layout.fillWidth: true
                        text: root.viewModel.actionError
                        color: root.viewModel.actionErrorColor(Theme.dark, Theme.highContrast)
                        font: Theme.fonts.callout
                        wrapMode: Text.WordWrap
                    }
                }

                Text {
                    Layout.fillWidth: true
                    text: qsTr("The log stays on this computer. Export it to send it to us with your feedback.")
                    color: Theme.colors.textSecondary
                    font: Theme.fonts.caption
                    wrapMode: Text.WordWrap
                }
            }
        }
    }

    FileDialog {
        id: exportDialog
        objectName: "diagnostics.exportDialog"
        title: qsTr("Export log")
        fileMode: FileDialog.SaveFile
        selectedFile: root.viewModel.proposedExportUrl
        defaultSuffix: "jsonl"
        nameFilters: [qsTr("JSON lines (*.jsonl)")]
        onAccepted: root.viewModel.exportTo(selectedFile)
        onRejected: root.viewModel.cancelExport()
    }

    DSConfirmationDialog {
        id: clearConfirmation
        objectName: "diagnostics.clearDialog"
        title: qsTr("Clear the error log?")
        message: qsTr("The logged errors are deleted from this computer. Your meetings aren't affected.")
        confirmTitle: qsTr("Clear log")
        destructive: true
        confirmObjectName: "diagnostics.clear.confirm"
        onAccepted: root.viewModel.clearLog()
    }
}
