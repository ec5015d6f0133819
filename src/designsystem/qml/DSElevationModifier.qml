import QtQuick
import Tessaro.DesignSystem
import "internal"

// The surface of an elevation level behind a view: "flat" (page background, square, ignoring the
// radius), "card" (surface, a hairline border in dark, a faint shadow in light), "glass" or "sheet" (nothing).
Item {
    id: root

    /// The level: "flat", "card", "glass" or "sheet".
    property string level: "card"
    /// Corner radius of the surface.
    property real cornerRadius: 12

    readonly property var look: Theme.elevationLook(level, Theme.dark)

    DropShadow {
        anchors.fill: parent
        cornerRadius: root.cornerRadius
        radius: root.look.shadowRadius
        offsetY: root.look.shadowOffsetY
        color: root.look.shadowColor
        opacity: root.look.shadowOpacity
    }

    Rectangle {
        anchors.fill: parent
        visible: root.look.fill.a > 0
        radius: root.look.followsShape ? root.cornerRadius : 0
        color: root.look.fill
        border.width: root.look.border.a > 0 ? 1 : 0
        border.color: root.look.border
    }

    CristalGlassModifier {
        anchors.fill: parent
        visible: root.look.glass
        cornerRadius: root.cornerRadius
    }
}
