import QtQuick
import Tessaro.DesignSystem
import QtQuick.Layouts
import QtQuick.Templates as T
import "internal"

// The capsule button of the Cristal look, in four kinds: "record" (red, glowing), "primary"
// (ultramarine), "glass" (on glass) and "brass". Prominent buttons are larger and fill their row.
T.Button {
    id: control

    /// "record", "primary", "glass" or "brass".
    property string kind: "primary"
    /// Large form that takes the whole width offered by a layout.
    property bool prominent: false

    readonly property color foreground: kind === "record" ? Theme.colors.onRecordRed
                                      : kind === "primary" ? Theme.colors.onUltramarine
                                      : kind === "glass" ? (Theme.dark ? Theme.colors.textPrimary : Theme.colors.ultramarine)
                                      : Theme.colors.onBrass

    Layout.fillWidth: prominent
    font: prominent ? Theme.fonts.bodyMedium : Theme.fonts.calloutMedium
    leftPadding: prominent ? 24 : 16
    rightPadding: leftPadding
    topPadding: prominent ? 12 : 8
    bottomPadding: topPadding
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    opacity: enabled ? 1 : 0.4
    scale: down && !Theme.reduceMotion ? 0.96 : 1
    DSAnimationModifier on scale { motion: "cardSpring" }

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.foreground
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Item {
        DropShadow {
            anchors.fill: parent
            visible: control.kind === "record"
            cornerRadius: height / 2
            radius: 10
            offsetY: 6
            color: Theme.colors.recordRed
            opacity: control.enabled ? 0.35 : 0
        }
        CristalGlassModifier {
            anchors.fill: parent
            visible: control.kind === "glass"
            capsule: true
        }
        Rectangle {
            anchors.fill: parent
            visible: control.kind !== "glass"
            radius: height / 2
            color: control.kind === "record" ? Theme.colors.recordRed
                 : control.kind === "primary" ? Theme.colors.ultramarine
                 : Theme.colors.brass
            border.width: control.kind === "brass" && !Theme.dark ? 1 : 0
            border.color: Theme.colors.textPrimary
        }
    }
}
