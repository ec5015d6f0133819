import QtQuick
import Tessaro.DesignSystem
import "internal"

// The glass surface behind cards, pills and round buttons. Linux has no blur-behind, so the glass is
// drawn: a translucent frost, a white hairline inside the outline and, in light, a soft ultramarine
// shadow; with reduce transparency it becomes an opaque surface with a border hairline.
Item {
    id: root

    /// Corner radius of the rounded rectangle; ignored when capsule is set.
    property real cornerRadius: 18
    /// Capsule (or circle) outline: the radius is half the height.
    property bool capsule: false

    readonly property real radius: Math.min(capsule ? height / 2 : cornerRadius, width / 2, height / 2)

    DropShadow {
        anchors.fill: parent
        visible: !Theme.reduceTransparency && !Theme.dark
        cornerRadius: root.radius
        radius: 15
        offsetY: 10
        color: Theme.colors.ultramarine
        opacity: 0.18
    }

    Rectangle {
        id: frost
        anchors.fill: parent
        radius: root.radius
        visible: !Theme.reduceTransparency
        // Stands in for the platform's ultra-thin material: a thin veil of the window background.
        color: Theme.colors.auroraBackground
        opacity: 0.35
    }

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: Theme.reduceTransparency ? Theme.colors.surface : Qt.rgba(1, 1, 1, Theme.dark ? 0.10 : 0.58)
        border.width: 1
        border.color: Theme.reduceTransparency ? Theme.colors.border : Qt.rgba(1, 1, 1, Theme.dark ? 0.16 : 0.90)
    }
}
