import QtQuick
import Tessaro.DesignSystem

// An icon named like the symbols screens ask for ("sparkles", "trash"…), painted in one colour.
// Drawn by the design system's image provider: our own drawing, else the freedesktop icon theme.
Image {
    id: root

    /// The symbol's name.
    property string name
    /// The colour the icon is painted in.
    property color color: Theme.colors.textPrimary
    /// Side of the square icon, in pixels.
    property real size: 16

    width: size
    height: size
    sourceSize: Qt.size(Math.ceil(size * Screen.devicePixelRatio), Math.ceil(size * Screen.devicePixelRatio))
    fillMode: Image.PreserveAspectFit
    smooth: true
    source: name !== "" && size > 0 ? Theme.imageBase + "symbol/" + name + "/" + String(color).substring(1) : ""
    Accessible.ignored: true
}
