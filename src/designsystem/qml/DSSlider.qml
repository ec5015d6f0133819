import QtQuick
import QtQuick.Templates as T
import Tessaro.DesignSystem

// A horizontal slider: a track in a faint wash of the text colour, its filled part in the accent and a
// round knob on the surface colour with a hairline, readable in both appearances. With a `stepSize`
// the value snaps to the steps while dragging.
T.Slider {
    id: control

    implicitWidth: 200
    implicitHeight: Math.max(implicitHandleHeight + topPadding + bottomPadding, 24)
    padding: 2
    snapMode: T.Slider.SnapAlways

    background: Item {
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        width: control.availableWidth
        height: 4
        implicitWidth: 200
        implicitHeight: 4

        Rectangle {
            anchors.fill: parent
            radius: 2
            color: Qt.alpha(Theme.colors.textPrimary, Theme.dark ? 0.22 : 0.14)
        }
        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: Theme.colors.accent
            opacity: control.enabled ? 1 : 0.45
        }
    }

    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: 18
        implicitHeight: 18
        radius: 9
        color: control.pressed ? Theme.colors.selected : Theme.colors.surface
        border.width: 1
        border.color: control.visualFocus ? Theme.colors.accent : Theme.colors.border
    }
}
