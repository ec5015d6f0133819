import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Controls
import Tessaro.DesignSystem
import Tessaro.Recording
import "internal"

// The screen of a running recording: status and clock, the level of each recorded source, the
// timeline with its marked moments, the marker controls, and pause, resume, stop and discard.
// While live speaker tracking asks who is speaking, its card floats at the top right. Every action
// is one call on the session or its screen model.
Item {
    id: root

    /// The screen model of the session shown.
    required property LiveRecordingScreenModel screen
    readonly property RecordingViewModel session: screen.session
    /// The session ended on its own (a lost sound server, a full disk) or could not store its
    /// recording: the screen stays with the reason until the user dismisses it.
    readonly property bool ended: session.interruptionMessage.length > 0 || session.failureMessage.length > 0

    /// The user read why the session ended.
    signal dismissed()

    MacCristalBackground {
        anchors.fill: parent
        frozen: true
    }

    SpokenAnnouncement { screen: root.screen }

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.margins: 24
        contentWidth: width
        contentHeight: column.implicitHeight + 16
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Controls.ScrollBar.vertical: Controls.ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(scroller.width, 640)
            x: (scroller.width - width) / 2
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                Layout.bottomMargin: 4
                spacing: 12

                Row {
                    visible: root.screen.starting
                    spacing: 8
                    Controls.BusyIndicator {
                        anchors.verticalCenter: parent.verticalCenter
                        implicitWidth: 20
                        implicitHeight: 20
                        running: parent.visible
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Preparing…")
                        font: Theme.fonts.subheadlineSemibold
                        color: Theme.colors.textSecondary
                    }
                }

                Item {
                    objectName: "record.status"
                    visible: !root.screen.starting
                    implicitWidth: pill.implicitWidth + 24
                    implicitHeight: pill.implicitHeight + 12
                    Accessible.ignored: true

                    CristalGlassModifier {
                        anchors.fill: parent
                        capsule: true
                    }
                    Row {
                        id: pill
                        anchors.centerIn: parent
                        spacing: 6
                        readonly property color tint: root.ended ? Theme.colors.textSecondary
                                                      : root.screen.paused ? Theme.colors.warning : Theme.colors.recordText

                        SymbolImage {
                            anchors.verticalCenter: parent.verticalCenter
                            name: root.screen.paused && !root.ended ? "pause.circle.fill" : "circle.fill"
                            color: pill.tint
                            size: root.screen.paused && !root.ended ? 13 : 9
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.ended ? qsTr("Stopped") : root.screen.paused ? qsTr("Paused") : qsTr("Recording")
                            font: Theme.fonts.subheadlineSemibold
                            color: pill.tint
                        }
                    }
                }

                Tag {
                    objectName: "recording.interviewMode"
                    visible: root.screen.interview
                    text: qsTr("Interview mode")
                    systemImage: "person.2.wave.2"
                    color: Theme.colors.accentText
                }

                Item { Layout.fillWidth: true; Layout.minimumWidth: 12 }

                Text {
                    objectName: "record.timer"
                    visible: !root.screen.starting
                    text: root.screen.timerText
                    font.family: Theme.fonts.titleMonospacedDigits.family
                    font.pixelSize: 44
                    font.weight: Font.Black
                    font.letterSpacing: -1.32
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 26
                    color: root.screen.paused ? Theme.colors.textSecondary : Theme.colors.textPrimary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: root.screen.paused ? qsTr("Recording paused") : qsTr("Recording")
                    Accessible.description: text
                }
            }

            ErrorNote {
                objectName: "record.endedNote"
                Layout.fillWidth: true
                visible: root.ended
                title: root.session.failureMessage.length > 0 ? qsTr("The recording could not be finished")
                                                              : qsTr("Recording stopped")
                message: root.session.failureMessage.length > 0 ? root.session.failureMessage
                                                                : root.session.interruptionMessage
                onDismissed: root.dismissed()
            }

            // A change of the session that could not be saved (a pause, a marker) was taken back.
            Text {
                objectName: "record.saveError"
                Layout.fillWidth: true
                visible: root.session.saveErrorMessage.length > 0
                text: root.session.saveErrorMessage
                wrapMode: Text.WordWrap
                font: Theme.fonts.subheadlineSemibold
                color: Theme.colors.danger
            }

            LevelCard {
                objectName: "record.micCard"
                Layout.fillWidth: true
                symbol: "mic.fill"
                title: qsTr("You")
                waveTitle: qsTr("Your microphone level")
                levels: root.screen.micLevels
                waveState: root.screen.waveState
                failureMessage: root.session.failureMessage
                active: root.screen.micActive

                RowLayout {
                    width: parent.width
                    spacing: 8
                    Accessible.role: Accessible.Slider
                    Accessible.name: qsTr("Microphone gain")

                    SymbolImage {
                        name: "dial.medium"
                        color: Theme.colors.textSecondary
                        size: Theme.fonts.caption.pixelSize
                    }
                    DSSlider {
                        objectName: "record.gain"
                        Layout.fillWidth: true
                        // The screen model keeps the gain within the same range and steps.
                        from: 0.25
                        to: 2.0
                        stepSize: 0.05
                        value: root.screen.micGain
                        onMoved: root.screen.setMicGain(value)
                    }
                    Text {
                        Layout.preferredWidth: 44
                        horizontalAlignment: Text.AlignRight
                        text: root.screen.micGainText
                        font: Theme.fonts.captionMonospacedDigits
                        color: Theme.colors.textSecondary
                    }
                }
            }

            LevelCard {
                objectName: "record.othersCard"
                visible: root.session.recordsSystemAudio
                Layout.fillWidth: true
                symbol: "speaker.wave.2.fill"
                title: qsTr("Others")
                waveTitle: qsTr("Others' audio level")
                levels: root.screen.systemLevels
                waveState: root.screen.waveState
                failureMessage: root.session.failureMessage
                active: root.screen.systemActive
            }

            LiveTimeline {
                Layout.fillWidth: true
                screen: root.screen
            }

            MarkerBar {
                id: markerBar
                Layout.fillWidth: true
                Layout.topMargin: 4
                screen: root.screen
                onNoteRequested: offset => noteDialog.ask(offset)
            }

            // An ended session has nothing left to pause, stop or discard.
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 8
                spacing: 12
                visible: !root.ended

                CristalButtonStyle {
                    objectName: "record.discard"
                    kind: "glass"
                    text: qsTr("Discard")
                    onClicked: discardDialog.open()
                }
                Item { Layout.fillWidth: true }
                SymbolButton {
                    objectName: root.screen.paused ? "record.resume" : "record.pause"
                    symbol: root.screen.paused ? "play.fill" : "pause.fill"
                    text: root.screen.paused ? qsTr("Resume") : qsTr("Pause")
                    enabled: root.screen.paused || root.screen.canPause
                    onClicked: root.screen.paused ? root.session.resume() : root.session.pause()
                }
                SymbolButton {
                    objectName: "record.stop"
                    kind: "record"
                    symbol: "stop.fill"
                    keys: "Ctrl+."
                    text: qsTr("Stop")
                    enabled: root.screen.canStop
                    onClicked: stopDialog.open()
                }
            }
        }
    }

    RecordingPromptOverlay {
        anchors.top: parent.top
        anchors.right: parent.right
        model: root.screen.prompt
    }

    Shortcut {
        sequence: "Ctrl+."
        enabled: root.screen.canStop
        onActivated: stopDialog.open()
    }

    NoteDialog {
        id: noteDialog
        onSaved: (note, offset) => root.screen.addNote(note, offset)
    }

    DSConfirmationDialog {
        id: stopDialog
        objectName: "record.stopDialog"
        title: qsTr("Stop recording?")
        message: qsTr("The recording will be saved and processing will start.")
        confirmTitle: qsTr("Stop and process")
        cancelTitle: qsTr("Keep recording")
        confirmObjectName: "record.stop.confirm"
        onAccepted: root.session.stop()
    }

    DSConfirmationDialog {
        id: discardDialog
        objectName: "record.discardDialog"
        title: qsTr("Discard this recording?")
        message: qsTr("The audio recorded so far will be permanently deleted.")
        confirmTitle: qsTr("Discard")
        cancelTitle: qsTr("Keep recording")
        destructive: true
        confirmObjectName: "record.discard.confirm"
        onAccepted: root.session.discard()
    }
}
