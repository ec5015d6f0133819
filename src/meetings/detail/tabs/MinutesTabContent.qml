import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Tessaro.DesignSystem
import Tessaro.MeetingViews
import Tessaro.Meetings

// The structured minutes: who took part, one card per topic with its points, and the notes. A
// moment a point starts with shows as a chip that plays the recording from there.
Flickable {
    id: tab

    required property MeetingDeliverableTabs deliverables
    readonly property MinutesTabModel minutes: deliverables.minutes
    /// The meeting's playback; without one (or without audio) moments are plain labels.
    property MeetingPlayback playback: null

    objectName: "meeting.tabBody.minutes"
    contentHeight: column.implicitHeight + 48
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    Column {
        id: column
        x: 24
        y: 24
        width: tab.width - 48
        spacing: 16

        DeliverableCard {
            objectName: "meeting.minutes.participants"
            visible: tab.minutes.participants !== ""
            SectionTitle { text: qsTr("Participants") }
            Text {
                width: parent.width
                text: tab.minutes.participants
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.fonts.body
                color: Theme.colors.textSecondary
            }
        }
        Repeater {
            model: tab.minutes.topics
            delegate: DeliverableCard {
                id: topic

                required property string title
                required property string pointsMarkdown
                required property string linkMeetingID
                required property string linkText

                objectName: "meeting.minutes.topic"
                SectionTitle { text: topic.title }
                MinutesMarkdownView {
                    objectName: "meeting.minutes.points"
                    width: parent.width
                    markdown: topic.pointsMarkdown
                    seekable: tab.playback !== null && tab.playback.audioAvailable
                    onSeek: seconds => tab.playback.playFrom(seconds)
                }
                // The other meeting where this topic was also discussed.
                T.AbstractButton {
                    id: link
                    objectName: "meeting.minutes.topicLink"
                    visible: topic.linkMeetingID !== ""
                    width: Math.min(implicitWidth, parent.width)
                    implicitWidth: linkIcon.width + linkRow.spacing + linkLabel.implicitWidth
                    implicitHeight: linkRow.implicitHeight
                    hoverEnabled: true
                    Accessible.role: Accessible.Link
                    Accessible.name: topic.linkText
                    Accessible.description: qsTr("Open this meeting")
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    ToolTip.text: qsTr("Open this meeting")
                    onClicked: tab.minutes.openTopicLink(topic.linkMeetingID)

                    contentItem: Row {
                        id: linkRow
                        spacing: 6
                        SymbolImage {
                            id: linkIcon
                            anchors.verticalCenter: parent.verticalCenter
                            name: "clock"
                            size: Theme.fonts.callout.pixelSize
                            color: Theme.colors.accentText
                        }
                        Text {
                            id: linkLabel
                            width: Math.min(implicitWidth, link.width - linkIcon.width - linkRow.spacing)
                            text: topic.linkText
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font: Theme.fonts.callout
                            color: Theme.colors.accentText
                        }
                    }
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                }
            }
        }
        DeliverableCard {
            objectName: "meeting.minutes.notes"
            visible: tab.minutes.notes !== ""
            SectionTitle { text: qsTr("Notes") }
            Text {
                width: parent.width
                text: tab.minutes.notes
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.fonts.body
                color: Theme.colors.textPrimary
            }
        }
    }
}
