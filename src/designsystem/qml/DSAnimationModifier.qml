import QtQuick
import Tessaro.DesignSystem

// Animates changes of one property with a named motion of the catalogue, in its reduced form when the
// user reduces motion; a motion without animation applies the change at once.
// Use: `DSAnimationModifier on scale { motion: "cardSpring" }`.
Behavior {
    id: root

    /// The motion's name ("cardSpring", "liquidIndicator"…).
    property string motion: "cardSpring"
    /// Holds the animation back, for example until a view has found its first place.
    property bool suspended: false
    readonly property var timing: Theme.motions[motion]

    enabled: !suspended && root.timing.animates

    NumberAnimation {
        duration: root.timing.duration
        easing: root.timing.easing
    }
}
