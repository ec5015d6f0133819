import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.Meetings

// An interview's pane: who the interviewer is, the summary and highlighted quotes written on
// this computer, and the questions with their answers, each time a play button when the
// recording is here.
Controls.ScrollView {
    id: pane

    required property InterviewPaneModel model

    objectName: "meeting.interview"
    clip: true
    contentWidth: availableWidth
    contentHeight: column.implicitHeight + 48
    Controls.ScrollBar.vertical.policy: Controls.ScrollBar.AlwaysOn

    // A time in the recording: a play button when it can be played, else plain text.
    component TimeControl: Item {
        id: time
        required property double seconds
        required property string timeText
        implicitWidth: pane.model.canPlay ? playButton.implicitWidth : plain.implicitWidth
        implicitHeight: pane.model.canPlay ? playButton.implicitHeight : plain.implicitHeight

        Text {
            id: plain
            visible: !pane.model.canPlay
            text: time.timeText
            font: Theme.fonts.captionMonospacedDigits
            color: Theme.colors.textSecondary
        }
        Controls.AbstractButton {
            id: playButton
            objectName: "meeting.interview.play"
            visible: pane.model.canPlay
            implicitWidth: playRow.implicitWidth
            implicitHeight: playRow.implicitHeight
            Accessible.name: qsTr("Play from %1").arg(time.timeText)
            Controls.ToolTip.text: qsTr("Play from this moment")
            Controls.ToolTip.visible: hovered
            Controls.ToolTip.delay: 600
            onClicked: pane.model.play(time.seconds)
            contentItem: Row {
                id: playRow
                spacing: 4
                SymbolImage {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "play.fill"
                    size: 10
                    color: Theme.colors.accent
                }
                Text {
                    text: time.timeText
                    font: Theme.fonts.captionMonospacedDigits
                    color: Theme.colors.accent
                }
            }
        }
    }

    ColumnLayout {
        id: column
        width: pane.availableWidth - 48
        x: 24
        y: 24
        spacing: 16

        // Roles
        DirurerUrur {
            Layout.fillWidth: true
            ColumnLayout {
                width: parent.width
                spacing: 8
                RowLayout {
                    spacing: 8
                    SymbolImage {
                        name: "person.2.wave.2"
                        size: 18
                        color: Theme.colors.ultramarine
                        Accessible.ignored: true
                    }
                    Text {
                        text: qsTr("Interviewer")
                        font: Theme.fonts.callout
                        color: Theme.colors.textPrimary
                    }
                    DSComboBox {
                        objectName: "meeting.interview.interviewer"
                        implicitWidth: 200
                        model: pane.model.interviewerOptions
                        textRole: "label"
                        currentIndex: pane.model.interviewerIndex
                        Accessible.name: qsTr("Interviewer")
                        onActivated: index => pane.model.chooseInterviewer(index)
                    }
                    Item { Layout.fillWidth: true }
                }
                Text {
                    objectName: "meeting.interview.rolesCaption"
                    Layout.fillWidth: true
                    text: pane.model.rolesCaption
                    wrapMode: Text.Wrap
                    font: Theme.fonts.caption
                    color: Theme.colors.textSecondary
                }
            }
        }

        // Summary and highlighted quotes
        DirurerUrur {
            Layout.fillWidth: true
            ColumnLayout {
                width: parent.width
                spacing: 12
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    Text {
                        Layout.fillWidth: true
                        text: qsTr("Summary and highlighted quotes")
                        wrapMode: Text.Wrap
                        font: Theme.fonts.headline
                        color: Theme.colors.textPrimary
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Controls.BusyIndicator {
                        objectName: "meeting.interview.progress"
                        visible: pane.model.generating
                        running: visible
                        implicitWidth: 18
                        implicitHeight: 18
                    }
                    Text {
                        visible: pane.model.generating
                        text: qsTr("Generating…")
                        font: Theme.fonts.caption
                        color: Theme.colors.textSecondary
                    }
                    CristalButtonStyle {
                        objectName: "meeting.interview.generate"
                        visible: !pane.model.generating
                        kind: "glass"
                        text: pane.model.generateTitle
                        enabled: pane.model.canGenerate
                        Controls.ToolTip.text: qsTr("Write the summary and pick quotes with the on-device model on this computer")
                        Controls.ToolTip.visible: hovered
                        Controls.ToolTip.delay: 600
                        onClicked: pane.model.generate()
                    }
                }
                Text {
                    objectName: "meeting.interview.message"
                    Layout.fillWidth: true
                    visible: pane.model.message !== ""
                    text: pane.model.message
                    wrapMode: Text.Wrap
                    font: Theme.fonts.caption
                    color: Theme.colors.warning
                }
                Text {
                    objectName: "meeting.interview.onDeviceNote"
                    Layout.fillWidth: true
                    visible: pane.model.showsOnDeviceNote
                    text: qsTr("Generated on this computer with the on-device model. Nothing leaves your computer.")
                    wrapMode: Text.Wrap
                    font: Theme.fonts.caption
                    color: Theme.colors.textSecondary
                }
                RowLayout {
                    objectName: "meeting.interview.stale"
                    Layout.fillWidth: true
                    visible: pane.model.hasDocument && pane.model.isStale
                    spacing: 6
                    SymbolImage {
                        name: "arrow.clockwise"
                        size: 12
                        color: Theme.colors.textSecondary
                        Accessible.ignored: true
                    }
                    Text {
                        Layout.fillWidth: true
                        text: qsTr("The questions and answers changed since this was generated. Regenerate to update it.")
                        wrapMode: Text.Wrap
                        font: Theme.fonts.caption
                        color: Theme.colors.textSecondary
                    }
                }
                TextEdit {
                    objectName: "meeting.interview.summary"
                    Layout.fillWidth: true
                    visible: pane.model.hasDocument && pane.model.summaryText !== ""
                    text: pane.model.summaryText
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    font: Theme.fonts.body
                    color: Theme.colors.textPrimary
                    selectionColor: Theme.colors.selected
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    visible: pane.model.hasDocument
                    spacing: 8
                    Repeater {
                        model: pane.model.quotes
                        delegate: RowLayout {
                            id: quoteRow
                            required property string text
                            required property bool hasStart
                            required property double start
                            required property string timeText
                            objectName: "meeting.interview.quote"
                            Layout.fillWidth: true
                            spacing: 8
                            SymbolImage {
                                Layout.alignment: Qt.AlignTop
                                name: "quote.opening"
                                size: 14
                                color: Theme.colors.ultramarine
                                Accessible.ignored: true
                            }
                            TextEdit {
                                Layout.fillWidth: true
                                text: quoteRow.text
                                readOnly: true
                                selectByMouse: true
                                wrapMode: TextEdit.Wrap
                                font.family: Theme.fonts.callout.family
                                font.pixelSize: Theme.fonts.callout.pixelSize
                                font.italic: true
                                color: Theme.colors.textPrimary
                                selectionColor: Theme.colors.selected
                            }
                            TimeControl {
                                Layout.alignment: Qt.AlignTop
                                visible: quoteRow.hasStart
                                seconds: quoteRow.start
                                timeText: quoteRow.timeText
                            }
                        }
                    }
                }
            }
        }

        // Questions and answers
        DSEmptyState {
            objectName: "meeting.interview.empty"
            Layout.fillWidth: true
            Layout.preferredHeight: 220
            visible: !pane.model.hasExchanges
            systemImage: "questionmark.bubble"
            title: qsTr("No questions yet")
            message: qsTr("The Q&A appears here once the interview is transcribed.")
        }
        DirurerUrur {
            Layout.fillWidth: true
            visible: pane.model.hasExchanges
            ColumnLayout {
                width: parent.width
                spacing: 12
                Text {
                    Layout.fillWidth: true
                    text: qsTr("Questions and answers")
                    font: Theme.fonts.headline
                    color: Theme.colors.textPrimary
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Repeater {
                    model: pane.model.exchanges
                    delegate: ColumnLayout {
                        id: exchangeRow
                        required property string heading
                        required property bool hasQuestion
                        required property string answer
                        required property bool hasAnswer
                        required property bool hasTime
                        required property double time
                        required property string timeText
                        objectName: "meeting.interview.exchange"
                        Layout.fillWidth: true
                        spacing: 8
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 8
                            TextEdit {
                                Layout.fillWidth: true
                                text: exchangeRow.heading
                                readOnly: true
                                selectByMouse: true
                                wrapMode: TextEdit.Wrap
                                font.family: Theme.fonts.callout.family
                                font.pixelSize: Theme.fonts.callout.pixelSize
                                font.weight: Font.DemiBold
                                color: exchangeRow.hasQuestion ? Theme.colors.textPrimary : Theme.colors.textSecondary
                                selectionColor: Theme.colors.selected
                            }
                            TimeControl {
                                Layout.alignment: Qt.AlignTop
                                visible: exchangeRow.hasTime
                                seconds: exchangeRow.time
                                timeText: exchangeRow.timeText
                            }
                        }
                        TextEdit {
                            Layout.fillWidth: true
                            visible: exchangeRow.hasAnswer
                            text: exchangeRow.answer
                            readOnly: true
                            selectByMouse: true
                            wrapMode: TextEdit.Wrap
                            font: Theme.fonts.body
                            color: Theme.colors.textPrimary
                            selectionColor: Theme.colors.selected
                        }
                        Text {
                            visible: !exchangeRow.hasAnswer
                            text: qsTr("No answer")
                            font: Theme.fonts.callout
                            color: Theme.colors.textSecondary
                        }
                    }
                }
            }
        }
    }
}
