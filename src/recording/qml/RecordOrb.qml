import QtQuick
import Tessaro.DesignSystem
import Tessaro.Recording
import "internal"

// The face of the big record button: a glossy red disc with a white waveform that breathes while
// idle, a spinner while a recording is prepared, and a fading ring while one runs. It only draws;
// the button, its texts and its accessibility belong to the host.
Column {
    id: root

    /// What the orb shows: RecordOrbMotion.Idle, Preparing or Recording.
    property int phase: RecordOrbMotion.Idle
    /// The disc's diameter at the default text size.
    property real diameter: 96
    /// The text-size metric; the disc grows with it up to 1.4 times.
    property real textScale: 1
    /// A caption under the orb; none when empty.
    property string caption

    readonly property real effectiveDiameter: motion.effectiveDiameter

    spacing: 8

    RecordOrbMotion {
        id: motion
        phase: root.phase
        diameter: root.diameter
        scale: root.textScale
        onScreen: root.visible && root.Window.window !== null && root.Window.window.visible
        inBackground: Qt.application.state === Qt.ApplicationHidden
                      || Qt.application.state === Qt.ApplicationSuspended
        reduceMotion: Theme.reduceMotion
    }

    Item {
        id: area
        objectName: "recordOrb.area"
        readonly property real side: motion.effectiveDiameter
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1.3 * side
        height: width
        Accessible.ignored: true

        Rectangle {
            objectName: "recordOrb.ring"
            anchors.centerIn: parent
            visible: motion.ringShown
            width: motion.ringDiameter
            height: width
            radius: width / 2
            color: "transparent"
            border.width: 2
            border.color: Theme.colors.recordRed
            opacity: motion.ringOpacity
        }

        Item {
            id: orb
            objectName: "recordOrb.disc"
            anchors.centerIn: parent
            width: area.side
            height: width
            scale: motion.orbScale

            // The shadow falls 0.14 D below the disc, blurred over 0.18 D.
            Image {
                readonly property real blur: Math.max(1, Math.round(0.18 * orb.width))
                readonly property var geometry: Theme.shadowGeometry(orb.width / 2, blur)
                x: -geometry.margin
                y: 0.14 * orb.height - geometry.margin
                width: orb.width + 2 * geometry.margin
                height: orb.height + 2 * geometry.margin
                opacity: 0.55
                source: orb.width >= 1 ? Theme.imageBase + "shadow/" + Math.round(orb.width) + "/" + Math.round(orb.height)
                                         + "/" + Math.round(orb.width / 2) + "/" + blur + "/"
                                         + String(Theme.colors.recordRed).substring(1) : ""
            }
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Theme.colors.recordRed
            }
            // A soft highlight toward the top left.
            Canvas {
                anchors.fill: parent
                onWidthChanged: requestPaint()
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    const g = ctx.createRadialGradient(width * 0.35, height * 0.3, 0, width * 0.35, height * 0.3, width / 2)
                    g.addColorStop(0, Qt.rgba(1, 1, 1, 0.38))
                    g.addColorStop(1, Qt.rgba(1, 1, 1, 0))
                    ctx.fillStyle = g
                    ctx.beginPath()
                    ctx.arc(width / 2, height / 2, width / 2, 0, 2 * Math.PI)
                    ctx.fill()
                }
            }
            // The rim: white at the top fading out toward the centre.
            Canvas {
                anchors.fill: parent
                onWidthChanged: requestPaint()
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    const g = ctx.createLinearGradient(0, 0, 0, height / 2)
                    g.addColorStop(0, Qt.rgba(1, 1, 1, 0.45))
                    g.addColorStop(1, Qt.rgba(1, 1, 1, 0))
                    ctx.strokeStyle = g
                    ctx.lineWidth = 1.5
                    ctx.beginPath()
                    ctx.arc(width / 2, height / 2, width / 2 - 0.75, 0, 2 * Math.PI)
                    ctx.stroke()
                }
            }

            OrbSpinner {
                objectName: "recordOrb.spinner"
                anchors.centerIn: parent
                width: 0.32 * orb.width
                height: width
                color: Theme.colors.onRecordRed
                opacity: root.phase === RecordOrbMotion.Preparing ? 1 : 0
                visible: opacity > 0
                DSAnimationModifier on opacity { motion: "cardSpring" }
            }

            // The waveform glyph; while recording a highlight walks across its bars.
            Row {
                objectName: "recordOrb.glyph"
                anchors.centerIn: parent
                spacing: 0.045 * orb.width
                opacity: root.phase === RecordOrbMotion.Preparing ? 0 : 1
                visible: opacity > 0
                DSAnimationModifier on opacity { motion: "cardSpring" }

                Repeater {
                    model: [0.45, 0.8, 1.0, 0.7, 0.4]
                    delegate: Rectangle {
                        required property real modelData
                        required property int index
                        anchors.verticalCenter: parent.verticalCenter
                        width: 0.055 * orb.width
                        height: 0.36 * orb.width * modelData
                        radius: width / 2
                        color: Theme.colors.onRecordRed
                        opacity: motion.glyphHighlight < 0 || motion.glyphHighlight === index ? 1 : 0.45
                    }
                }
            }
        }
    }

    Text {
        objectName: "recordOrb.caption"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.caption !== ""
        width: Math.min(implicitWidth, Math.max(area.width, 200))
        text: root.caption
        font: Theme.fonts.subheadlineSemibold
        color: Theme.colors.textPrimary
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
