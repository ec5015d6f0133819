import QtQuick
import Tessaro.DesignSystem

// The panel of a screen with nothing to show: symbol, title, explanation and, when both a title and
// an action are given, one button. Centred in all the space it is given.
Item {
    id: root

    /// The symbol's name.
    property string systemImage: "tray"
    /// The heading, already translated.
    property string title
    /// The explanation, already translated.
    property string message
    /// Title of the action button; empty for none.
    property string actionTitle
    /// Variant of the action button ("primary", "secondary"…).
    property string actionStyle: "primary"
    /// The action run by the button (a function); null for none.
    property var action: null

    implicitWidth: 360
    implicitHeight: panel.implicitHeight

    Column {
        id: panel
        anchors.centerIn: parent
        width: Math.min(root.width, 420)
        spacing: 12

        DSStateTitle {
            width: parent.width
            title: root.title
            systemImage: root.systemImage
            iconColor: Theme.colors.textSecondary
        }
        Text {
            width: parent.width
            text: root.message
            font: Theme.fonts.body
            color: Theme.colors.textSecondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Item {
            width: parent.width
            height: 4
            visible: actionButton.visible
        }
        DSButtonStyle {
            id: actionButton
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.actionTitle !== "" && typeof root.action === "function"
            variant: root.actionStyle
            text: root.actionTitle
            onClicked: root.action()
        }
    }
}
