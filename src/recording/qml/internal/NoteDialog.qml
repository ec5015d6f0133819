import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Controls
import Tessaro.DesignSystem

// Asks for the text of a note; the note keeps the moment it was asked for, however long typing takes.
Controls.Dialog {
    id: dialog

    /// The recorded time, in seconds, at which the note was asked for.
    property real offset: 0

    /// The note to save at `offset`.
    signal saved(string note, real offset)

    /// Opens the dialog, empty, for a note at `offset` seconds.
    function ask(offset) {
        dialog.offset = offset
        field.text = ""
        open()
    }

    anchors.centerIn: parent
    modal: true
    title: qsTr("Add note")

    ColumnLayout {
        spacing: 8
        Text {
            text: qsTr("The note is saved at the moment you asked to add it.")
            font: Theme.fonts.callout
            color: Theme.colors.textSecondary
        }
        TextInputField {
            id: field
            Layout.fillWidth: true
            placeholderText: qsTr("Note")
        }
    }

    footer: Controls.DialogButtonBox {
        Controls.Button {
            text: qsTr("Cancel")
            Controls.DialogButtonBox.buttonRole: Controls.DialogButtonBox.RejectRole
        }
        Controls.Button {
            text: qsTr("Save")
            enabled: field.text.trim() !== ""
            Controls.DialogButtonBox.buttonRole: Controls.DialogButtonBox.AcceptRole
        }
    }
    onAccepted: saved(field.text, offset)
}
