import QtQuick
import Tessaro.DesignSystem

// A rounded square tile with a symbol in it, the leading icon of showcase and status cards.
Rectangle {
    id: root

    /// The symbol's name.
    property string systemImage
    /// Side of the tile.
    property real size: 32
    /// Colour of the tile.
    property color fill: Theme.colors.ultramarine

    width: size
    height: size
    radius: size * 0.3
    color: fill
    Accessible.ignored: true

    SymbolImage {
        anchors.centerIn: parent
        name: root.systemImage
        size: root.size * 0.45
        color: Theme.colors.onUltramarine
    }
}
