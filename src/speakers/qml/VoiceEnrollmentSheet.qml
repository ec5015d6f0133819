import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaro.DesignSystem
import Tessaro.Speakers
import "internal"

// "Record your voice": the user reads a passage aloud after a countdown, ten seconds are recorded
// and the voice is saved as their own, so processed meetings label them "You".
Controls.Popup {
    id: sheet

    /// The enrollment under way; the sheet opens with a new one each time.
    property VoiceEnrollmentModel enrollment

    readonly property int phase: enrollment ? enrollment.phase : VoiceEnrollmentModel.Idle

    objectName: "voiceEnrollment.sheet"
    modal: true
    focus: true
    anchors.centerIn: T.Overlay.overlay
    width: 560
    padding: 24
    closePolicy: Controls.Popup.CloseOnEscape
    T.Overlay.modal: Rectangle { color: Qt.alpha("black", 0.28) }

    background: Rectangle {
        radius: 18
        color: Theme.colors.auroraBackground
        clip: true
        CristalAurora {
            anchors.fill: parent
            intensity: 0.75
            drifts: false
            frozen: sheet.phase === VoiceEnrollmentModel.Recording
        }
        // A veil of the surface keeps the secondary texts readable over the brightest blobs.
        Rectangle {
            anchors.fill: parent
            color: Theme.colors.surface
            opacity: 0.55
        }
    }

    contentItem: ColumnLayout {
        spacing: 16
        // Return is the sheet's default action: "Done" once saved, otherwise the record button.
        focus: true
        Keys.onReturnPressed: {
            if (sheet.phase === VoiceEnrollmentModel.Saved)
                sheet.close()
            else if (sheet.enrollment && sheet.enrollment.canRecord)
                sheet.enrollment.record()
        }

        DSDisplayModifier {
            Layout.fillWidth: true
            style: "headline"
            text: qsTr("Record your voice")
            wrapMode: Text.WordWrap
        }
        Text {
            Layout.fillWidth: true
            text: qsTr("Read this text out loud in your normal voice. It takes about 10 seconds.")
            font: Theme.fonts.body
            color: Theme.colors.textSecondary
            wrapMode: Text.WordWrap
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: passage.implicitHeight + 32
            Accessible.role: Accessible.StaticText
            Accessible.name: sheet.enrollment ? sheet.enrollment.passage : ""

            CristalGlassModifier {
                anchors.fill: parent
                cornerRadius: 18
            }
            Text {
                id: passage
                objectName: "voiceEnrollment.passage"
                x: 16
                y: 16
                width: parent.width - 32
                textFormat: Text.StyledText
                text: sheet.enrollment ? "<font color=\"" + Theme.colors.ultramarine + "\">"
                                         + sheet.enrollment.readPassageHtml + "</font>"
                                         + sheet.enrollment.unreadPassageHtml : ""
                font: Theme.fonts.title3Medium
                color: Theme.colors.textPrimary
                wrapMode: Text.WordWrap
            }
        }

        Item {
            objectName: "voiceEnrollment.status"
            visible: sheet.enrollment !== null
            Layout.fillWidth: true
            implicitHeight: Math.max(96, status.implicitHeight)

            StackLayout {
                id: status
                anchors.centerIn: parent
                width: parent.width
                currentIndex: sheet.enrollment && sheet.enrollment.microphoneDenied
                              && sheet.phase === VoiceEnrollmentModel.Idle ? 6 : sheet.phase
                implicitHeight: children[currentIndex] ? children[currentIndex].implicitHeight : 0

                // In the order of the phases: countdown, failed, idle, recording, processing, saved.
                ColumnLayout {
                    objectName: "voiceEnrollment.countdown"
                    spacing: 4
                    Accessible.role: Accessible.StaticText
                    Accessible.name: countdown.text + " " + getReady.text
                    Text {
                        id: countdown
                        Layout.alignment: Qt.AlignHCenter
                        text: sheet.enrollment ? Number(sheet.enrollment.countdown).toLocaleString(Qt.locale(), "f", 0) : ""
                        font: Theme.fonts.serifDisplay
                        color: Theme.colors.ultramarine
                    }
                    Text {
                        id: getReady
                        Layout.alignment: Qt.AlignHCenter
                        text: qsTr("Get ready to read…")
                        font: Theme.fonts.callout
                        color: Theme.colors.textSecondary
                    }
                }
                StatusLabel {
                    objectName: "voiceEnrollment.failed"
                    symbol: "exclamationmark.triangle"
                    text: sheet.enrollment ? sheet.enrollment.failureMessage : ""
                    color: Theme.colors.danger
                }
                Item {
                    implicitHeight: ready.implicitHeight
                    StatusLabel {
                        id: ready
                        objectName: "voiceEnrollment.ready"
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, parent.width)
                        symbol: "mic"
                        text: qsTr("Press Record when you're ready.")
                    }
                }
                ColumnLayout {
                    objectName: "voiceEnrollment.recording"
                    spacing: 8
                    Row {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 64
                        spacing: 4
                        Accessible.role: Accessible.Indicator
                        Accessible.name: qsTr("Microphone level")
                        Repeater {
                            model: sheet.enrollment ? sheet.enrollment.levels : []
                            Rectangle {
                                required property real modelData
                                anchors.verticalCenter: parent.verticalCenter
                                width: 4
                                height: Math.max(4, Math.min(1, modelData * 4) * 64)
                                radius: 2
                                color: Theme.colors.recordRed
                            }
                        }
                    }
                    Controls.ProgressBar {
                        id: progress
                        Layout.fillWidth: true
                        from: 0
                        to: 1
                        value: sheet.enrollment ? sheet.enrollment.elapsedSeconds / 10 : 0
                        Accessible.name: qsTr("Recording")
                        background: Rectangle {
                            implicitHeight: 6
                            radius: 3
                            color: Theme.colors.border
                        }
                        contentItem: Item {
                            Rectangle {
                                width: progress.visualPosition * parent.width
                                height: parent.height
                                radius: 3
                                color: Theme.colors.recordRed
                            }
                        }
                    }
                }
                RowLayout {
                    objectName: "voiceEnrollment.processing"
                    spacing: 8
                    Item { Layout.fillWidth: true }
                    Controls.BusyIndicator {
                        implicitWidth: 20
                        implicitHeight: 20
                        running: visible
                    }
                    Text {
                        text: qsTr("Saving your voice…")
                        font: Theme.fonts.callout
                        color: Theme.colors.textSecondary
                    }
                    Item { Layout.fillWidth: true }
                }
                StatusLabel {
                    objectName: "voiceEnrollment.saved"
                    symbol: "checkmark.circle"
                    text: qsTr("Your voice is saved. Velmora will label you as “You” in your meetings.")
                    font: Theme.fonts.calloutMedium
                    color: Theme.colors.success
                }
                ColumnLayout {
                    objectName: "voiceEnrollment.microphoneOff"
                    spacing: 8
                    StatusLabel {
                        Layout.alignment: Qt.AlignHCenter
                        symbol: "mic"
                        text: qsTr("Microphone access is off")
                        font: Theme.fonts.calloutMedium
                        color: Theme.colors.danger
                    }
                    CristalCapsuleButtonStyle {
                        objectName: "voiceEnrollment.openSettings"
                        Layout.alignment: Qt.AlignHCenter
                        text: qsTr("Open Settings")
                        fill: Qt.alpha(Theme.colors.ultramarine, 0.12)
                        foreground: Theme.colors.ultramarine
                        onClicked: sheet.enrollment.openMicrophoneSettings()
                    }
                }
            }
        }

        StatusLabel {
            Layout.fillWidth: true
            symbol: "lock.fill"
            text: qsTr("Your voiceprint is stored only on this computer. It is never uploaded to any server.")
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Item { Layout.fillWidth: true }
            CristalCapsuleButtonStyle {
                objectName: "voiceEnrollment.done"
                visible: sheet.phase === VoiceEnrollmentModel.Saved
                text: qsTr("Done")
                onClicked: sheet.close()
            }
            CristalCapsuleButtonStyle {
                objectName: "voiceEnrollment.cancel"
                visible: sheet.phase !== VoiceEnrollmentModel.Saved
                text: qsTr("Cancel")
                fill: Qt.alpha(Theme.colors.ultramarine, 0.12)
                foreground: Theme.colors.ultramarine
                onClicked: sheet.close()
            }
            CristalCapsuleButtonStyle {
                objectName: "voiceEnrollment.record"
                visible: sheet.phase !== VoiceEnrollmentModel.Saved
                enabled: sheet.enrollment !== null && sheet.enrollment.canRecord
                text: sheet.phase === VoiceEnrollmentModel.Failed ? qsTr("Try again") : qsTr("Record")
                fill: Theme.colors.recordRed
                foreground: Theme.colors.onRecordRed
                onClicked: sheet.enrollment.record()
            }
        }
    }

}
