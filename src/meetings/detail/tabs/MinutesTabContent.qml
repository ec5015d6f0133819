import QtQuick
import QtQuick.Controls
import Tessaro.DesignSystem
import Tessaro.Meetings

// The structured minutes: who took part, one card per topic with its points, and the notes.
Flickable {
    id: tab

    required property MeetingDeliverableTabs deliverables
    readonly property MinutesTabModel minutes: deliverables.minutes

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
                required property string title
                required property var points

                objectName: "meeting.minutes.topic"
                SectionTitle { text: title }
                Repeater {
                    model: points
                    delegate: BulletRow {
                        required property string modelData
                        text: modelData
                    }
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
