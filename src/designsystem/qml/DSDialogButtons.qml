import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem

// The buttons of a DSDialog: the cancelling one, then the confirming one. A destructive confirmation
// is a filled danger capsule, so that "Discard" never looks like the button that keeps things as they
// are; any other is the filled accent button.
RowLayout {
    id: row

    /// The dialog the buttons close.
    required property var dialog
    /// Title of the confirming button; none hides it.
    property string confirmTitle
    /// Title of the cancelling button; none hides it.
    property string cancelTitle: qsTr("Cancel")
    /// Whether confirming destroys something.
    property bool destructive: false
    /// Whether the confirming button can be pressed.
    property bool confirmEnabled: true
    /// Object names of the two buttons, for tests and accessibility tools.
    property string confirmObjectName
    property string cancelObjectName

    spacing: 10

    DSButtonStyle {
        objectName: row.cancelObjectName
        visible: row.cancelTitle !== ""
        variant: "secondary"
        text: row.cancelTitle
        onClicked: row.dialog.reject()
    }
    DSButtonStyle {
        objectName: row.destructive ? "" : row.confirmObjectName
        visible: !row.destructive && row.confirmTitle !== ""
        variant: "primary"
        text: row.confirmTitle
        enabled: row.confirmEnabled
        onClicked: row.dialog.accept()
    }
    CristalCapsuleButtonStyle {
        objectName: row.destructive ? row.confirmObjectName : ""
        visible: row.destructive && row.confirmTitle !== ""
        leftPadding: 16
        rightPadding: 16
        topPadding: 7
        bottomPadding: 7
        text: row.confirmTitle
        fill: Theme.colors.danger
        foreground: Theme.colors.onAccent
        enabled: row.confirmEnabled
        Accessible.name: text
        onClicked: row.dialog.accept()
    }
}
