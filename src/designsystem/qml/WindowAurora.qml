import QtQuick
import Tessaro.DesignSystem

// The window-wide aurora: strong blur (67), lighter in dark appearance, drifting only when asked.
Item {
    id: root

    /// Forbids movement.
    property bool frozen: false
    /// Asks the discs to drift.
    property bool drifts: false

    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.auroraBackground
    }

    CristalAurora {
        anchors.fill: parent
        frozen: root.frozen
        drifts: root.drifts
        intensity: Theme.dark ? 0.42 : 0.75
        blurRadius: 67
    }
}
