import QtQuick
import Tessaro.DesignSystem
import QtQuick.Window

// The soft background of windows and large screens: three blurred discs (violet, sky, lilac) over the
// aurora background colour. Each disc is blurred once into a cached bitmap and only moved, scaled or
// faded afterwards, so drifting costs no drawing per frame. Never takes clicks or focus, and is hidden
// from assistive technologies.
Item {
    id: root

    /// The caller forbids movement (for example while recording).
    property bool frozen: false
    /// The caller asks the discs to drift.
    property bool drifts: false
    /// Opacity of each disc before blurring, limited to 0…1.
    property real intensity: 0.75
    /// Blur radius of the discs, in pixels.
    property real blurRadius: 30

    // Linux reports no dimmed-display state; a minimised or hidden window counts as in the background.
    readonly property bool onScreen: visible && Window.window !== null
                                     && Window.window.visibility !== Window.Minimized
                                     && Window.window.visibility !== Window.Hidden
    /// Whether the discs are drifting now.
    readonly property bool animates: drifts && onScreen && !frozen && !Theme.reduceMotion
    readonly property real opacityUsed: Math.max(0, Math.min(1, intensity))
    readonly property int inset: Theme.auroraInset(blurRadius)

    // Bitmaps are rendered for the width the view settles at: while a window is being resized the
    // current bitmaps are stretched, and new ones are asked for once the size stops changing.
    property real renderedWidth: 0

    clip: true
    Accessible.ignored: true

    onWidthChanged: {
        if (renderedWidth <= 0)
            renderedWidth = width
        else
            settle.restart()
    }
    Component.onCompleted: renderedWidth = width

    Timer {
        id: settle
        interval: 150
        onTriggered: root.renderedWidth = root.width
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.auroraBackground
    }

    Repeater {
        model: Theme.auroraBlobs
        delegate: Image {
            id: disc

            required property var modelData
            readonly property int renderedDiameter: Math.round(modelData.diameter * root.renderedWidth)
            readonly property real side: Math.round(modelData.diameter * root.width) + 2 * root.inset

            x: modelData.centerX * root.width - side / 2
            y: modelData.centerY * root.height - side / 2
            width: side
            height: side
            smooth: true
            cache: true
            source: renderedDiameter > 0
                    ? Theme.imageBase + "aurora/" + modelData.token + "/" + renderedDiameter + "/"
                      + root.blurRadius + "/" + root.opacityUsed
                    : ""

            transform: [
                Scale {
                    id: driftScale
                    origin.x: disc.width / 2
                    origin.y: disc.height / 2
                },
                Translate {
                    id: driftMove
                }
            ]

            SequentialAnimation {
                running: root.animates
                loops: Animation.Infinite
                onStopped: {
                    driftMove.x = 0
                    driftMove.y = 0
                    driftScale.xScale = 1
                    driftScale.yScale = 1
                }

                ParallelAnimation {
                    NumberAnimation { target: driftMove; property: "x"; to: disc.modelData.driftX * root.width; duration: 5000; easing.type: Easing.Bezier; easing.bezierCurve: [0.37, 0, 0.63, 1, 1, 1] }
                    NumberAnimation { target: driftMove; property: "y"; to: disc.modelData.driftY * root.height; duration: 5000; easing.type: Easing.Bezier; easing.bezierCurve: [0.37, 0, 0.63, 1, 1, 1] }
                    NumberAnimation { target: driftScale; properties: "xScale,yScale"; to: disc.modelData.driftScale; duration: 5000; easing.type: Easing.Bezier; easing.bezierCurve: [0.37, 0, 0.63, 1, 1, 1] }
                }
                ParallelAnimation {
                    NumberAnimation { target: driftMove; property: "x"; to: 0; duration: 5000; easing.type: Easing.Bezier; easing.bezierCurve: [0.37, 0, 0.63, 1, 1, 1] }
                    NumberAnimation { target: driftMove; property: "y"; to: 0; duration: 5000; easing.type: Easing.Bezier; easing.bezierCurve: [0.37, 0, 0.63, 1, 1, 1] }
                    NumberAnimation { target: driftScale; properties: "xScale,yScale"; to: 1; duration: 5000; easing.type: Easing.Bezier; easing.bezierCurve: [0.37, 0, 0.63, 1, 1, 1] }
                }
            }
        }
    }
}
