import QtQuick
import Tessaro.DesignSystem

// A small coloured capsule label, with an optional leading symbol.
Item {
    id: root

    /// The label, already translated.
    property string text
    /// Colour of the text and symbol; the capsule is this colour at 10 %.
    property color color: Theme.colors.accent
    /// Optional leading symbol name.
    property string systemImage

    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 6
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.color
        opacity: 0.1
    }
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4

        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.systemImage !== ""
            name: root.systemImage
            color: root.color
            size: Theme.fonts.caption2.pixelSize
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            color: root.color
            font.family: Theme.fonts.caption.family
            font.pixelSize: Theme.fonts.caption.pixelSize
            font.weight: Font.Medium
        }
    }
}
