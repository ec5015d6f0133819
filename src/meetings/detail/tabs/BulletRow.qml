import QtQuick
import Tessaro.DesignSystem

// One item of a bulleted list on the detail screen: a small accent dot on the first line's
// baseline, then the text in the body font.
Row {
    id: row

    /// The item's text, shown verbatim.
    property string text

    width: parent ? parent.width : implicitWidth
    spacing: 8
    Accessible.role: Accessible.StaticText
    Accessible.name: row.text

    Item {
        width: 5
        height: label.height > 0 ? label.font.pixelSize * 1.2 : 5
        Rectangle {
            anchors.centerIn: parent
            width: 5
            height: 5
            radius: 2.5
            color: Theme.colors.accent
        }
    }
    Text {
        id: label
        width: row.width - 13
        text: row.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.fonts.body
        color: Theme.colors.textPrimary
        Accessible.ignored: true
    }
}
