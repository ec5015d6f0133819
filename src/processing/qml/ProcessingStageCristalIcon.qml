import QtQuick
import Tessaro.DesignSystem

// The cristal look's stage icon, drawn: a faint ring while pending, the ring with a turning
// three-quarter arc while running (one turn a second, in step with the clock; still under
// reduced motion), a filled badge with a check when done, a warning triangle when failed.
Item {
    id: root

    /// "done", "current", "pending" or "failed".
    property string stageState: "pending"
    /// Side of the square icon, in pixels.
    property real size: 18 * Theme.textScale

    readonly property real lineWidth: Math.max(size / 9, 2)
    readonly property bool running: stageState === "current"

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Canvas {
        id: track
        objectName: "processing.cristalIcon.track"
        anchors.fill: parent
        opacity: root.running || root.stageState === "pending" ? 1 : 0
        visible: opacity > 0
        onPaint: {
            const context = getContext("2d")
            context.reset()
            context.lineWidth = root.lineWidth
            context.strokeStyle = Qt.alpha(Theme.colors.ultramarine, 0.2)
            context.beginPath()
            context.arc(width / 2, height / 2, (Math.min(width, height) - root.lineWidth) / 2, 0, 2 * Math.PI)
            context.stroke()
        }
        DSAnimationModifier on opacity { motion: "cardSpring" }
    }

    Canvas {
        id: arc
        objectName: "processing.cristalIcon.spinner"
        anchors.fill: parent
        opacity: root.running ? 1 : 0
        visible: opacity > 0
        onPaint: {
            const context = getContext("2d")
            context.reset()
            context.lineWidth = root.lineWidth
            context.lineCap = "round"
            context.strokeStyle = Theme.colors.ultramarine
            context.beginPath()
            const radius = (Math.min(width, height) - root.lineWidth) / 2
            context.arc(width / 2, height / 2, radius, -Math.PI / 2, Math.PI)
            context.stroke()
        }
        DSAnimationModifier on opacity { motion: "cardSpring" }

        FrameAnimation {
            running: root.running && !Theme.reduceMotion && root.visible
            // In phase with the clock, not with the moment the arc appeared; upright when stopped.
            onTriggered: arc.rotation = 360 * (Date.now() / 1000 % 1)
            onRunningChanged: if (!running) arc.rotation = 0
        }
    }

    Rectangle {
        id: badge
        objectName: "processing.cristalIcon.badge"
        anchors.fill: parent
        radius: width / 2
        color: Theme.colors.done
        opacity: root.stageState === "done" ? 1 : 0
        scale: root.stageState === "done" || Theme.reduceMotion ? 1 : 0.2
        visible: opacity > 0

        SymbolImage {
            anchors.centerIn: parent
            name: "checkmark"
            size: root.size * 0.55
            color: Theme.colors.onUltramarine
        }
        DSAnimationModifier on opacity { motion: "cardSpring" }
        DSAnimationModifier on scale { motion: "cardSpring" }
    }

    SymbolImage {
        id: failure
        objectName: "processing.cristalIcon.failure"
        anchors.centerIn: parent
        name: "exclamationmark.triangle.fill"
        size: root.size * 0.9
        color: Theme.colors.danger
        opacity: root.stageState === "failed" ? 1 : 0
        visible: opacity > 0
        DSAnimationModifier on opacity { motion: "cardSpring" }
    }

    Connections {
        target: Theme
        function onAppearanceChanged() {
            track.requestPaint()
            arc.requestPaint()
        }
    }
}
