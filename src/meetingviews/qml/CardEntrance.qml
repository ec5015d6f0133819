import QtQuick
import Tessaro.DesignSystem

// Brings a card in once: from transparent and 8 px lower (no movement with reduced motion), a
// little later for each position down the list. Does nothing unless `active` when the card is made.
SequentialAnimation {
    id: root

    /// The card to bring in; it needs a Translate transform named in `shift`.
    property Item target
    /// The card's move.
    property Translate shift
    /// The card's position in its list.
    property int index: 0
    /// Whether the screen's entrance window is open.
    property bool active: false

    readonly property var spec: Theme.motions.cardAppear

    PauseAnimation { duration: Theme.reduceMotion ? 0 : 30 * Math.min(Math.max(root.index, 0), 7) }
    ParallelAnimation {
        NumberAnimation {
            target: root.target
            property: "opacity"
            from: 0
            to: 1
            duration: root.spec.duration
            easing: root.spec.easing
        }
        NumberAnimation {
            target: root.shift
            property: "y"
            from: Theme.reduceMotion ? 0 : 8
            to: 0
            duration: root.spec.duration
            easing: root.spec.easing
        }
    }

    /// Starts the entrance when the window is open; otherwise the card simply stays in place.
    function begin() {
        if (active && spec.animates) {
            target.opacity = 0
            start()
        }
    }
}
