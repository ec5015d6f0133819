import QtQuick
import Tessaro.DesignSystem
import "internal"

// The opaque surface of everything that floats over a screen: dialogs, menus and the lists of
// drop-downs. The surface colour with a hairline border in both appearances and a soft shadow, so
// that text on it reads as on a card, never on the screen below or on a stock grey box.
Item {
    id: root

    /// Corner radius of the surface.
    property real cornerRadius: 14

    DropShadow {
        anchors.fill: parent
        cornerRadius: root.cornerRadius
        radius: 16
        offsetY: 8
        color: "black"
        opacity: Theme.dark ? 0.5 : 0.16
    }
    Rectangle {
        anchors.fill: parent
        radius: root.cornerRadius
        color: Theme.colors.surface
        border.width: 1
        border.color: Theme.colors.border
    }
}
