import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem

// A question before an action: a title, an explanation, a cancelling button that leaves everything as
// it was and a confirming one, drawn as destructive when it deletes or discards. `accepted` runs the action.
DSDialog {
    id: dialog

    /// The explanation under the title.
    property string message
    /// Title of the confirming button.
    property string confirmTitle
    /// Title of the cancelling button.
    property string cancelTitle: qsTr("Cancel")
    /// Whether confirming destroys something.
    property bool destructive: false
    /// Object name of the confirming button.
    property string confirmObjectName

    Text {
        Layout.fillWidth: true
        text: dialog.message
        font: Theme.fonts.callout
        color: Theme.colors.textSecondary
        wrapMode: Text.WordWrap
    }

    buttons: DSDialogButtons {
        dialog: dialog
        confirmTitle: dialog.confirmTitle
        cancelTitle: dialog.cancelTitle
        destructive: dialog.destructive
        confirmObjectName: dialog.confirmObjectName
    }
}
