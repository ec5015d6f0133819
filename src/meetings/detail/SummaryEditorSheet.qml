import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaro.DesignSystem
import Tessaro.Meetings

// "Edit summary": the TL;DR and the bullets (one a line) in plain editors. Open while its
// presenter holds an editor; closing it any way but Save discards the drafts.
Controls.Popup {
    id: sheet

    /// The summary being edited; null closes the sheet.
    property SummaryEditorModel editor

    objectName: "meeting.summaryEditor"
    parent: T.Overlay.overlay
    modal: true
    focus: true
    anchors.centerIn: parent
    width: Math.max(480, Math.min(640, (parent ? parent.width : 640) - 48))
    padding: 24
    closePolicy: Controls.Popup.CloseOnEscape
    T.Overlay.modal: Rectangle { color: Qt.alpha("black", Theme.dark ? 0.45 : 0.28) }

    onEditorChanged: editor ? open() : close()
    onClosed: if (editor) editor.cancel()
    onOpened: tldrArea.forceActiveFocus()

    background: Rectangle {
        radius: 18
        color: Theme.colors.auroraBackground
        clip: true
        CristalAurora {
            anchors.fill: parent
            frozen: false
            drifts: false
            intensity: 0.45
        }
    }

    contentItem: ColumnLayout {
        spacing: 16

        DSDisplayModifier {
            style: "headline"
            text: qsTr("Edit summary")
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8
            Text {
                text: qsTr("TL;DR")
                font: Theme.fonts.headline
                color: Theme.colors.textPrimary
            }
            EditorTextArea {
                id: tldrArea
                objectName: "meeting.summaryEditor.tldr"
                Layout.fillWidth: true
                Layout.minimumHeight: 70
                text: sheet.editor ? sheet.editor.tldrDraft : ""
                Accessible.name: qsTr("TL;DR")
                onTextChanged: if (sheet.editor) sheet.editor.setTldrDraft(text)
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8
            Text {
                text: qsTr("Bullets (one per line)")
                font: Theme.fonts.headline
                color: Theme.colors.textPrimary
            }
            EditorTextArea {
                objectName: "meeting.summaryEditor.bullets"
                Layout.fillWidth: true
                Layout.minimumHeight: 120
                text: sheet.editor ? sheet.editor.bulletsDraft : ""
                Accessible.name: qsTr("Bullets")
                onTextChanged: if (sheet.editor) sheet.editor.setBulletsDraft(text)
            }
        }

        RowLayout {
            Layout.fillWidth: true
            DSButtonStyle {
                objectName: "meeting.summaryEditor.cancel"
                variant: "secondary"
                text: qsTr("Cancel")
                onClicked: sheet.editor.cancel()
            }
            Item { Layout.fillWidth: true }
            DSButtonStyle {
                objectName: "meeting.summaryEditor.save"
                variant: "primary"
                text: qsTr("Save")
                onClicked: sheet.editor.save()
            }
        }
    }
}
