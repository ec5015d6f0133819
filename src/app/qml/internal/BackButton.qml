import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaro.DesignSystem

// The way back from a page to the one it was opened from: a left chevron and the name of that
// page, in the accent colour. Escape and Alt+Left do the same.
T.AbstractButton {
    id: control

    hoverEnabled: true
    leftPadding: 8
    rightPadding: 10
    topPadding: 5
    bottomPadding: 5
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.role: Accessible.Button
    //: %1 is the name of the page Back returns to, such as "Settings"
    Accessible.name: qsTr("Back to %1").arg(text)
    Accessible.description: qsTr("Escape or Alt+Left also go back")

    contentItem: RowLayout {
        spacing: 4
        SymbolImage {
            name: "chevron.left"
            size: 14
            color: Theme.colors.accentText
        }
        Text {
            text: control.text
            font: Theme.fonts.body
            color: Theme.colors.accentText
        }
    }

    background: Rectangle {
        radius: 8
        color: Theme.colors.accent
        opacity: control.down ? 0.16 : control.hovered ? 0.09 : 0
    }
}
