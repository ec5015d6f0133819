import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaro.DesignSystem
import Tessaro.Recording
import "internal"

// The launcher of a recording: the kind of meeting, the microphone, what the computer needs to
// record, the Start button with the consent sheet it may ask first, and the import of an audio or
// video file.
MacCristalBackground {
    id: root

    /// The record screen's view model.
    required property RecordScreenModel model
    /// Whether the on-device AI can write the minutes of the next recording.
    required property OnDeviceAIReadiness intelligence


    objectName: "record"
    Component.onCompleted: model.setLauncherVisible(visible)
    Component.onDestruction: model.setLauncherVisible(false)
    onVisibleChanged: {
        model.setLauncherVisible(visible)
        if (visible)
            intelligence.refresh()
    }

    Shortcut {
        sequence: "Ctrl+R"
        enabled: root.model.canStart
        onActivated: root.model.beginRecording()
    }

    // The consent sheet, while the consent step asks before a start. Closing it any other way
    // than its buttons cancels the start.
    Controls.Popup {
        id: consentPopup
        objectName: "record.consentPopup"
        parent: T.Overlay.overlay
        anchors.centerIn: parent
        modal: true
        padding: 0
        closePolicy: Controls.Popup.CloseOnEscape
        onClosed: root.model.cancelConsent()
        background: Item {}
        T.Overlay.modal: Rectangle { color: Qt.alpha("black", Theme.dark ? 0.45 : 0.28) }

        contentItem: Loader {
            active: root.model.consentSheet !== null
            sourceComponent: RecordingConsentSheet {
                model: root.model.consentSheet
                confirmTitle: qsTr("Start recording")
                onConfirmed: root.model.confirmConsent()
                onSkipped: root.model.skipConsent()
                onCancelled: root.model.cancelConsent()
            }
        }
    }

    Connections {
        target: root.model
        function onConsentSheetChanged() {
            if (root.model.consentSheet)
                consentPopup.open()
            else
                consentPopup.close()
        }
    }

    FileDialog {
        id: importDialog
        objectName: "record.importDialog"
        title: qsTr("Import audio file")
        nameFilters: root.model.importNameFilters
        currentFolder: root.model.importFolder
        fileMode: FileDialog.OpenFile
        onAccepted: root.model.importFile(selectedFile)
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: page.implicitHeight + 48
        clip: true
        Controls.ScrollBar.vertical: Controls.ScrollBar { policy: Controls.ScrollBar.AsNeeded }

        ColumnLayout {
            id: page
            x: Math.max(24, (scroller.width - width) / 2)
            y: 24
            width: Math.min(scroller.width - 48, 1080)
            spacing: 24

            DSDisplayModifier {
                text: qsTr("Record")
                style: "title"
            }

            // Two columns from 780 pixels on, one below the other under that.
            Item {
                id: columns
                readonly property bool wide: scroller.width >= 780
                Layout.fillWidth: true
                implicitHeight: wide ? Math.max(leftColumn.implicitHeight, rightColumn.implicitHeight)
                                     : leftColumn.implicitHeight + 24 + rightColumn.implicitHeight

                ColumnLayout {
                    id: leftColumn
                    width: columns.wide ? (columns.width - 16) / 2 : columns.width
                    spacing: 12

                    CristalSectionLabel { title: qsTr("What kind of meeting?") }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12
                        ModeCard {
                            objectName: "record.mode.videoCall"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            title: qsTr("Video call")
                            symbol: "video.fill"
                            description: qsTr("Captures your microphone and the meeting audio (Meet, Teams, Zoom) in separate tracks.")
                            selected: root.model.mode === RecordScreenModel.VideoCall
                            onClicked: root.model.chooseMode(RecordScreenModel.VideoCall)
                        }
                        ModeCard {
                            objectName: "record.mode.inPerson"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            title: qsTr("In person")
                            symbol: "person.2.fill"
                            description: qsTr("Records the room using only your microphone. Ideal for face-to-face meetings.")
                            selected: root.model.mode === RecordScreenModel.InPerson
                            onClicked: root.model.chooseMode(RecordScreenModel.InPerson)
                        }
                    }
                    InterviewModeCard {
                        objectName: "record.interviewModeCard"
                        Layout.fillWidth: true
                        isOn: root.model.interviewMode
                        onToggled: on => root.model.setInterviewMode(on)
                    }
                    DirurerUrur {
                        Layout.fillWidth: true
                        MicrophoneSection {
                            width: parent.width
                            model: root.model
                        }
                    }
                }

                ColumnLayout {
                    id: rightColumn
                    x: columns.wide ? leftColumn.width + 16 : 0
                    y: columns.wide ? 0 : leftColumn.implicitHeight + 24
                    width: leftColumn.width
                    spacing: 12

                    CristalSectionLabel { title: qsTr("Ready to record") }
                    DirurerUrur {
                        Layout.fillWidth: true
                        ColumnLayout {
                            width: parent.width
                            spacing: 12
                            ReadinessPanel {
                                Layout.fillWidth: true
                                readiness: root.model.readiness
                            }
                            Rectangle {
                                Layout.fillWidth: true
                                implicitHeight: 1
                                color: Theme.colors.border
                            }
                            OnDeviceAIRow {
                                Layout.fillWidth: true
                                readiness: root.intelligence
                            }
                        }
                    }

                    CristalButtonStyle {
                        id: startButton
                        objectName: "record.start"
                        Layout.topMargin: 4
                        kind: "record"
                        prominent: true
                        enabled: root.model.canStart
                        text: qsTr("Start recording")
                        Accessible.name: text
                        onClicked: root.model.beginRecording()
                        contentItem: RowLayout {
                            spacing: 8
                            Item { Layout.fillWidth: true }
                            SymbolImage {
                                name: "record.circle.fill"
                                size: 18
                                color: startButton.foreground
                            }
                            Text {
                                text: startButton.text
                                font: startButton.font
                                color: startButton.foreground
                            }
                            CristalKeyCap {
                                keys: "Ctrl+R"
                                onTint: true
                                color: startButton.foreground
                            }
                            Item { Layout.fillWidth: true }
                        }
                    }

                    CristalButtonStyle {
                        id: importButton
                        objectName: "record.importAudio"
                        Layout.fillWidth: true
                        kind: "glass"
                        enabled: root.model.canImport
                        text: root.model.isImporting ? qsTr("Importing audio…") : qsTr("Import audio file…")
                        Accessible.name: text
                        Accessible.description: qsTr("Transcribe a voice memo, a WhatsApp audio or the audio of a video.")
                        // The pointer stays over the button while the file dialog is up: the
                        // tip must not be drawn over the dialog.
                        Controls.ToolTip.visible: hovered && !importDialog.visible
                        Controls.ToolTip.text: Accessible.description
                        onClicked: importDialog.open()
                        contentItem: RowLayout {
                            spacing: 8
                            Item { Layout.fillWidth: true }
                            Controls.BusyIndicator {
                                visible: root.model.isImporting
                                running: visible
                                Layout.preferredWidth: 18
                                Layout.preferredHeight: 18
                            }
                            SymbolImage {
                                visible: !root.model.isImporting
                                name: "square.and.arrow.down"
                                size: 16
                                color: importButton.foreground
                            }
                            Text {
                                text: importButton.text
                                font: importButton.font
                                color: importButton.foreground
                            }
                            Item { Layout.fillWidth: true }
                        }
                    }

                    ErrorNote {
                        objectName: "record.startError"
                        Layout.fillWidth: true
                        visible: root.model.startError !== ""
                        title: qsTr("Could not start the recording")
                        message: root.model.startError
                        onDismissed: root.model.dismissStartError()
                    }
                    ErrorNote {
                        objectName: "record.importError"
                        Layout.fillWidth: true
                        visible: root.model.importError !== ""
                        title: qsTr("Could not import the audio")
                        message: root.model.importError
                        onDismissed: root.model.dismissImportError()
                    }

                    Text {
                        Layout.fillWidth: true
                        visible: !root.model.ready
                        text: qsTr("The requirements above are needed to start recording.")
                        font: Theme.fonts.caption
                        color: Theme.colors.textSecondary
                        wrapMode: Text.WordWrap
                    }
                    Text {
                        Layout.fillWidth: true
                        text: qsTr("Remember: depending on your jurisdiction you may need participants' consent to record.")
                        font: Theme.fonts.caption
                        color: Theme.colors.textSecondary
                        wrapMode: Text.WordWrap
                    }
                }
            }
        }
    }
}
