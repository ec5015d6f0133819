import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.Recording

// The sound level of one running capture as nine mirrored bars that follow the newest levels,
// with a status word beside or under them. Once the capture is over the bars settle into a small
// three-line glyph with a brass dot; a failed capture shows its message and, when the host allows,
// a retry button.
ColumnLayout {
    id: root

    /// The level history, oldest first, each nominally 0 ... 1.
    property list<real> levels
    /// The capture's state: LiveWaveformLayout.Failed, Preparing, Recording, Paused or Settled.
    property int waveState: LiveWaveformLayout.Preparing
    /// The failure's message, shown while failed.
    property string failureMessage
    /// A heading above the waveform; none when empty.
    property string title
    /// What assistive technologies call the bars.
    property string accessibilityTitle
    /// Upper bound of the bars' height.
    property real maxHeight: 56
    /// Width of one bar, gap between bars and the bars' height before the cap.
    property real barWidth: 4
    property real gap: 4
    property real baseHeight: 48
    /// A failed waveform offers "Retry".
    property bool retryable: false

    /// The user asked to try the capture again.
    signal retry()

    spacing: 8

    LiveWaveformLayout {
        id: layout
        levels: root.levels
        state: root.waveState
        failureMessage: root.failureMessage
        barWidth: root.barWidth
        gap: root.gap
        boxHeight: Math.min(root.maxHeight, root.baseHeight)
    }

    readonly property bool settled: root.waveState === LiveWaveformLayout.Settled
    // Changes are animated only while the application is in front.
    readonly property bool animates: Qt.application.state === Qt.ApplicationActive

    Text {
        Layout.fillWidth: true
        visible: root.title !== ""
        text: root.title
        font: Theme.fonts.subheadlineSemibold
        color: Theme.colors.textPrimary
        Accessible.ignored: true
    }

    GridLayout {
        id: row
        // Side by side when both fit, else the status goes under the bars.
        readonly property bool fits: root.width >= layout.boxWidth + 12 + status.implicitWidth
        Layout.fillWidth: true
        columns: fits ? 2 : 1
        columnSpacing: 12
        rowSpacing: 8

        Item {
            id: box
            objectName: "wave.bars"
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: layout.boxWidth
            implicitHeight: layout.boxHeight
            Accessible.role: Accessible.Indicator
            Accessible.name: root.accessibilityTitle
            Accessible.description: layout.spokenValue

            Repeater {
                model: 9
                delegate: Rectangle {
                    id: bar
                    required property int index
                    readonly property rect frame: layout.bars[index] ?? Qt.rect(0, 0, 0, 0)
                    readonly property string motion: root.settled ? "waveSettle" : "liveWave"
                    x: frame.x
                    y: frame.y
                    width: frame.width
                    height: frame.height
                    radius: Math.min(width, height) / 2
                    color: root.settled ? Theme.colors.textSecondary
                                        : root.waveState === LiveWaveformLayout.Recording ? Theme.colors.accent
                                                                                       : Theme.colors.muted
                    DSAnimationModifier on x { motion: bar.motion; suspended: !root.animates }
                    DSAnimationModifier on y { motion: bar.motion; suspended: !root.animates }
                    DSAnimationModifier on width { motion: bar.motion; suspended: !root.animates }
                    DSAnimationModifier on height { motion: bar.motion; suspended: !root.animates }
                }
            }

            Rectangle {
                objectName: "wave.dot"
                x: layout.dot.x
                y: layout.dot.y
                width: layout.dot.width
                height: layout.dot.height
                radius: width / 2
                color: Theme.colors.brass
                border.width: Theme.dark ? 0 : 1
                border.color: Theme.colors.textPrimary
                opacity: root.settled ? 1 : 0
                visible: opacity > 0
                DSAnimationModifier on opacity { motion: "waveSettle"; suspended: !root.animates }
            }
        }

        Item {
            id: status
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: preparing.visible ? preparing.implicitWidth : paused.visible ? paused.implicitWidth : 0
            implicitHeight: Math.max(preparing.implicitHeight, paused.implicitHeight)
            visible: preparing.visible || paused.visible
            Accessible.ignored: true

            Text {
                id: preparing
                visible: root.waveState === LiveWaveformLayout.Preparing
                text: qsTr("Preparing…")
                font: Theme.fonts.subheadline
                color: Theme.colors.textSecondary
            }
            Row {
                id: paused
                visible: root.waveState === LiveWaveformLayout.Paused
                spacing: 4
                SymbolImage {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "pause.circle"
                    size: Theme.fonts.subheadline.pixelSize
                    color: Theme.colors.textSecondary
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Paused")
                    font: Theme.fonts.subheadline
                    color: Theme.colors.textSecondary
                }
            }
        }
    }

    ColumnLayout {
        objectName: "wave.failure"
        Layout.fillWidth: true
        visible: root.waveState === LiveWaveformLayout.Failed
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            SymbolImage {
                Layout.alignment: Qt.AlignTop
                name: "exclamationmark.triangle"
                size: Theme.fonts.subheadline.pixelSize
                color: Theme.colors.danger
            }
            Text {
                Layout.fillWidth: true
                text: root.failureMessage
                textFormat: Text.PlainText
                font: Theme.fonts.subheadline
                color: Theme.colors.textPrimary
                wrapMode: Text.Wrap
            }
        }
        DSButtonStyle {
            objectName: "wave.retry"
            visible: root.retryable
            variant: "destructive"
            text: qsTr("Retry")
            onClicked: root.retry()
        }
    }
}
