import QtQuick

// A small indeterminate progress indicator: eight fading dots turning around the centre.
Item {
    id: root

    property color color: "black"
    property real diameter: 16

    implicitWidth: diameter
    implicitHeight: diameter
    Accessible.role: Accessible.Indicator

    Repeater {
        model: 8
        delegate: Rectangle {
            required property int index
            readonly property real angle: index * Math.PI / 4
            width: root.diameter * 0.18
            height: width
            radius: width / 2
            color: root.color
            opacity: 0.25 + 0.75 * index / 7
            x: root.diameter / 2 + Math.cos(angle) * (root.diameter / 2 - width / 2) - width / 2
            y: root.diameter / 2 + Math.sin(angle) * (root.diameter / 2 - width / 2) - height / 2
        }
    }

    RotationAnimator on rotation {
        from: 0
        to: 360
        duration: 1000
        loops: Animation.Infinite
        running: root.visible
    }
}
