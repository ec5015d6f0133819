import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem

// The card that asks who is speaking: the speaker's label, a name field, and the answer or
// "Not now". It keeps its own name field, emptied for each new question.
Item {
    id: root

    /// The asked speaker's label ("Speaker 2").
    property string speakerLabel
    /// Identity of the question; a new one empties the field.
    property int question: -1

    /// The user named the speaker.
    signal answered(string name)
    /// The user left the speaker unnamed.
    signal dismissed()

    implicitHeight: surface.implicitHeight
    onQuestionChanged: nameField.clear()

    // Black at 20 %, blurred over 18, 10 below the card.
    Image {
        readonly property var geometry: Theme.shadowGeometry(18, 18)
        x: -geometry.margin
        y: 10 - geometry.margin
        width: root.width + 2 * geometry.margin
        height: root.height + 2 * geometry.margin
        opacity: 0.2
        source: root.width >= 1 && root.height >= 1
                ? Theme.imageBase + "shadow/" + Math.round(root.width) + "/" + Math.round(root.height) + "/18/18/000000"
                : ""
    }

    // Opaque, so that the screen under the floating card does not show through its glass.
    Rectangle {
        anchors.fill: surface
        radius: 18
        color: Theme.colors.surface
    }

    DirurerUrur {
        id: surface
        width: root.width
        padding: 16
        cornerRadius: 18

        ColumnLayout {
            width: parent.width
            spacing: 10

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                SymbolImage {
                    name: "person.wave.2"
                    size: 18
                    color: Theme.colors.accent
                }
                Text {
                    Layout.fillWidth: true
                    text: qsTr("Who is speaking?")
                    font: Theme.fonts.headline
                    color: Theme.colors.textPrimary
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }
            Text {
                objectName: "whoIsSpeaking.label"
                Layout.fillWidth: true
                //: %1 is the label of the unknown voice, such as "Speaker 2".
                text: qsTr("%1 is talking. Type their name.").arg(root.speakerLabel)
                font: Theme.fonts.callout
                color: Theme.colors.textSecondary
                wrapMode: Text.Wrap
            }
            TextInputField {
                id: nameField
                objectName: "whoIsSpeaking.name"
                Layout.fillWidth: true
                placeholderText: qsTr("Name")
                Accessible.name: qsTr("Speaker's name")
                onAccepted: root.answered(text)
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Item { Layout.fillWidth: true }
                CristalButtonStyle {
                    objectName: "whoIsSpeaking.dismiss"
                    kind: "glass"
                    text: qsTr("Not now")
                    onClicked: root.dismissed()
                }
                CristalButtonStyle {
                    objectName: "whoIsSpeaking.answer"
                    kind: "primary"
                    text: qsTr("Save")
                    enabled: nameField.text.trim() !== ""
                    onClicked: root.answered(nameField.text)
                }
            }
        }
    }
}
