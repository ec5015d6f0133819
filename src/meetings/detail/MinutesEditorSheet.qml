import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.Meetings

// "Edit minutes": the title, the participants, the topics with their points, the decisions and the
// notes of a meeting's minutes as plain text. Only Save writes them; Cancel, Escape or a click
// outside leave the minutes as they were.
Item {
    id: sheet

    /// The drafts and their Save and Cancel.
    required property MinutesEditorSheetModel model

    objectName: "meeting.minutesEditor"
    implicitWidth: 600
    implicitHeight: 680

    CristalAurora {
        anchors.fill: parent
        frozen: false
        drifts: false
        intensity: 0.45
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        DSDisplayModifier {
            Layout.fillWidth: true
            Layout.margins: 24
            style: "headline"
            text: qsTr("Edit minutes")
            color: Theme.colors.textPrimary
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.Heading
        }

        Controls.ScrollView {
            id: scroll
            objectName: "meeting.minutesEditor.form"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth

            ColumnLayout {
                id: form
                x: 24
                width: scroll.availableWidth - 48
                spacing: 16

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    Text {
                        text: qsTr("Title")
                        font: Theme.fonts.headline
                        color: Theme.colors.textPrimary
                    }
                    TextInputField {
                        id: titleField
                        objectName: "meeting.minutesEditor.title"
                        Layout.fillWidth: true
                        placeholderText: qsTr("Title")
                        text: sheet.model.titleDraft
                        focus: true
                        Accessible.name: qsTr("Title")
                        onTextEdited: sheet.model.titleDraft = text
                        onAccepted: sheet.model.save()
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    Text {
                        text: qsTr("Participants (comma separated)")
                        font: Theme.fonts.headline
                        color: Theme.colors.textPrimary
                    }
                    TextInputField {
                        objectName: "meeting.minutesEditor.participants"
                        Layout.fillWidth: true
                        placeholderText: qsTr("Participants (comma separated)")
                        text: sheet.model.participantsDraft
                        Accessible.name: qsTr("Participants (comma separated)")
                        onTextEdited: sheet.model.participantsDraft = text
                        onAccepted: sheet.model.save()
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    Text {
                        text: qsTr("Topics")
                        font: Theme.fonts.headline
                        color: Theme.colors.textPrimary
                    }
                    Repeater {
                        model: sheet.model.topics
                        delegate: Rectangle {
                            id: card

                            required property string draftID
                            required property string title
                            required property string points

                            objectName: "meeting.minutesEditor.topic"
                            Layout.fillWidth: true
                            implicitHeight: cardColumn.implicitHeight + 16
                            radius: 14
                            color: "transparent"
                            border.width: 1
                            border.color: Theme.colors.border

                            ColumnLayout {
                                id: cardColumn
                                x: 8
                                y: 8
                                width: card.width - 16
                                spacing: 8

                                RowLayout {
                                    Layout.fillWidth: true
                                    spacing: 8
                                    TextInputField {
                                        objectName: "meeting.minutesEditor.topicTitle"
                                        Layout.fillWidth: true
                                        placeholderText: qsTr("Topic title")
                                        text: card.title
                                        Accessible.name: qsTr("Topic title")
                                        onTextEdited: sheet.model.setTopicTitle(card.draftID, text)
                                        onAccepted: sheet.model.save()
                                    }
                                    Controls.ToolButton {
                                        objectName: "meeting.minutesEditor.removeTopic"
                                        flat: true
                                        padding: 4
                                        contentItem: SymbolImage {
                                            name: "trash"
                                            color: Theme.colors.danger
                                            size: 16
                                        }
                                        background: Item {}
                                        Accessible.name: qsTr("Remove topic")
                                        Controls.ToolTip.visible: hovered
                                        Controls.ToolTip.text: qsTr("Remove topic")
                                        onClicked: sheet.model.removeTopic(card.draftID)
                                    }
                                }
                                EditorTextArea {
                                    objectName: "meeting.minutesEditor.topicPoints"
                                    Layout.fillWidth: true
                                    Layout.minimumHeight: 60
                                    text: card.points
                                    Accessible.name: qsTr("Topic points")
                                    onTextChanged: if (text !== card.points) sheet.model.setTopicPoints(card.draftID, text)
                                }
                            }
                        }
                    }
                    DSButtonStyle {
                        objectName: "meeting.minutesEditor.addTopic"
                        variant: "secondary"
                        text: qsTr("Add topic")
                        onClicked: sheet.model.addTopic()
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    Text {
                        text: qsTr("Decisions (one per line)")
                        font: Theme.fonts.headline
                        color: Theme.colors.textPrimary
                    }
                    EditorTextArea {
                        objectName: "meeting.minutesEditor.decisions"
                        Layout.fillWidth: true
                        Layout.minimumHeight: 60
                        text: sheet.model.decisionsDraft
                        Accessible.name: qsTr("Decisions")
                        onTextChanged: if (text !== sheet.model.decisionsDraft) sheet.model.decisionsDraft = text
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.bottomMargin: 16
                    spacing: 8
                    Text {
                        text: qsTr("Notes (optional)")
                        font: Theme.fonts.headline
                        color: Theme.colors.textPrimary
                    }
                    EditorTextArea {
                        objectName: "meeting.minutesEditor.notes"
                        Layout.fillWidth: true
                        Layout.minimumHeight: 60
                        text: sheet.model.notesDraft
                        Accessible.name: qsTr("Notes")
                        onTextChanged: if (text !== sheet.model.notesDraft) sheet.model.notesDraft = text
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.colors.border
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 24

            DSButtonStyle {
                objectName: "meeting.minutesEditor.cancel"
                variant: "secondary"
                text: qsTr("Cancel")
                onClicked: sheet.model.cancel()
            }
            Item { Layout.fillWidth: true }
            DSButtonStyle {
                objectName: "meeting.minutesEditor.save"
                variant: "primary"
                text: qsTr("Save")
                onClicked: sheet.model.save()
            }
        }
    }

    Shortcut {
        sequences: [StandardKey.Cancel]
        onActivated: sheet.model.cancel()
    }
    // Return in a multi-line editor starts a new line; with Control it saves from anywhere.
    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        onActivated: sheet.model.save()
    }
}
