import QtQuick
import Tessaro.DesignSystem

// An icon and a title set close together on the title's first baseline.
Row {
    id: root

    /// The title.
    property alias text: title.text
    /// The title's font.
    property alias font: title.font
    /// The title's colour.
    property alias color: title.color
    /// Longest the title may grow; it shrinks to three quarters of its size before it elides.
    property real maximumTitleWidth: -1
    /// Whether the title may wrap over several lines.
    property bool wraps: false
    /// The icon's symbol name.
    property alias symbol: icon.name
    /// The icon's colour.
    property alias iconColor: icon.color
    /// The icon's size, in pixels.
    property alias iconSize: icon.size

    spacing: 4

    SymbolImage {
        id: icon
        y: title.y + title.baselineOffset - height * 0.85
        size: title.font.pixelSize
    }
    Text {
        id: title
        width: root.maximumTitleWidth >= 0 ? Math.min(implicitWidth, root.maximumTitleWidth - icon.width - root.spacing)
                                           : implicitWidth
        maximumLineCount: root.wraps ? 1000 : 1
        wrapMode: root.wraps ? Text.Wrap : Text.NoWrap
        fontSizeMode: root.wraps ? Text.FixedSize : Text.HorizontalFit
        minimumPixelSize: Math.round(font.pixelSize * 0.75)
        elide: root.wraps ? Text.ElideNone : Text.ElideRight
    }
}
