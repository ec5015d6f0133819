import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem

// One transcript line: the speaker header at a change of speaker, the text, its translation and
// the line's tags. The user's own lines lean to the trailing edge, the others to the leading one.
Item {
    id: bubble

    property string text
    property string translation
    property string speakerLabel
    property string detectedSpeaker
    property color speakerColor
    property string startTimeText
    property bool isMe: false
    property bool showsSpeaker: false
    property bool edited: false
    property bool possibleNoise: false
    property string interviewRole

    implicitHeight: column.implicitHeight + 24
    Accessible.ignored: true

    ColumnLayout {
        id: column
        width: Math.min(bubble.width, 720)
        x: bubble.isMe ? bubble.width - width : 0
        spacing: 6

        RowLayout {
            visible: bubble.showsSpeaker
            spacing: 6
            Rectangle {
                width: 8
                height: 8
                radius: 4
                color: bubble.speakerColor
            }
            Text {
                text: bubble.detectedSpeaker !== "" ? bubble.detectedSpeaker : bubble.speakerLabel
                textFormat: Text.PlainText
                font: Theme.fonts.captionSemibold
                color: Theme.colors.textPrimary
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: body.implicitHeight + 20
            radius: 14
            // Your own lines are tinted with the accent over the same surface as the others, so
            // that their text reads as well whatever colour the window's aurora shows behind.
            color: Qt.alpha(Theme.colors.surface, 0.72)
            border.width: 1
            border.color: Qt.alpha(Theme.colors.border, 0.6)

            Rectangle {
                anchors.fill: parent
                visible: bubble.isMe
                radius: parent.radius
                color: Qt.alpha(Theme.colors.accent, Theme.dark ? 0.22 : 0.12)
            }

            ColumnLayout {
                id: body
                x: 12
                y: 10
                width: parent.width - 24
                spacing: 4

                Text {
                    objectName: "meeting.transcript.text"
                    Layout.fillWidth: true
                    text: bubble.text
                    textFormat: Text.PlainText
                    font: Theme.fonts.body
                    color: Theme.colors.textPrimary
                    opacity: bubble.possibleNoise ? 0.6 : 1
                    wrapMode: Text.Wrap
                }
                Text {
                    Layout.fillWidth: true
                    visible: bubble.translation !== ""
                    text: bubble.translation
                    textFormat: Text.PlainText
                    font.family: Theme.fonts.callout.family
                    font.pixelSize: Theme.fonts.callout.pixelSize
                    font.italic: true
                    color: Theme.colors.textSecondary
                    wrapMode: Text.Wrap
                }
                RowLayout {
                    spacing: 6
                    Text {
                        text: bubble.startTimeText
                        font: Theme.fonts.captionMonospacedDigits
                        color: Theme.colors.textSecondary
                    }
                    Tag {
                        visible: bubble.edited
                        text: qsTr("Edited")
                        systemImage: "pencil"
                    }
                    Tag {
                        visible: bubble.possibleNoise
                        text: qsTr("Possible noise")
                        color: Theme.colors.warning
                    }
                    Tag {
                        visible: bubble.interviewRole !== ""
                        text: bubble.interviewRole === "interviewer" ? qsTr("Interviewer") : qsTr("Interviewee")
                        color: Theme.colors.textSecondary
                    }
                }
            }
        }
    }
}
