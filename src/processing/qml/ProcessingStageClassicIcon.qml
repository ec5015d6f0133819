import QtQuick
import QtQuick.Controls as Controls
import Tessaro.DesignSystem

// The classic look's stage icon: a check when done, a spinner over an invisible circle while
// running, a faint circle when pending, a warning triangle when failed. A change of symbol fades
// through, or switches at once under reduced motion.
Item {
    id: root

    /// "done", "current", "pending" or "failed".
    property string stageState: "pending"
    /// Side of the symbol, in pixels: the row label's text size.
    property real size: Theme.fonts.body.pixelSize

    readonly property bool running: stageState === "current"

    implicitWidth: Math.max(symbol.width, spinner.width)
    implicitHeight: Math.max(symbol.height, spinner.height)
    Accessible.ignored: true

    SymbolImage {
        id: symbol
        objectName: "processing.stageIcon.symbol"
        anchors.centerIn: parent
        size: root.size
        name: root.stageState === "done" ? "checkmark.circle.fill"
              : root.stageState === "failed" ? "exclamationmark.triangle.fill" : "circle"
        color: root.stageState === "done" ? Theme.colors.success
               : root.stageState === "failed" ? Theme.colors.danger : Theme.colors.muted
        // The running stage keeps the circle's place under the spinner.
        opacity: root.running ? 0 : 1

        Behavior on name {
            enabled: !Theme.reduceMotion
            SequentialAnimation {
                NumberAnimation { target: symbol; property: "scale"; to: 0.6; duration: 90; easing.type: Easing.InQuad }
                PropertyAction {}
                NumberAnimation { target: symbol; property: "scale"; to: 1; duration: 160; easing.type: Easing.OutBack }
            }
        }
    }

    Controls.BusyIndicator {
        id: spinner
        objectName: "processing.stageIcon.spinner"
        anchors.centerIn: parent
        width: root.size
        height: root.size
        padding: 0
        // The spinner's dots take the muted colour of the circle it stands over.
        palette.dark: Theme.colors.muted
        running: root.running
        opacity: root.running ? 1 : 0
        visible: opacity > 0

        DSAnimationModifier on opacity { motion: "cardAppear" }
    }
}
