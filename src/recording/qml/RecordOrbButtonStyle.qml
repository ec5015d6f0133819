import QtQuick
import QtQuick.Templates as T
import Tessaro.DesignSystem

// The button around a record orb: the host's label (the orb and its texts) as its content, which
// shrinks a little while pressed, or only dims when the user reduces motion. The whole label is
// the hit area.
T.AbstractButton {
    id: control

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus

    scale: down && !Theme.reduceMotion ? 0.92 : 1
    opacity: down && Theme.reduceMotion ? 0.8 : 1
    DSAnimationModifier on scale { motion: "cardSpring" }
    DSAnimationModifier on opacity { motion: "cardSpring" }

    background: Item {}
}
