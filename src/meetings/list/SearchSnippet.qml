import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.MeetingViews

// Where a search matched a meeting: the field's tile, its title with the moment in the recording,
// and the passage with the query's words highlighted, cut after three lines.
Rectangle {
    id: snippet

    /// The field's display title ("Transcript").
    property string fieldTitle
    /// The field's symbol.
    property string symbol
    /// The moment as a clock ("12:04"); empty without one.
    property string time
    /// The passage as rich text, already highlighted.
    property string passage

    implicitWidth: layout.implicitWidth + 16
    implicitHeight: layout.implicitHeight + 16
    radius: 8
    color: Qt.alpha(Theme.colors.ultramarine, 0.06)

    RowLayout {
        id: layout
        x: 8
        y: 8
        width: snippet.width - 16
        spacing: 12

        MeetingIconTile {
            Layout.alignment: Qt.AlignTop
            systemImage: snippet.symbol
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 4

            RowLayout {
                spacing: 4
                Text {
                    text: snippet.fieldTitle
                    font: Theme.fonts.captionSemibold
                    color: Theme.colors.ultramarine
                }
                Text {
                    visible: snippet.time !== ""
                    text: "·"
                    font: Theme.fonts.captionSemibold
                    color: Theme.colors.ultramarine
                }
                Text {
                    objectName: "meetings.snippet.time"
                    visible: snippet.time !== ""
                    text: snippet.time
                    font: Theme.fonts.captionMonospacedDigits
                    color: Theme.colors.ultramarine
                }
            }

            Text {
                objectName: "meetings.snippet.passage"
                Layout.fillWidth: true
                text: snippet.passage
                textFormat: Text.RichText
                font: Theme.fonts.callout
                color: Theme.colors.textPrimary
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }
        }
    }
}
