import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.Meetings

// The sheet in which the user writes free-form context about a meeting (who takes part and in
// which role, the goal, project names, acronyms or a glossary) for the next processing run.
Item {
    id: sheet

    /// The draft and its Save and Cancel.
    required property MeetingContextSheetModel model

    objectName: "meeting.context.sheet"
    implicitWidth: Math.max(480, content.implicitWidth + 48)
    implicitHeight: content.implicitHeight + 48

    CristalAurora {
        anchors.fill: parent
        frozen: false
        drifts: false
        intensity: 0.45
    }

    ColumnLayout {
        id: content
        x: 24
        y: 24
        width: sheet.width - 48
        spacing: 16

        DSDisplayModifier {
            Layout.fillWidth: true
            style: "headline"
            text: qsTr("Meeting context")
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.Heading
        }

        Text {
            Layout.fillWidth: true
            text: qsTr("Optional. Anything that helps the AI understand this meeting: who participates and their roles, the goal, project names, acronyms or glossary.")
            font: Theme.fonts.callout
            color: Theme.colors.textSecondary
            wrapMode: Text.Wrap
        }

        Controls.ScrollView {
            objectName: "meeting.context.editorFrame"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(160, editor.implicitHeight)
            Layout.minimumHeight: 160

            background: Rectangle {
                radius: 14
                color: Qt.alpha(Theme.colors.surface, 0.72)
                border.color: Theme.colors.border
                border.width: 1
            }

            Controls.TextArea {
                id: editor
                objectName: "meeting.context.editor"
                text: sheet.model.draft
                font: Theme.fonts.body
                color: Theme.colors.textPrimary
                wrapMode: TextEdit.Wrap
                padding: 8
                background: null
                focus: true
                Accessible.name: qsTr("Meeting context")
                onTextChanged: if (text !== sheet.model.draft) sheet.model.draft = text
            }
        }

        Text {
            Layout.fillWidth: true
            text: qsTr("Used the next time this meeting is processed or reprocessed.")
            font: Theme.fonts.caption
            color: Theme.colors.textSecondary
            wrapMode: Text.Wrap
        }

        RowLayout {
            Layout.fillWidth: true

            DSButtonStyle {
                objectName: "meeting.context.cancel"
                variant: "secondary"
                text: qsTr("Cancel")
                onClicked: sheet.model.cancel()
            }
            Item { Layout.fillWidth: true }
            DSButtonStyle {
                objectName: "meeting.context.save"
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
    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        onActivated: sheet.model.save()
    }
}
