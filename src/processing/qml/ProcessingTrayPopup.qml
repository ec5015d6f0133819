import QtQuick
import QtQuick.Window
import Tessaro.DesignSystem
import Tessaro.Processing

// The window the tray icon opens: the processing cards on the design system's glass. It closes
// when it loses the focus or once the user has chosen something in it.
Window {
    id: window

    required property ProcessingPanelController controller

    title: qsTr("Processing")
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    width: 320
    height: content.implicitHeight
    color: "transparent"

    onActiveChanged: if (!active) window.hide()

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Theme.colors.auroraBackground
        border.width: 1
        border.color: Theme.colors.border
    }

    ProcessingMenuBarContent {
        id: content
        objectName: "processingMenu"
        anchors.fill: parent
        controller: window.controller
        onActionTaken: window.hide()
    }
}
