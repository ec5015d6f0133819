import QtQuick
import Tessaro.DesignSystem

// The title block of empty and error panels: a large symbol (48 px at the default text size) above a
// centred heading that wraps and is never cut off.
Column {
    id: root

    /// The heading, already translated.
    property string title
    /// The symbol's name.
    property string systemImage
    /// Colour of the symbol.
    property color iconColor: Theme.colors.textSecondary
    /// Size of the symbol at the default text size.
    property real iconSize: 48

    spacing: 12

    SymbolImage {
        anchors.horizontalCenter: parent.horizontalCenter
        name: root.systemImage
        size: root.iconSize * Theme.textScale
        color: root.iconColor
    }
    Text {
        width: root.width
        text: root.title
        font.family: Theme.fonts.title3.family
        font.pixelSize: Theme.fonts.title3.pixelSize
        font.weight: Font.DemiBold
        color: Theme.colors.textPrimary
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
}
