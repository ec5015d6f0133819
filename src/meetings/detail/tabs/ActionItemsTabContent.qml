import QtQuick
import QtQuick.Controls
import Tessaro.DesignSystem
import Tessaro.Meetings // brings Tessaro.MeetingViews (MarkerChip, MeetingGlassPillButton) through Tessaro.Processing

// The meeting's tasks as glass cards: a done checkbox, the text (struck through when done) and
// chips for assignee, due date, priority and what was sent to Reminders or Calendar.
ListView {
    id: tab

    required property MeetingDeliverableTabs deliverables

    objectName: "meeting.tabBody.actionItems"
    model: deliverables.actionItems
    clip: true
    spacing: 10
    topMargin: 24
    bottomMargin: 24
    leftMargin: 24
    rightMargin: 24
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    header: Item {
        width: tab.width - 48
        height: sendAll.visible ? sendAll.height + 10 : 0
        MeetingGlassPillButton {
            id: sendAll
            objectName: "meeting.actionItems.addAllToReminders"
            anchors.right: parent.right
            visible: tab.deliverables.canSendToCalendar && tab.deliverables.actionItems.hasPendingReminders
            text: qsTr("Add all as to-dos")
            enabled: !tab.deliverables.isSendingToCalendar
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Add the tasks not yet added to your to-do list")
            onClicked: tab.deliverables.actionItems.addAllPendingToReminders()
        }
    }

    delegate: ActionItemCard {
        width: tab.width - 48
        deliverables: tab.deliverables
    }
}
