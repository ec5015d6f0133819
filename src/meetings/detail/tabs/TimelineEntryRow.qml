import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tessaro.DesignSystem

// One chapter of the timeline section: kind, time, label and detail, who was speaking, and, when
// the audio is here, a button over the whole row that plays from that moment.
AbstractButton {
    id: button

    /// The list row: its roles (symbol, colorToken, kindName, timeText, label, detail,
    /// speakerName, speakerIndex, playable, offsetSeconds).
    required property var row

    /// Play the recording from `seconds`.
    signal play(real seconds)

    objectName: "meeting.timeline.entry"
    enabled: row.playable
    hoverEnabled: enabled
    padding: 12
    implicitWidth: contentItem.implicitWidth + 24
    implicitHeight: contentItem.implicitHeight + 24
    Accessible.role: row.playable ? Accessible.Button : Accessible.StaticText
    Accessible.name: [row.kindName, row.timeText, row.label, row.detail, row.speakerName]
                     .filter(text => text !== "").join(", ")
    Accessible.description: row.playable ? qsTr("Play from this moment") : ""
    ToolTip.text: qsTr("Play from this moment")
    ToolTip.visible: hovered && row.playable
    onClicked: button.play(row.offsetSeconds)

    background: CristalGlassModifier {
        cornerRadius: 14
        opacity: button.pressed ? 0.8 : 1
    }

    contentItem: RowLayout {
        spacing: 12

        SymbolImage {
            Layout.preferredWidth: 20
            Layout.alignment: Qt.AlignTop
            name: button.row.symbol
            color: Theme.colors[button.row.colorToken]
            size: 16 * Theme.textScale
        }
        Text {
            Layout.alignment: Qt.AlignTop
            topPadding: 2
            text: button.row.timeText
            font: Theme.fonts.captionMonospacedDigits
            color: Theme.colors.textSecondary
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Text {
                Layout.fillWidth: true
                text: button.row.label
                wrapMode: Text.Wrap
                font: Theme.fonts.bodyMedium
                color: Theme.colors.textPrimary
            }
            Text {
                Layout.fillWidth: true
                visible: text !== ""
                text: button.row.detail
                wrapMode: Text.Wrap
                font: Theme.fonts.callout
                color: Theme.colors.textSecondary
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignTop
            visible: button.row.speakerIndex >= 1
            spacing: 4
            Rectangle {
                width: 8
                height: 8
                radius: 4
                color: Theme.speakerPalette.length > 0
                       ? Theme.speakerPalette[(button.row.speakerIndex - 1) % Theme.speakerPalette.length]
                       : Theme.colors.accent
            }
            Text {
                text: button.row.speakerName
                font: Theme.fonts.captionSemibold
                color: Theme.colors.textPrimary
            }
        }
        SymbolImage {
            Layout.alignment: Qt.AlignTop
            visible: button.row.playable
            name: "play.circle"
            color: Theme.colors.accent
            size: 18 * Theme.textScale
        }
    }
}
