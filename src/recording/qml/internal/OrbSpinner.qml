import QtQuick

// The orb's progress indicator: an open ring turning once a second.
Item {
    id: root

    property color color: "white"

    Canvas {
        id: arc
        anchors.fill: parent
        onWidthChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.strokeStyle = root.color
            ctx.lineWidth = Math.max(2, width / 9)
            ctx.lineCap = "round"
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, width / 2 - ctx.lineWidth, 0, 1.5 * Math.PI)
            ctx.stroke()
        }
        RotationAnimator on rotation {
            running: root.visible
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
        }
    }
}
