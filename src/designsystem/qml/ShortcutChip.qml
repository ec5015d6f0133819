import QtQuick
import Tessaro.DesignSystem

// A keyboard shortcut in a small outlined capsule beside a button title; decoration only.
Text {
    id: root

    /// The shortcut exactly as printed ("Ctrl+R"); never translated.
    property string symbol

    text: symbol
    color: Theme.colors.textPrimary
    font.family: Theme.monospaceFamily
    font.pixelSize: Theme.fonts.caption2Semibold.pixelSize
    font.weight: Font.DemiBold
    leftPadding: 5
    rightPadding: 5
    topPadding: 1
    bottomPadding: 1
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.7)
    }
}
