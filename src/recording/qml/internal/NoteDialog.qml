import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem

// Asks for the text of a note; the note keeps the moment it was asked for, however long typing takes.
DSDialog {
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

    objectName: "record.noteDialog"
    title: qsTr("Add note")
    onOpened: field.forceActiveFocus()

    Text {
        Layout.fillWidth: true
        text: qsTr("The note is saved at the moment you asked to add it.")
        font: Theme.fonts.callout
        color: Theme.colors.textSecondary
        wrapMode: Text.WordWrap
    }
    TextInputField {
        id: field
        objectName: "record.noteField"
        Layout.fillWidth: true
        placeholderText: qsTr("Note")
        onAccepted: if (text.trim() !== "") dialog.accept()
    }

    buttons: DSDialogButtons {
        dialog: dialog
        confirmTitle: qsTr("Save")
        confirmEnabled: field.text.trim() !== ""
        confirmObjectName: "record.note.save"
    }
    onAccepted: saved(field.text, offset)
}
