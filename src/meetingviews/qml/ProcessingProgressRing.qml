import QtQuick
import Tessaro.DesignSystem

// The compact progress ring of a meeting card: a faint full circle and, over it, an arc from the
// top clockwise as far as the fraction. Drawn in the accent colour, or in the primary text colour
// on a selected card. The card's text carries its meaning, so it is hidden from accessibility.
Item {
    id: root

    /// Progress, 0 to 1; values outside are clamped.
    property real fraction: 0
    /// True when the card that shows the ring is selected.
    property bool isSelected: false
    /// Side of the ring, in pixels; cards pass 16 scaled with the text size.
    property real size: 16 * Theme.textScale

    readonly property real lineWidth: Math.max(2, size / 6)
    readonly property color ink: isSelected ? Theme.colors.textPrimary : Theme.colors.accent
    property real shownFraction: Math.min(Math.max(fraction, 0), 1)

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    DSAnimationModifier on shownFraction { motion: "processingStageAdvance" }
    onShownFractionChanged: canvas.requestPaint()
    onInkChanged: canvas.requestPaint()

    Canvas {
        id: canvas
        anchors.fill: parent
        onPaint: {
            const context = getContext("2d")
            context.reset()
            // The circle is inset by half the line, so the stroke just fills the frame.
            const radius = (Math.min(width, height) - root.lineWidth) / 2
            context.lineWidth = root.lineWidth
            context.strokeStyle = Qt.alpha(root.ink, 0.22)
            context.lineCap = "butt"
            context.beginPath()
            context.arc(width / 2, height / 2, radius, 0, 2 * Math.PI)
            context.stroke()
            if (root.shownFraction <= 0)
                return
            context.strokeStyle = root.ink
            context.lineCap = "round"
            context.beginPath()
            context.arc(width / 2, height / 2, radius, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * root.shownFraction)
            context.stroke()
        }
    }
}
