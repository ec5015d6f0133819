import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem

// A symbol and one wrapping line of text in one colour, read as one element.
RowLayout {
    id: root

    property string symbol
    property string text
    property color color: Theme.colors.textSecondary
    property font font: Theme.fonts.callout

    spacing: 8
    Accessible.role: Accessible.StaticText
    Accessible.name: root.text

    SymbolImage {
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 1
        name: root.symbol
        color: root.color
        size: root.font.pixelSize + 2
    }
    Text {
        Layout.fillWidth: true
        text: root.text
        textFormat: Text.PlainText
        font: root.font
        color: root.color
        wrapMode: Text.Wrap
    }
}
