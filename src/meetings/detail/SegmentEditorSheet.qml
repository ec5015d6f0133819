import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaro.DesignSystem
import Tessaro.Meetings

// "Edit segment": one transcript line's text in a plain editor, saved trimmed. Open while its
// presenter holds an editor; closing it any way but Save discards the draft.
Controls.Popup {
    id: sheet

    /// The line being edited; null closes the sheet.
    property SegmentEditorModel editor

    objectName: "meeting.segmentEditor"
    parent: T.Overlay.overlay
    modal: true
    focus: true
    anchors.centerIn: parent
    width: Math.max(460, Math.min(620, (parent ? parent.width : 620) - 48))
    padding: 24
    closePolicy: Controls.Popup.CloseOnEscape
    T.Overlay.modal: Rectangle { color: Qt.alpha("black", Theme.dark ? 0.45 : 0.28) }

    onEditorChanged: editor ? open() : close()
    onClosed: if (editor) editor.cancel()
    onOpened: textArea.forceActiveFocus()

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

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            DSDisplayModifier {
                style: "headline"
                text: qsTr("Edit segment")
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "meeting.segmentEditor.speaker"
                text: sheet.editor ? sheet.editor.speakerLabel : ""
                font: Theme.fonts.captionSemibold
                color: Theme.colors.textSecondary
            }
            Text {
                objectName: "meeting.segmentEditor.time"
                text: sheet.editor ? sheet.editor.startTimeText : ""
                font: Theme.fonts.captionMonospacedDigits
                color: Theme.colors.textSecondary
            }
        }

        EditorTextArea {
            id: textArea
            objectName: "meeting.segmentEditor.text"
            Layout.fillWidth: true
            Layout.minimumHeight: 120
            text: sheet.editor ? sheet.editor.draft : ""
            Accessible.name: qsTr("Segment text")
            onTextChanged: if (sheet.editor) sheet.editor.setDraft(text)
        }

        RowLayout {
            Layout.fillWidth: true
            DSButtonStyle {
                objectName: "meeting.segmentEditor.cancel"
                variant: "secondary"
                text: qsTr("Cancel")
                onClicked: sheet.editor.cancel()
            }
            Item { Layout.fillWidth: true }
            DSButtonStyle {
                objectName: "meeting.segmentEditor.save"
                variant: "primary"
                text: qsTr("Save")
                onClicked: sheet.editor.save()
            }
        }
    }
}
