import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaro.DesignSystem

// A settings row that leads to another screen: symbol, title and a chevron; the whole row
// responds to clicks.
T.AbstractButton {
    id: row

    /// The symbol before the title.
    property string symbol

    implicitWidth: line.implicitWidth
    implicitHeight: Math.max(line.implicitHeight, 28)
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: text

    contentItem: RowLayout {
        id: line
        spacing: 10
        SymbolImage {
            name: row.symbol
            color: Theme.colors.accent
            size: 16
        }
        Text {
            Layout.fillWidth: true
            text: row.text
            color: Theme.colors.textPrimary
            font: Theme.fonts.body
        }
        SymbolImage {
            name: "chevron.right"
            color: Theme.colors.textSecondary
            size: 14
        }
    }

    background: Rectangle {
        radius: 10
        color: Theme.colors.accent
        opacity: row.down ? 0.14 : row.hovered ? 0.08 : 0
    }
}
