import QtQuick
import QtQuick.Controls
import Tessaro.DesignSystem
import Tessaro.Meetings

// The decisions of the meeting: each statement, its rationale and its owner; read only.
Flickable {
    id: tab

    required property MeetingDeliverableTabs deliverables
    readonly property DecisionsTabModel decisions: deliverables.decisions

    objectName: "meeting.tabBody.decisions"
    contentHeight: list.implicitHeight + 48
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    Column {
        id: list
        x: 24
        y: 24
        width: tab.width - 48
        spacing: 12

        Repeater {
            model: tab.decisions
            delegate: DeliverableCard {
                required property string statement
                required property string rationale
                required property string owner
                required property bool hasOwner

                objectName: "meeting.decision"

                SectionTitle { text: statement }
                Text {
                    width: parent.width
                    visible: rationale !== ""
                    text: rationale
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Theme.fonts.callout
                    color: Theme.colors.textSecondary
                }
                Tag {
                    visible: hasOwner
                    text: owner
                    systemImage: "person"
                    color: Theme.colors.accentText
                }
            }
        }
    }
}
