import QtQuick
import Tessaro.DesignSystem

// The home card's round record button face: a glowing red disc with a white record dot, which turns
// into a moving waveform while a recording is in progress.
Item {
    id: root

    /// Diameter of the disc.
    property real diameter: 96
    /// Shows the waveform of a recording in progress instead of the record dot.
    property bool recording: false
    /// Brightens the glow under the pointer.
    property bool hovered: false

    implicitWidth: diameter
    implicitHeight: diameter
    Accessible.ignored: true

    // A soft halo stands in for the orb's glow: rings of the record colour fading outwards.
    Repeater {
        model: 3
        delegate: Rectangle {
            required property int index
            anchors.centerIn: parent
            width: root.diameter + (index + 1) * 10
            height: width
            radius: width / 2
            color: Theme.colors.recordRed
            opacity: (root.hovered ? 0.12 : 0.08) / (index + 1)
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.colors.recordRed
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.28) }
            GradientStop { position: 0.55; color: "transparent" }
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: root.diameter * 0.3
        height: width
        radius: width / 2
        color: Theme.colors.onRecordRed
        opacity: root.recording ? 0 : 1
        scale: root.recording ? 0.4 : 1
        DSAnimationModifier on opacity { motion: "cardSpring" }
        DSAnimationModifier on scale { motion: "cardSpring" }
    }

    Row {
        anchors.centerIn: parent
        spacing: root.diameter * 0.05
        opacity: root.recording ? 1 : 0
        DSAnimationModifier on opacity { motion: "cardSpring" }

        Repeater {
            model: [0.45, 0.8, 1.0, 0.7, 0.4]
            delegate: Rectangle {
                id: bar
                required property real modelData
                required property int index
                readonly property real fullHeight: root.diameter * 0.42 * modelData

                anchors.verticalCenter: parent.verticalCenter
                width: root.diameter * 0.06
                height: fullHeight
                radius: width / 2
                color: Theme.colors.onRecordRed

                SequentialAnimation on height {
                    running: root.recording && !Theme.reduceMotion
                    loops: Animation.Infinite
                    alwaysRunToEnd: true
                    PauseAnimation { duration: bar.index * 90 }
                    NumberAnimation { to: bar.fullHeight * 0.45; duration: 320; easing.type: Easing.InOutSine }
                    NumberAnimation { to: bar.fullHeight; duration: 320; easing.type: Easing.InOutSine }
                }
            }
        }
    }
}
