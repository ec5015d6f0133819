import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.Transcription

// The "Personal vocabulary" card: a row per stored term (glossary terms read-only), the fields to
// add one, what the list is for and, when the AI gets only part of it, how much.
SettingsCard {
    id: root

    // The section's model, built by the application with the meeting store.
    required property VocabularySectionModel viewModel

    objectName: "settings.vocabulary"
    title: qsTr("Personal vocabulary")

    Repeater {
        model: root.viewModel

        delegate: RowLayout {
            id: row

            required property int index
            required property string term
            required property string hint
            required property bool hasHint
            required property bool isGlossary

            objectName: "settings.vocabulary.row." + index
            Layout.fillWidth: true
            spacing: 12

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Text {
                    Layout.fillWidth: true
                    text: row.term
                    textFormat: Text.PlainText
                    font: Theme.fonts.body
                    color: Theme.colors.textPrimary
                    elide: Text.ElideRight
                }
                Text {
                    Layout.fillWidth: true
                    visible: row.hasHint
                    text: row.hint
                    textFormat: Text.PlainText
                    font: Theme.fonts.caption
                    color: Theme.colors.textSecondary
                    wrapMode: Text.Wrap
                }
            }

            RowLayout {
                objectName: "settings.vocabulary.glossaryBadge"
                visible: row.isGlossary
                spacing: 4

                SymbolImage {
                    name: "person.3"
                    size: 14
                    color: Theme.colors.textSecondary
                }
                Text {
                    text: qsTr("Team glossary")
                    font: Theme.fonts.caption
                    color: Theme.colors.textSecondary
                }
                HoverHandler {
                    id: badgeHover
                }
                Controls.ToolTip.visible: badgeHover.hovered
                Controls.ToolTip.text: qsTr("This term comes from your workspace's glossary")
            }

            Controls.ToolButton {
                id: deleteButton
                objectName: "settings.vocabulary.delete"
                visible: !row.isGlossary
                flat: true
                padding: 4
                Accessible.name: qsTr("Delete")
                Controls.ToolTip.visible: hovered
                Controls.ToolTip.text: qsTr("Delete")
                contentItem: SymbolImage {
                    name: "trash"
                    size: 16
                    color: deleteButton.hovered ? Theme.colors.danger : Theme.colors.textSecondary
                }
                background: Item {}
                onClicked: root.viewModel.remove(row.index)
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        TextInputField {
            objectName: "settings.vocabulary.term"
            Layout.fillWidth: true
            Layout.preferredWidth: 3
            Accessible.name: qsTr("Term")
            placeholderText: qsTr("Name, company or term")
            text: root.viewModel.newTerm
            onTextEdited: root.viewModel.setNewTerm(text)
            onAccepted: root.viewModel.add()
        }
        TextInputField {
            objectName: "settings.vocabulary.hint"
            Layout.fillWidth: true
            Layout.preferredWidth: 4
            Accessible.name: qsTr("Note")
            placeholderText: qsTr("Optional: person, company…")
            text: root.viewModel.newHint
            onTextEdited: root.viewModel.setNewHint(text)
            onAccepted: root.viewModel.add()
        }
        DSButtonStyle {
            objectName: "settings.vocabulary.add"
            Layout.alignment: Qt.AlignVCenter
            variant: "secondary"
            text: qsTr("Add")
            enabled: root.viewModel.canAdd
            onClicked: root.viewModel.add()
        }
    }

    Text {
        objectName: "settings.vocabulary.termMessage"
        Layout.fillWidth: true
        visible: root.viewModel.termMessage !== ""
        text: root.viewModel.termMessage
        textFormat: Text.PlainText
        font: Theme.fonts.caption
        color: Theme.colors.warning
        wrapMode: Text.Wrap
        Accessible.role: Accessible.AlertMessage
    }

    Text {
        objectName: "settings.vocabulary.caption"
        Layout.fillWidth: true
        text: qsTr("Names, companies and technical terms that should be transcribed exactly as written.")
        font: Theme.fonts.caption
        color: Theme.colors.textSecondary
        wrapMode: Text.Wrap
    }

    Text {
        objectName: "settings.vocabulary.limitNote"
        Layout.fillWidth: true
        visible: root.viewModel.showsLimitNote
        text: root.viewModel.limitNote
        font: Theme.fonts.caption
        color: Theme.colors.warning
        wrapMode: Text.Wrap
    }
}
