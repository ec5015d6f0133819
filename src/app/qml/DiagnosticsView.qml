import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Tessaro.App
import "internal"

// The diagnostics screen: recent processing failures, this computer's facts, export and clearing.
Item {
    id: root

    required property DiagnosticsViewModel viewModel

    objectName: "diagnostics.screen"
    implicitWidth: 760
    implicitHeight: 720

    ShellColors { id: colors }

    Component.onCompleted: viewModel.reload()

    Rectangle { anchors.fill: parent; color: colors.background }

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

            Text {
                text: qsTr("Diagnostics")
                color: colors.textPrimary
                font.family: colors.displayFamily
                font.pixelSize: 30
                font.weight: Font.DemiBold
                Accessible.role: Accessible.Heading
            }

            SettingsCardFrame {
                title: qsTr("Recent errors")

                RowLayout {
                    objectName: "diagnostics.empty"
                    visible: !root.viewModel.hasEvents
                    spacing: 8
                    SymbolGlyph { symbol: "checkmark.circle"; color: colors.textSecondary; font.pixelSize: 15 }
                    Text {
                        text: qsTr("No errors logged")
                        color: colors.textSecondary
                        font.family: colors.bodyFamily
                        font.pixelSize: 14
                    }
                }

                Repeater {
                    model: root.viewModel.events
                    delegate: ErrorEventRow { Layout.fillWidth: true }
                }

                Text {
                    Layout.fillWidth: true
                    text: root.viewModel.footnote
                    color: colors.textSecondary
                    font.family: colors.bodyFamily
                    font.pixelSize: 12
                    wrapMode: Text.WordWrap
                }
            }

            SettingsCardFrame {
                title: qsTr("App and device")

                LabeledValueRow {
                    objectName: "diagnostics.version"
                    label: qsTr("Version")
                    value: root.viewModel.appVersion
                }
                LabeledValueRow { label: qsTr("Device"); value: root.viewModel.device }
                LabeledValueRow { label: qsTr("System"); value: root.viewModel.system }
            }

            SettingsCardFrame {
                RowLayout {
                    enabled: root.viewModel.hasEvents
                    spacing: 12
                    CapsuleButton {
                        objectName: "diagnostics.export"
                        text: qsTr("Export log…")
                        symbol: "square.and.arrow.down"
                        fill: colors.ultramarine
                        foreground: colors.textOnUltramarine
                        Accessible.description: qsTr("Saves the error log file")
                        onClicked: exportDialog.open()
                    }
                    CapsuleButton {
                        objectName: "diagnostics.clear"
                        text: qsTr("Clear log")
                        symbol: "trash"
                        fill: Qt.rgba(colors.danger.r, colors.danger.g, colors.danger.b, 0.12)
                        foreground: colors.danger
                        Accessible.description: qsTr("Deletes the logged errors after confirming")
                        onClicked: clearConfirmation.open()
                    }
                }

                RowLayout {
                    visible: root.viewModel.actionError.length > 0
                    spacing: 8
                    SymbolGlyph { symbol: "exclamationmark.triangle"; color: colors.warningText; font.pixelSize: 14 }
                    Text {
                        Layout.fillWidth: true
                        text: root.viewModel.actionError
                        color: colors.warningText
                        font.family: colors.bodyFamily
                        font.pixelSize: 13
                        wrapMode: Text.WordWrap
                    }
                }

                Text {
                    Layout.fillWidth: true
                    text: qsTr("The log stays on this computer. Export it to send it to us with your feedback.")
                    color: colors.textSecondary
                    font.family: colors.bodyFamily
                    font.pixelSize: 12
                    wrapMode: Text.WordWrap
                }
            }
        }
    }

    FileDialog {
        id: exportDialog
        title: qsTr("Export log")
        fileMode: FileDialog.SaveFile
        selectedFile: root.viewModel.proposedExportUrl
        defaultSuffix: "jsonl"
        nameFilters: [qsTr("JSON lines (*.jsonl)")]
        onAccepted: root.viewModel.exportTo(selectedFile)
        onRejected: root.viewModel.cancelExport()
    }

    ConfirmationDialog {
        id: clearConfirmation
        title: qsTr("Clear the error log?")
        message: qsTr("The logged errors are deleted from this computer. Your meetings aren't affected.")
        confirmText: qsTr("Clear log")
        confirmObjectName: "diagnostics.clear.confirm"
        onConfirmed: root.viewModel.clearLog()
    }
}
