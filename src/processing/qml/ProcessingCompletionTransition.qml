import QtQuick
import Tessaro.DesignSystem

// Holds the part of a meeting screen that depends on its status and swaps it when the meeting
// enters or leaves processing: the old content fades out, the new one fades in rising 8 pixels
// (only fading under reduced motion). Changes on one side of that line update the content in place.
Item {
    id: root

    /// The meeting's status, as stored ("processingAI", "ready"…).
    property string status
    /// The content, made afresh at each crossing of the processing line.
    property Component content

    readonly property bool processing: status === "processingTranscription" || status === "processingAI"
    /// The holder of the content shown now; a new one at each crossing.
    property Item shown: null

    implicitWidth: shown ? shown.implicitWidth : 0
    implicitHeight: shown ? shown.implicitHeight : 0

    function swap(animated) {
        const leaving = root.shown
        root.shown = holder.createObject(root, animated ? {} : {opacity: 1, y: 0})
        root.shown.opacity = 1
        root.shown.y = 0
        if (leaving) {
            leaving.opacity = 0
            leaving.destroy(animated ? Theme.motions.cardAppear.duration + 50 : 0)
        }
    }

    onProcessingChanged: swap(true)
    Component.onCompleted: swap(false)

    Component {
        id: holder
        Item {
            objectName: "processing.transition.content"
            width: root.width
            implicitWidth: loader.implicitWidth
            implicitHeight: loader.implicitHeight
            opacity: 0
            y: Theme.reduceMotion ? 0 : 8
            DSAnimationModifier on opacity { motion: "cardAppear" }
            DSAnimationModifier on y { motion: "cardAppear" }

            Loader {
                id: loader
                width: parent.width
                sourceComponent: root.content
            }
        }
    }
}
