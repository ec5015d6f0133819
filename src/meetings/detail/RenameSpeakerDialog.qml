import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.Meetings

// "Rename speaker": a name for one speaker of the whole meeting. Open while a rename is under way;
// closing it any way but Save changes nothing.
DSDialog {
    id: dialog

    /// The meeting's speaker actions.
    required property MeetingSpeakerActions actions

    readonly property bool renaming: actions.speakerBeingRenamed > 0

    objectName: "meeting.renameSpeaker"
    title: qsTr("Rename speaker")

    onRenamingChanged: renaming ? open() : close()
    onClosed: if (renaming) actions.cancelRenaming()
    onOpened: nameField.forceActiveFocus()

    Text {
        Layout.fillWidth: true
        text: qsTr("The name applies to the whole meeting.")
        font: Theme.fonts.callout
        color: Theme.colors.textSecondary
        wrapMode: Text.Wrap
    }
    Text {
        text: dialog.actions.nameFieldLabel
        font: Theme.fonts.captionSemibold
        color: Theme.colors.textSecondary
    }
    TextInputField {
        id: nameField
        objectName: "meeting.renameSpeaker.name"
        Layout.fillWidth: true
        text: dialog.actions.speakerNameDraft
        Accessible.name: dialog.actions.nameFieldLabel
        onTextEdited: dialog.actions.setSpeakerNameDraft(text)
        onAccepted: dialog.actions.saveSpeakerName()
    }

    buttons: [
        DSButtonStyle {
            objectName: "meeting.renameSpeaker.cancel"
            variant: "secondary"
            text: qsTr("Cancel")
            onClicked: dialog.actions.cancelRenaming()
        },
        DSButtonStyle {
            objectName: "meeting.renameSpeaker.save"
            variant: "primary"
            text: qsTr("Save")
            onClicked: dialog.actions.saveSpeakerName()
        }
    ]
}
