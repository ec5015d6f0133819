import QtQuick
import Tessaro.DesignSystem

// The panel of a screen that failed to load: a warning symbol in the danger colour, title, the
// message exactly as given, then "Retry" (when retryAction is given) and an optional second action.
// It is an alert for assistive technologies, named "title. message".
Item {
    id: root

    /// The symbol's name.
    property string systemImage: "exclamationmark.triangle"
    /// The heading, already translated.
    property string title
    /// The message, shown verbatim.
    property string message
    /// Run by "Retry" (a function); null for no retry button.
    property var retryAction: null
    /// Title of the second action; empty for none.
    property string secondaryActionTitle
    /// The second action (a function); null for none.
    property var secondaryAction: null

    implicitWidth: 360
    implicitHeight: panel.implicitHeight
    Accessible.role: Accessible.AlertMessage
    Accessible.name: title + ". " + message

    Column {
        id: panel
        anchors.centerIn: parent
        width: Math.min(root.width, 420)
        spacing: 12

        DSStateTitle {
            width: parent.width
            title: root.title
            systemImage: root.systemImage
            iconColor: Theme.colors.danger
        }
        Text {
            width: parent.width
            text: root.message
            textFormat: Text.PlainText
            font: Theme.fonts.body
            color: Theme.colors.textSecondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Item {
            width: parent.width
            height: 4
            visible: actions.visible
        }
        Row {
            id: actions
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            visible: retryButton.visible || secondaryButton.visible

            DSButtonStyle {
                id: retryButton
                visible: typeof root.retryAction === "function"
                variant: "primary"
                text: qsTr("Retry")
                onClicked: root.retryAction()
            }
            DSButtonStyle {
                id: secondaryButton
                visible: root.secondaryActionTitle !== "" && typeof root.secondaryAction === "function"
                variant: "secondary"
                text: root.secondaryActionTitle
                onClicked: root.secondaryAction()
            }
        }
    }
}
