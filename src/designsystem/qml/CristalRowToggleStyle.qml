import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import QtQuick.Templates as T

// A settings row with a switch: the label wraps to the width (never truncated) and the switch,
// tinted in the done colour, stays vertically centred at the trailing edge. One switch for
// assistive technologies, named by the label.
T.Switch {
    id: control

    Layout.fillWidth: true
    spacing: 12
    font: Theme.fonts.body
    implicitWidth: implicitContentWidth + implicitIndicatorWidth + spacing
    implicitHeight: Math.max(implicitContentHeight, implicitIndicatorHeight)
    Accessible.name: text

    indicator: Rectangle {
        x: control.width - width
        y: (control.height - height) / 2
        implicitWidth: 38
        implicitHeight: 22
        radius: height / 2
        color: control.checked ? Theme.colors.done : Theme.colors.border
        opacity: control.enabled ? 1 : 0.5

        Rectangle {
            width: 18
            height: 18
            radius: 9
            y: 2
            x: control.checked ? parent.width - width - 2 : 2
            color: "white"
            DSAnimationModifier on x { motion: "cardSpring" }
        }
    }

    contentItem: Text {
        text: control.text
        font: control.font
        color: Theme.colors.textPrimary
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
        rightPadding: control.indicator.width + control.spacing
    }
}
