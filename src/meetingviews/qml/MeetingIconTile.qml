import QtQuick
import Tessaro.DesignSystem

// A square tile with one symbol on the brand colour.
Rectangle {
    id: tile

    /// The symbol's name.
    property string systemImage
    /// Edge of the tile; 28 px grown with the text size unless the caller says otherwise.
    property real side: 28 * Theme.textScale

    implicitWidth: side
    implicitHeight: side
    radius: 0.32 * side
    color: Theme.colors.ultramarine
    Accessible.ignored: true

    SymbolImage {
        anchors.centerIn: parent
        name: tile.systemImage
        size: 0.48 * tile.side
        color: Theme.colors.onUltramarine
    }
}
