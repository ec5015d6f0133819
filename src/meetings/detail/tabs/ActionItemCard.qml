import QtQuick
import QtQuick.Controls
import Tessaro.DesignSystem
import Tessaro.Meetings

// One task of the action items: done checkbox, text and chips; its context menu sends the task
// to Reminders or, with a due date, to the calendar.
Item {
    id: card

    required property MeetingDeliverableTabs deliverables
    required property string itemID
    required property string text
    required property bool done
    required property string assignee
    required property bool hasAssignee
    required property string dueText
    required property string priority
    required property string priorityTitle
    required property bool addedToReminders
    required property bool addedToCalendar

    // Chip inks that stay readable on glass over the aurora.
    readonly property color exportedInk: Theme.dark ? "#97DDBC" : "#14583A"
    readonly property color priorityInk: priority === "high" ? (Theme.dark ? "#F7AEA6" : "#8E2721")
                                       : priority === "medium" ? (Theme.dark ? "#F3CB7E" : "#6B4508")
                                       : Theme.colors.textSecondary

    implicitHeight: content.implicitHeight + 24
    objectName: "meeting.actionItem"

    CristalGlassModifier {
        anchors.fill: parent
        cornerRadius: 14
    }
    Row {
        id: content
        x: 12
        y: 12
        width: card.width - 24
        spacing: 12

        CheckBox {
            id: check
            objectName: "meeting.actionItem.done"
            anchors.verticalCenter: parent.verticalCenter
            checked: card.done
            Accessible.name: card.text
            onToggled: {
                card.deliverables.actionItems.setDone(card.itemID, checked)
                // The stored value decides: a save that failed turns the box back.
                checked = Qt.binding(() => card.done)
            }
        }
        Column {
            width: content.width - check.width - 12
            spacing: 4

            Text {
                width: parent.width
                text: card.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: Theme.fonts.body.family
                font.pixelSize: Theme.fonts.body.pixelSize
                font.strikeout: card.done
                color: Theme.colors.textPrimary
            }
            Flow {
                width: parent.width
                spacing: 8

                Tag { visible: card.hasAssignee; text: card.assignee; systemImage: "person"; color: Theme.colors.accentText }
                Text {
                    visible: card.dueText !== ""
                    text: card.dueText
                    font: Theme.fonts.caption
                    color: Theme.colors.textSecondary
                }
                Tag {
                    text: card.priorityTitle
                    color: card.priorityInk
                }
                Tag {
                    visible: card.addedToReminders
                    text: qsTr("Added as a to-do")
                    systemImage: "checkmark"
                    color: card.exportedInk
                }
                Tag {
                    visible: card.addedToCalendar
                    text: qsTr("Added to Calendar")
                    systemImage: "checkmark"
                    color: card.exportedInk
                }
            }
        }
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        enabled: card.deliverables.canSendToCalendar || card.addedToReminders || card.addedToCalendar
        onTapped: menu.popup()
    }
    DSMenu {
        id: menu
        DSMenuItem {
            text: card.addedToReminders ? qsTr("Added as a to-do") : qsTr("Add as a to-do")
            enabled: !card.addedToReminders && card.deliverables.canSendToCalendar
                     && !card.deliverables.isSendingToCalendar
            onTriggered: card.deliverables.actionItems.addToReminders(card.itemID)
        }
        DSMenuItem {
            visible: card.dueText !== ""
            height: visible ? implicitHeight : 0
            text: card.addedToCalendar ? qsTr("Added to Calendar") : qsTr("Add to Calendar…")
            enabled: !card.addedToCalendar && card.deliverables.canSendToCalendar
                     && !card.deliverables.isSendingToCalendar
            onTriggered: card.deliverables.actionItems.addToCalendar(card.itemID)
        }
    }
}
