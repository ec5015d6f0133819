import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaro.DesignSystem

// A copy button of the "Connect AI" card: its symbol and label on a light wash of the accent colour,
// as the design system's secondary buttons look.
T.Button {
    id: control

    /// The symbol shown before the label.
    property string symbol

    font: Theme.fonts.calloutMedium
    leftPadding: 14
    rightPadding: 14
    topPadding: 7
    bottomPadding: 7
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.name: text

    contentItem: RowLayout {
        spacing: 6
        SymbolImage {
            name: control.symbol
            size: control.font.pixelSize
            color: Theme.colors.accentText
        }
        Text {
            text: control.text
            font: control.font
            color: Theme.colors.accentText
            verticalAlignment: Text.AlignVCenter
        }
    }

    background: Rectangle {
        radius: height / 2
        color: Theme.colors.accent
        opacity: 0.14 * (control.down ? 0.85 : control.hovered ? 0.92 : 1)
    }
}
