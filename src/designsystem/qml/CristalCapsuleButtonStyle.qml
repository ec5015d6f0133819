import QtQuick
import Tessaro.DesignSystem
import QtQuick.Templates as T
import "internal"

// The filled capsule for the main action of a card or sheet, with a soft top highlight and a glow in
// its own colour. Pressing shrinks it to 96 %, or dims it to 80 % when motion is reduced.
T.Button {
    id: control

    /// Colour of the capsule.
    property color fill: Theme.colors.ultramarine
    /// Colour of the title.
    property color foreground: Theme.colors.onUltramarine

    font.family: Theme.fonts.body.family
    font.pixelSize: Theme.fonts.body.pixelSize
    font.weight: Font.DemiBold
    leftPadding: 18
    rightPadding: 18
    topPadding: 9
    bottomPadding: 9
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    opacity: !enabled ? 0.45 : down && Theme.reduceMotion ? 0.8 : 1
    scale: down && !Theme.reduceMotion ? 0.96 : 1
    DSAnimationModifier on scale { motion: "cardSpring" }
    DSAnimationModifier on opacity { motion: "cardSpring" }

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.foreground
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Item {
        DropShadow {
            anchors.fill: parent
            cornerRadius: height / 2
            radius: 8
            offsetY: 5
            color: control.fill
            opacity: 0.35
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: control.fill
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.2) }
                GradientStop { position: 1; color: "transparent" }
            }
        }
    }
}
