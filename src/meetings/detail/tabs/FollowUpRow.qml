import QtQuick
import QtQuick.Controls
import Tessaro.DesignSystem
import Tessaro.Meetings

// One follow-up of the insights: its text and chips (kind, date, owner, calendar state); a dated
// follow-up can be added to the calendar from the chips or the context menu.
Column {
    id: row

    required property MeetingDeliverableTabs deliverables
    required property string followUpID
    required property string text
    required property string kindName
    required property string kindSymbol
    required property string dateText
    required property string owner
    required property bool hasOwner
    required property bool addedToCalendar

    readonly property bool offersCalendar: dateText !== "" && !addedToCalendar && deliverables.canSendToCalendar

    width: parent ? parent.width : implicitWidth
    spacing: 4
    objectName: "meeting.insights.followUp"

    Text {
        width: row.width
        text: row.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.fonts.body
        color: Theme.colors.textPrimary
    }
    Flow {
        width: row.width
        spacing: 8

        Tag { text: row.kindName; systemImage: row.kindSymbol; color: Theme.colors.accentText }
        Text {
            visible: row.dateText !== ""
            text: row.dateText
            font: Theme.fonts.caption
            color: Theme.colors.textSecondary
        }
        Tag { visible: row.hasOwner; text: row.owner; systemImage: "person"; color: Theme.colors.accentText }
        Tag {
            visible: row.dateText !== "" && row.addedToCalendar
            text: qsTr("Added to Calendar")
            systemImage: "checkmark"
            color: Theme.dark ? "#97DDBC" : "#14583A"
        }
        LinkButton {
            visible: row.offersCalendar
            objectName: "meeting.insights.addToCalendar"
            text: qsTr("Add to Calendar…")
            enabled: !row.deliverables.isSendingToCalendar
            onClicked: row.deliverables.insights.addFollowUpToCalendar(row.followUpID)
        }
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        enabled: row.dateText !== "" && (row.addedToCalendar || row.deliverables.canSendToCalendar)
        onTapped: menu.popup()
    }
    DSMenu {
        id: menu
        DSMenuItem {
            text: row.addedToCalendar ? qsTr("Added to Calendar") : qsTr("Add to Calendar…")
            enabled: !row.addedToCalendar && !row.deliverables.isSendingToCalendar
            onTriggered: row.deliverables.insights.addFollowUpToCalendar(row.followUpID)
        }
    }
}
