import QtQuick
import Tessaro.DesignSystem

// The onboarding headline "Record. Understand. Decide.": each time it is shown its lines slide up
// into view one after another (0.3 s, then every 0.55 s); with reduced motion they fade in at once.
// Assistive technologies read the three lines as one phrase.
Item {
    id: root

    /// How many lines are shown.
    property int revealed: 0
    readonly property var verbs: [qsTranslate("Cristal", "Record."), qsTranslate("Cristal", "Understand."),
                                  qsTranslate("Cristal", "Decide.")]

    // From the lines' natural widths, never from this view's own width, so layouts settle.
    implicitWidth: {
        let widest = 0
        for (let i = 0; i < lines.children.length; ++i)
            widest = Math.max(widest, lines.children[i].implicitWidth)
        return widest
    }
    implicitHeight: lines.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: verbs.join(" ")

    onVisibleChanged: if (visible) reveal.begin()
    Component.onCompleted: if (visible) reveal.begin()

    Timer {
        id: reveal

        function begin() {
            root.revealed = 0
            interval = Theme.reduceMotion ? 0 : 300
            restart()
        }

        onTriggered: {
            root.revealed += 1
            if (root.revealed < root.verbs.length) {
                interval = Theme.reduceMotion ? 0 : 550
                restart()
            }
        }
    }

    Column {
        id: lines
        width: root.width

        Repeater {
            model: root.verbs.length
            delegate: Item {
                id: line

                required property int index
                readonly property bool shown: index < root.revealed

                width: root.width
                implicitWidth: label.implicitWidth
                height: label.implicitHeight
                clip: true

                DSDisplayModifier {
                    id: label
                    width: parent.width
                    style: "hero"
                    text: root.verbs[line.index]
                    color: line.index === root.verbs.length - 1 ? Theme.colors.ultramarine : Theme.colors.textPrimary
                    maximumLineCount: 1
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.round(font.pixelSize * 0.4)
                    elide: Text.ElideRight
                    Accessible.ignored: true

                    y: line.shown || Theme.reduceMotion ? 0 : line.height
                    opacity: line.shown || !Theme.reduceMotion ? 1 : 0
                    DSAnimationModifier on y { motion: "cardSpring" }
                    DSAnimationModifier on opacity { motion: "cardSpring" }
                }
            }
        }
    }
}
