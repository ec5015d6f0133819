import QtQuick
import QtQuick.Templates as T
import Tessaro.DesignSystem

// A capsule button: on glass, or filled with the brand colour when prominent. Dims while pressed
// and more when disabled.
T.Button {
    id: pill

    /// Filled with the brand colour instead of glass.
    property bool prominent: false
    /// A symbol before the text; none when empty.
    property string symbol

    readonly property color ink: prominent ? Theme.colors.onUltramarine
                                           : (Theme.dark ? Theme.colors.textPrimary : Theme.colors.ultramarine)

    leftPadding: 12
    rightPadding: 12
    topPadding: 6
    bottomPadding: 6
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    opacity: !enabled ? 0.45 : (pressed ? 0.7 : 1)
    Accessible.role: Accessible.Button
    Accessible.name: text

    contentItem: Row {
        spacing: 6

        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            visible: pill.symbol !== ""
            name: pill.symbol
            color: pill.ink
            size: 15
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: pill.text
            font: Theme.fonts.subheadlineSemibold
            color: pill.ink
        }
    }

    background: Item {
        // The brand capsule's glow: the brand colour at 35 %, 6 px soft, 3 px down.
        Rectangle {
            visible: pill.prominent
            anchors.fill: parent
            anchors.topMargin: 3
            anchors.bottomMargin: -3
            radius: height / 2
            color: Qt.alpha(Theme.colors.ultramarine, 0.35)
        }
        Rectangle {
            visible: pill.prominent
            anchors.fill: parent
            radius: height / 2
            color: Theme.colors.ultramarine
        }
        CristalGlassModifier {
            visible: !pill.prominent
            anchors.fill: parent
            capsule: true
        }
    }
}
