import QtQuick
import Tessaro.DesignSystem

// An empty-state panel with 32 px of margin on every side and a primary action button.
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
    /// The action run by the button (a function); null for none.
    property var action: null

    implicitWidth: panel.implicitWidth + 64
    implicitHeight: panel.implicitHeight + 64

    DSEmptyState {
        id: panel
        anchors.fill: parent
        anchors.margins: 32
        systemImage: root.systemImage
        title: root.title
        message: root.message
        actionTitle: root.actionTitle
        actionStyle: "primary"
        action: root.action
    }
}
