import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaro.DesignSystem

// The sidebar's sign that a recording runs, whatever section is shown: a red dot that pulses
// (still while paused or with reduced motion), what the recording is doing, and a chevron. A click
// goes to the recording.
T.AbstractButton {
    id: control

    /// The recording is paused: amber and still.
    property bool paused: false

    readonly property color tint: paused ? Theme.colors.warning : Theme.colors.recordText

    hoverEnabled: true
    leftPadding: 10
    rightPadding: 10
    topPadding: 7
    bottomPadding: 7
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.description: qsTr("Opens the recording screen")

    contentItem: RowLayout {
        spacing: 8

        Rectangle {
            id: dot
            implicitWidth: 9
            implicitHeight: 9
            radius: 4.5
            color: control.tint
            SequentialAnimation on opacity {
                running: !control.paused && !Theme.reduceMotion && control.visible
                loops: Animation.Infinite
                alwaysRunToEnd: true
                NumberAnimation { to: 0.3; duration: 700; easing.type: Easing.InOutSine }
                NumberAnimation { to: 1; duration: 700; easing.type: Easing.InOutSine }
            }
        }
        Text {
            Layout.fillWidth: true
            text: control.text
            font: Theme.fonts.subheadlineSemibold
            color: control.tint
            elide: Text.ElideRight
        }
        SymbolImage {
            name: "chevron.right"
            size: 12
            color: control.tint
        }
    }

    background: Rectangle {
        radius: 8
        color: Qt.alpha(control.tint, control.down ? 0.24 : control.hovered ? 0.18 : 0.12)
        border.color: Qt.alpha(control.tint, 0.35)
    }
}
