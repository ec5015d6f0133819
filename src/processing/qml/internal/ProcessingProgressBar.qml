import QtQuick
import Tessaro.DesignSystem

// A thin capsule that fills from the leading edge, from the second speaker colour to ultramarine.
Item {
    id: root

    /// Progress, 0 to 1; values outside are clamped.
    property real fraction: 0

    readonly property real shownFraction: Math.max(0, Math.min(1, fraction))

    implicitHeight: 5
    implicitWidth: 120

    Accessible.role: Accessible.ProgressBar
    Accessible.name: qsTr("Progress")
    Accessible.description: Math.round(shownFraction * 100) + Qt.locale().percent

    Rectangle {
        objectName: "processingPanel.progressTrack"
        anchors.fill: parent
        radius: height / 2
        color: Qt.alpha(Theme.colors.ultramarine, 0.12)
    }

    Rectangle {
        objectName: "processingPanel.progressFill"
        height: parent.height
        width: parent.width * root.shownFraction
        visible: width > 0
        radius: height / 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.colors.speaker2 }
            GradientStop { position: 1; color: Theme.colors.ultramarine }
        }
        DSAnimationModifier on width { motion: "processingStageAdvance" }
    }
}
