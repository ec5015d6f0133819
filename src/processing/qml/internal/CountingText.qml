import QtQuick
import Tessaro.DesignSystem

// A counter's text ("Step 2 of 6") whose new value rolls in from below as the old one fades,
// as counting upwards reads; under reduced motion it changes at once.
Text {
    id: counter

    Behavior on text {
        enabled: !Theme.reduceMotion
        SequentialAnimation {
            ParallelAnimation {
                NumberAnimation { target: counter; property: "opacity"; to: 0; duration: 90 }
                NumberAnimation { target: counter; property: "topPadding"; to: -4; duration: 90 }
            }
            PropertyAction {}
            PropertyAction { target: counter; property: "topPadding"; value: 4 }
            ParallelAnimation {
                NumberAnimation { target: counter; property: "opacity"; to: 1; duration: 150 }
                NumberAnimation { target: counter; property: "topPadding"; to: 0; duration: 150 }
            }
        }
    }
}
