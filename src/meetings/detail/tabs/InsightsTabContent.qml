import QtQuick
import QtQuick.Controls
import Tessaro.DesignSystem
import Tessaro.Meetings

// What the model found beyond the summary: open questions, risks, follow-ups, people mentioned
// and key quotes, each in its own card; a section without items is left out.
Flickable {
    id: tab

    required property MeetingDeliverableTabs deliverables
    readonly property InsightsTabModel insights: deliverables.insights

    objectName: "meeting.tabBody.insights"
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
            objectName: "meeting.insights.questions"
            visible: tab.insights.questions.length > 0
            SectionTitle { text: qsTr("Open questions") }
            Repeater {
                model: tab.insights.questions
                delegate: BulletRow { required property string modelData; text: modelData }
            }
        }
        DeliverableCard {
            objectName: "meeting.insights.risks"
            visible: tab.insights.risks.length > 0
            SectionTitle { text: qsTr("Risks and open issues") }
            Repeater {
                model: tab.insights.risks
                delegate: BulletRow { required property string modelData; text: modelData }
            }
        }
        DeliverableCard {
            objectName: "meeting.insights.followUps"
            visible: tab.insights.followUps.count > 0
            SectionTitle { text: qsTr("Follow-ups") }
            Repeater {
                model: tab.insights.followUps
                delegate: FollowUpRow { deliverables: tab.deliverables }
            }
        }
        DeliverableCard {
            objectName: "meeting.insights.people"
            visible: tab.insights.peopleMentioned !== ""
            SectionTitle { text: qsTr("People mentioned") }
            Text {
                width: parent.width
                text: tab.insights.peopleMentioned
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.fonts.body
                color: Theme.colors.textPrimary
            }
        }
        DeliverableCard {
            objectName: "meeting.insights.quotes"
            visible: tab.insights.keyQuotes.count > 0
            spacing: 12
            SectionTitle { text: qsTr("Key quotes") }
            Repeater {
                model: tab.insights.keyQuotes
                delegate: KeyQuoteRow { onPlayed: seconds => tab.deliverables.play(seconds) }
            }
        }
    }
}
