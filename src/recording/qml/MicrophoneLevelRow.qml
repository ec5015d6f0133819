import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem

// The live microphone meter before a recording: a label, 28 bars of the recent levels (newest on
// the right) and a one-word verdict on the input level.
RowLayout {
    id: root

    /// Recent levels, oldest first, each 0 … 1; at most the last 28 are drawn.
    required property list<real> levels
    /// The verdict, already translated ("Optimal").
    required property string verdict
    /// The verdict's colour key: "quiet", "optimal" or "loud".
    required property string tone

    readonly property int barCount: 28

    spacing: 12
    objectName: "record.micLevel"
    Accessible.role: Accessible.Indicator
    Accessible.name: qsTr("Microphone level")
    Accessible.description: verdict

    Text {
        text: qsTr("Level")
        font: Theme.fonts.callout
        color: Theme.colors.textSecondary
        Accessible.ignored: true
    }

    Item {
        id: meter
        Layout.fillWidth: true
        Layout.minimumWidth: 81 + root.barCount
        Layout.preferredHeight: 20
        Accessible.ignored: true

        readonly property real barWidth: Math.max((width - 81) / root.barCount, 1)
        readonly property int firstLevel: root.barCount - Math.min(root.levels.length, root.barCount)
        readonly property int skipped: Math.max(root.levels.length - root.barCount, 0)

        Repeater {
            model: root.barCount
            Rectangle {
                required property int index
                readonly property bool hasLevel: index >= meter.firstLevel
                readonly property real level: hasLevel ? root.levels[meter.skipped + index - meter.firstLevel] : 0
                x: index * (meter.barWidth + 3)
                width: meter.barWidth
                height: hasLevel ? Math.max(level * meter.height, 3) : 3
                y: (meter.height - height) / 2
                radius: Math.min(width, height) / 2
                color: Theme.colors.ultramarine
                opacity: hasLevel ? 1 : 0.2
            }
        }
    }

    Text {
        Layout.minimumWidth: 64
        horizontalAlignment: Text.AlignRight
        text: root.verdict
        font: Theme.fonts.captionSemibold
        color: root.tone === "optimal" ? Theme.colors.done
             : root.tone === "loud" ? Theme.colors.recordText : Theme.colors.textSecondary
        Accessible.ignored: true
    }
}
