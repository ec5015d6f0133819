import QtQuick
import QtQuick.Templates as T
import Tessaro.DesignSystem

// An entry of a DSMenu: its title in the primary text colour (danger when it destroys something) on a
// rounded highlight while hovered or chosen with the keyboard.
T.MenuItem {
    id: item

    /// Whether the entry destroys something.
    property bool destructive: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 12
    rightPadding: 12
    topPadding: 7
    bottomPadding: 7
    font.family: Theme.fonts.body.family
    font.pixelSize: Theme.fonts.body.pixelSize

    contentItem: Text {
        text: item.text
        font: item.font
        color: item.destructive ? Theme.colors.danger : Theme.colors.textPrimary
        opacity: item.enabled ? 1 : 0.45
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        implicitWidth: 188
        implicitHeight: 30
        radius: 7
        color: Theme.colors.selected
        visible: item.highlighted || item.hovered
    }
}
