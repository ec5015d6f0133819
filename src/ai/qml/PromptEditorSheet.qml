import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaro.AI
import Tessaro.DesignSystem
import "internal"

// The editor of one of the four editable prompts: the text, whether it differs from the built-in
// prompt, its notes, and the verbs to cancel, restore the built-in prompt or save, each save and
// restore after a confirmation. Its presenter calls `model.present(kind)` and then `open()`.
Controls.Popup {
    id: sheet

    /// The editor's state and verbs, built by the application over its prompt store.
    required property PromptEditorModel model

    objectName: "promptEditor.sheet"
    modal: true
    focus: true
    anchors.centerIn: T.Overlay.overlay
    width: Math.max(560, Math.min(680, (parent ? parent.width : 680) - 48))
    padding: 24
    closePolicy: Controls.Popup.CloseOnEscape
    T.Overlay.modal: Rectangle { color: Qt.alpha("black", Theme.dark ? 0.45 : 0.28) }

    onAboutToShow: editor.text = sheet.model.draft

    Connections {
        target: sheet.model
        function onCloseRequested() { sheet.close() }
        function onSaveConfirmationRequested() { saveConfirmation.open() }
        function onRestoreConfirmationRequested() { restoreConfirmation.open() }
        // A restore puts the built-in prompt back into the editor.
        function onDraftChanged() {
            if (editor.text !== sheet.model.draft)
                editor.text = sheet.model.draft
        }
    }

    background: Rectangle {
        radius: 18
        color: Theme.colors.auroraBackground
        clip: true
        CristalAurora {
            anchors.fill: parent
            frozen: false
            drifts: false
            intensity: 0.75
        }
        // A veil of the surface keeps the notes readable over the brightest blobs; the dark blobs
        // glow more, so the dark veil is thicker.
        Rectangle {
            anchors.fill: parent
            color: Theme.colors.surface
            opacity: Theme.dark ? 0.75 : 0.55
        }
    }

    contentItem: ColumnLayout {
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            DSDisplayModifier {
                objectName: "promptEditor.title"
                Layout.fillWidth: true
                style: "headline"
                text: sheet.model.title
                elide: Text.ElideRight
            }
            Tag {
                objectName: "promptEditor.customized"
                visible: sheet.model.customized
                text: qsTr("Customized")
                systemImage: "pencil"
                color: Theme.colors.accentText
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 260
            Layout.minimumHeight: 220

            CristalGlassModifier {
                anchors.fill: parent
                cornerRadius: 14
            }
            Controls.ScrollView {
                anchors.fill: parent
                anchors.margins: 12

                Controls.TextArea {
                    id: editor
                    objectName: "prompt.editor"
                    font: Theme.fonts.body
                    color: Theme.colors.textPrimary
                    selectionColor: Theme.colors.accent
                    selectedTextColor: Theme.colors.onAccent
                    wrapMode: TextEdit.Wrap
                    background: null
                    padding: 0
                    focus: true
                    Accessible.name: sheet.model.title
                    onTextChanged: sheet.model.setDraft(text)
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8

            PromptNote {
                objectName: "promptEditor.titleNote"
                visible: sheet.model.showsTitleNote
                symbol: "textformat"
                text: qsTr("{{TITLE}} is replaced with the meeting title.")
            }
            PromptNote {
                objectName: "promptEditor.transcriptNote"
                symbol: "text.append"
                text: qsTr("The transcript is always appended automatically after your prompt.")
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            CristalCapsuleButtonStyle {
                objectName: "promptEditor.cancel"
                text: qsTr("Cancel")
                fill: Qt.alpha(Theme.colors.accent, 0.12)
                foreground: Theme.colors.accentText
                onClicked: sheet.model.cancel()
            }
            Item { Layout.fillWidth: true }
            CristalCapsuleButtonStyle {
                objectName: "promptEditor.restore"
                text: qsTr("Restore default")
                enabled: sheet.model.canRestore
                fill: Qt.alpha(Theme.colors.accent, 0.12)
                foreground: Theme.colors.accentText
                onClicked: sheet.model.requestRestore()
            }
            CristalCapsuleButtonStyle {
                objectName: "promptEditor.save"
                text: qsTr("Save")
                enabled: sheet.model.canSave
                fill: Theme.colors.accent
                foreground: Theme.colors.onAccent
                onClicked: sheet.model.requestSave()
            }
        }
    }

    // Return inserts a line in the editor; Ctrl+Return saves from anywhere in the sheet.
    Shortcut {
        enabled: sheet.opened && !saveConfirmation.opened && !restoreConfirmation.opened
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        onActivated: sheet.model.requestSave()
    }

    DSConfirmationDialog {
        id: saveConfirmation
        objectName: "promptEditor.confirmSave"
        parent: T.Overlay.overlay
        title: qsTr("Save this prompt?")
        message: qsTr("This change will affect all future processing. Meetings already processed keep their current results until you reprocess them.")
        confirmTitle: qsTr("Save")
        confirmObjectName: "promptEditor.confirmSave.save"
        onAccepted: sheet.model.confirmSave()
    }

    DSConfirmationDialog {
        id: restoreConfirmation
        objectName: "promptEditor.confirmRestore"
        parent: T.Overlay.overlay
        title: qsTr("Restore the default prompt?")
        message: qsTr("Your customized prompt will be discarded.")
        confirmTitle: qsTr("Restore default")
        destructive: true
        confirmObjectName: "promptEditor.confirmRestore.restore"
        onAccepted: sheet.model.confirmRestore()
    }
}
