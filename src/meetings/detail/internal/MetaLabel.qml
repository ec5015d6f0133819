import QtQuick
import Tessaro.DesignSystem

// One item of the header's meta line: a symbol and a one-line text in the secondary colour.
Row {
    id: label

    property string text
    property string symbol
    property color color: Theme.colors.textSecondary
    property font font: Theme.fonts.subheadline

    spacing: 4
    // As tall as a line of the meta line's usual text, so that a smaller font sits on its middle.
    height: Math.max(implicitHeight, lineMetrics.height)
    visible: text !== ""
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    FontMetrics {
        id: lineMetrics
        font: Theme.fonts.subheadline
    }
    SymbolImage {
        anchors.verticalCenter: parent.verticalCenter
        visible: label.symbol !== ""
        name: label.symbol
        color: label.color
        size: label.font.pixelSize
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: label.text
        font: label.font
        color: label.color
        maximumLineCount: 1
        elide: Text.ElideRight
    }
}
