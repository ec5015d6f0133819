import QtQuick
import Tessaro.DesignSystem

// The brass strip along a marker chip's leading edge, rounded with the chip's corners: edged in
// ink in light appearances, plain brass in dark.
Item {
    id: bar

    /// Corner radius of the chip the bar sits in.
    property real cornerRadius: 8

    implicitWidth: 6
    clip: true
    Accessible.ignored: true

    Rectangle {
        width: parent.width + bar.cornerRadius * 2
        height: parent.height
        radius: bar.cornerRadius
        color: Theme.dark ? Theme.colors.brass : Theme.colors.textPrimary
    }
    Item {
        visible: !Theme.dark
        x: 1
        y: 1
        width: 4
        height: parent.height - 2
        clip: true

        Rectangle {
            x: -1
            width: parent.width + bar.cornerRadius * 2
            height: parent.height
            radius: bar.cornerRadius - 1
            color: Theme.colors.brass
        }
    }
}
