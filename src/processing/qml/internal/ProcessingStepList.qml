import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem

// The stages of one meeting's run, one line each: a state icon (the current one turning) and the title.
ColumnLayout {
    id: root

    /// The state of each stage in order: "done", "current", "pending" or "failed".
    required property var states
    /// The stages' titles, in the same order.
    required property var titles
    /// What screen readers say for each line ("Done: Transcribing").
    required property var labels

    readonly property var symbols: ({ done: "checkmark.circle.fill", current: "circle.dotted.circle",
                                      pending: "circle", failed: "exclamationmark.triangle.fill" })
    readonly property var tones: ({ done: Theme.colors.done, current: Theme.colors.ultramarine,
                                    pending: Theme.colors.textSecondary, failed: Theme.colors.warning })

    spacing: 4

    Repeater {
        model: root.titles.length

        delegate: RowLayout {
            id: line

            required property int index
            // The lists change one after the other when a card changes: a line may briefly outnumber them.
            readonly property string state: root.states[index] ?? "pending"

            objectName: "processingPanel.step"
            spacing: 8
            Accessible.role: Accessible.StaticText
            Accessible.name: root.labels[index] ?? ""

            Item {
                implicitWidth: 14
                implicitHeight: 14
                Layout.alignment: Qt.AlignVCenter

                ReplacingSymbol {
                    id: icon
                    objectName: "processingPanel.stepIcon"
                    anchors.centerIn: parent
                    size: 14
                    name: root.symbols[line.state]
                    color: root.tones[line.state]

                    NumberAnimation on rotation {
                        running: line.state === "current" && !Theme.reduceMotion
                        from: 0
                        to: 360
                        duration: 2000
                        loops: Animation.Infinite
                        onRunningChanged: if (!running) icon.rotation = 0
                    }
                }
            }

            Text {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                text: root.titles[line.index] ?? ""
                font.family: Theme.fonts.caption.family
                font.pixelSize: Theme.fonts.caption.pixelSize
                font.weight: line.state === "current" ? Font.DemiBold : Font.Normal
                color: line.state === "done" ? Theme.colors.done
                     : line.state === "pending" ? Theme.colors.textSecondary
                     : Theme.colors.textPrimary
                elide: Text.ElideRight
                maximumLineCount: 1
                Accessible.ignored: true
            }
        }
    }
}
