import QtQuick
import Tessaro.DesignSystem
import QtQuick.Layouts
import QtQuick.Templates as T
import "internal"

// The full-width red record button at the foot of the main window's sidebar, showing the record
// command's shortcut beside its title.
T.Button {
    id: control

    Layout.fillWidth: true
    font.family: Theme.fonts.body.family
    font.pixelSize: Theme.fonts.body.pixelSize
    font.weight: Font.DemiBold
    topPadding: 10
    bottomPadding: 10
    leftPadding: 12
    rightPadding: 12
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    opacity: !enabled ? 0.5 : down && Theme.reduceMotion ? 0.8 : 1
    scale: down && !Theme.reduceMotion ? 0.96 : 1
    DSAnimationModifier on scale { motion: "cardSpring" }
    DSAnimationModifier on opacity { motion: "cardSpring" }

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: control.text
                font: control.font
                color: Theme.colors.onRecordRed
            }
            ShortcutChip {
                anchors.verticalCenter: parent.verticalCenter
                symbol: "Ctrl+R"
                color: Theme.colors.onRecordRed
            }
        }
    }

    background: Item {
        DropShadow {
            anchors.fill: parent
            cornerRadius: height / 2
            radius: 10
            offsetY: 6
            color: Theme.colors.recordRed
            opacity: 0.4
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.colors.recordRed
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.22) }
                GradientStop { position: 1; color: "transparent" }
            }
        }
    }
}
