import QtQuick
import Tessaro.DesignSystem

// A keyboard shortcut printed as a key cap ("Ctrl+R"), shown beside a button title; decoration only.
Text {
    id: root

    /// The shortcut exactly as printed; never translated.
    property string keys
    /// The cap sits on a coloured surface such as a filled button: white outline.
    property bool onTint: false

    text: keys
    font: Theme.fonts.captionSemibold
    color: Theme.colors.textPrimary
    leftPadding: 5
    rightPadding: 5
    topPadding: 1
    bottomPadding: 1
    opacity: 0.9
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: 5
        color: "transparent"
        border.width: 1
        border.color: root.onTint ? Qt.rgba(1, 1, 1, 0.7) : Theme.colors.border
    }
}
