import QtQuick
import Tessaro.DesignSystem

// A soft shadow under a rounded shape of this item's size. Qt Quick 6.4 has no shadow effect, so the
// shadow is a blurred bitmap from the image provider: a stretchable nine-patch when the shape is large
// enough, else one bitmap of the exact size. Its strength is this item's opacity.
Item {
    id: root

    property real cornerRadius: 0
    property real radius: 8
    property color color: "black"
    property real offsetX: 0
    property real offsetY: 0

    readonly property var geometry: Theme.shadowGeometry(cornerRadius, radius)
    readonly property bool sliceable: width >= geometry.shapeSide && height >= geometry.shapeSide
    readonly property string colorText: String(color).substring(1)
    readonly property string tail: "/" + Math.round(cornerRadius) + "/" + radius + "/" + colorText

    // Checked inside each source binding as well: a binding can run before this one catches up
    // with a new size, and must never ask for an empty shadow.
    function drawable(w, h) { return visible && opacity > 0 && Math.round(w) >= 1 && Math.round(h) >= 1 }

    BorderImage {
        visible: root.sliceable
        x: root.offsetX - root.geometry.margin
        y: root.offsetY - root.geometry.margin
        width: root.width + 2 * root.geometry.margin
        height: root.height + 2 * root.geometry.margin
        border.left: root.geometry.border
        border.right: root.geometry.border
        border.top: root.geometry.border
        border.bottom: root.geometry.border
        source: root.drawable(root.width, root.height) && root.sliceable
                ? Theme.imageBase + "shadow/" + root.geometry.shapeSide + "/" + root.geometry.shapeSide + root.tail
                : ""
    }

    Image {
        visible: !root.sliceable
        x: root.offsetX - root.geometry.margin
        y: root.offsetY - root.geometry.margin
        width: root.width + 2 * root.geometry.margin
        height: root.height + 2 * root.geometry.margin
        source: root.drawable(root.width, root.height) && !root.sliceable
                ? Theme.imageBase + "shadow/" + Math.round(root.width) + "/" + Math.round(root.height) + root.tail
                : ""
    }
}
