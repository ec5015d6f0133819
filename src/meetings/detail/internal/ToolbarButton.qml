import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Templates as T
import Tessaro.DesignSystem

// A toolbar command: a symbol and a title on a glass capsule, with its help text as the tooltip.
T.Button {
    id: button

    property string symbol
    /// What the command does, shown while hovered and read by assistive technologies.
    property string help
    property bool destructive: false

    leftPadding: 12
    rightPadding: 12
    topPadding: 6
    bottomPadding: 6
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    font: Theme.fonts.subheadlineSemibold
    Accessible.name: text
    Accessible.description: help
    Controls.ToolTip.visible: hovered && help !== ""
    Controls.ToolTip.delay: 600
    Controls.ToolTip.text: help

    contentItem: Row {
        spacing: 6
        opacity: button.enabled ? 1 : 0.45
        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            name: button.symbol
            size: button.font.pixelSize
            color: label.color
        }
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            font: button.font
            color: button.destructive ? Theme.colors.danger : Theme.colors.textPrimary
        }
    }
    background: CristalGlassModifier {
        capsule: true
        opacity: button.down ? 0.8 : 1
    }
}
