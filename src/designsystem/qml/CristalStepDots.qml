import QtQuick
import Tessaro.DesignSystem

// The onboarding step dots: the current step is a 20 px bar, the others small dots; the bar moves
// with the liquid-indicator motion.
Row {
    id: root

    /// Number of steps.
    property int count: 0
    /// Index of the current step, from 0; outside the range no step is current.
    property int current: 0

    spacing: 6

    Repeater {
        model: Math.max(0, root.count)
        delegate: Rectangle {
            required property int index
            readonly property bool isCurrent: index === root.current

            width: isCurrent ? 20 : 7
            height: 7
            radius: 3.5
            color: Qt.rgba(Theme.colors.ultramarine.r, Theme.colors.ultramarine.g, Theme.colors.ultramarine.b,
                           isCurrent ? 1 : 0.25)
            DSAnimationModifier on width { motion: "liquidIndicator" }
        }
    }
}
