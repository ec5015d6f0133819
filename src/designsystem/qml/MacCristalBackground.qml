import QtQuick
import Tessaro.DesignSystem

// A pane whose content sits on a still aurora (blur 30); the discs never drift here.
Item {
    id: root

    /// Forbids movement (the aurora here never drifts anyway).
    property bool frozen: false
    /// The pane's content, drawn over the aurora.
    default property alias content: contentHost.data

    CristalAurora {
        anchors.fill: parent
        frozen: root.frozen
        drifts: false
        intensity: Theme.dark ? 0.38 : 0.75
        blurRadius: 30
    }

    Item {
        id: contentHost
        anchors.fill: parent
    }
}
