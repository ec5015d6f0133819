import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tessaro.DesignSystem

// A group of moments marked under a chapter of the timeline section, compact and indented:
// its kind, time and title, and what the model said of it; plays from its time when the audio
// is here.
AbstractButton {
    id: button

    /// The list row: its roles (symbol, colorToken, kindName, timeText, label, said, why,
    /// count, playable, offsetSeconds).
    required property var row

    /// Play the recording from `seconds`.
    signal play(real seconds)

    objectName: "meeting.timeline.moment"
    enabled: row.playable
    hoverEnabled: enabled
    leftPadding: 32 + 10
    rightPadding: 10
    topPadding: 4 + 6
    bottomPadding: 4 + 6
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
    Accessible.role: row.playable ? Accessible.Button : Accessible.StaticText
    Accessible.name: [row.kindName, row.timeText, row.label, row.said, row.why]
                     .filter(text => text !== "").join(", ")
    Accessible.description: row.playable ? qsTr("Play from this moment") : ""
    onClicked: button.play(row.offsetSeconds)

    background: Item {
        Rectangle {
            x: 32
            width: parent.width - 32
            height: parent.height
            radius: 10
            color: Qt.alpha(Theme.colors[button.row.colorToken], 0.08)
            border.width: 1
            border.color: Qt.alpha(Theme.colors[button.row.colorToken], 0.25)
        }
    }

    contentItem: RowLayout {
        spacing: 8
        SymbolImage {
            Layout.alignment: Qt.AlignTop
            name: button.row.symbol
            color: Theme.colors[button.row.colorToken]
            size: 14 * Theme.textScale
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                //: A marked moment's time and title
                text: qsTr("%1 · %2").arg(button.row.timeText).arg(button.row.label)
                elide: Text.ElideRight
                font: Theme.fonts.calloutMedium
                color: Theme.colors.textPrimary
            }
            Text {
                Layout.fillWidth: true
                visible: text !== ""
                text: button.row.said
                wrapMode: Text.Wrap
                font: Theme.fonts.caption
                color: Theme.colors.textSecondary
            }
        }
        SymbolImage {
            Layout.alignment: Qt.AlignTop
            visible: button.row.playable
            name: "play.circle"
            color: Theme.colors.accent
            size: 16 * Theme.textScale
        }
    }
}
