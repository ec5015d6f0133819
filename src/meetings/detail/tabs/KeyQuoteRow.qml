import QtQuick
import QtQuick.Templates as T
import Tessaro.DesignSystem

// One key quote: the words in italics, then who said it and when. A quote with a time whose audio
// is here plays the recording from that moment.
T.AbstractButton {
    id: row

    required text
    required property string speakerLabel
    required property string timeText
    required property double offsetSeconds
    required property bool isPlayable

    /// The user chose to play from the quote's time.
    signal played(double seconds)

    width: parent ? parent.width : implicitWidth
    implicitHeight: content.implicitHeight
    enabled: isPlayable
    hoverEnabled: isPlayable
    focusPolicy: isPlayable ? Qt.StrongFocus : Qt.NoFocus
    objectName: "meeting.insights.quote"
    Accessible.role: isPlayable ? Accessible.Button : Accessible.StaticText
    Accessible.name: [text, speakerLabel, timeText].filter(part => part !== "").join(", ")
    onClicked: played(offsetSeconds)

    contentItem: Column {
        id: content
        width: row.width
        spacing: 4

        Text {
            width: parent.width
            text: row.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Theme.fonts.body.family
            font.pixelSize: Theme.fonts.body.pixelSize
            font.italic: true
            color: Theme.colors.textPrimary
        }
        Row {
            spacing: 8
            visible: row.speakerLabel !== "" || row.timeText !== ""
            Text {
                visible: row.speakerLabel !== ""
                text: row.speakerLabel
                textFormat: Text.PlainText
                font: Theme.fonts.caption
                color: Theme.colors.textSecondary
            }
            Text {
                visible: row.timeText !== ""
                text: row.timeText
                font: Theme.fonts.captionMonospacedDigits
                color: row.hovered ? Theme.colors.accentText : Theme.colors.textSecondary
            }
        }
    }
}
