import QtQuick
import Tessaro.DesignSystem
import Tessaro.Meetings
import "internal"

// The toolbar's Edit menu of a ready meeting: the hand editors of the summary and the minutes, and
// interview mode.
DSMenu {
    id: menu

    /// The meeting's screen.
    required property MeetingDetailViewModel detail
    readonly property MeetingCommandsModel model: detail.actions.commands

    objectName: "meeting.edit.menu"

    MenuEntry {
        objectName: "meeting.edit.summary"
        label: qsTr("Edit summary…")
        enabled: menu.model.editSummaryEnabled
        onTriggered: menu.model.editSummary()
    }
    MenuEntry {
        objectName: "meeting.edit.minutes"
        label: qsTr("Edit minutes…")
        enabled: menu.model.editMinutesEnabled
        onTriggered: menu.model.editMinutes()
    }
    MenuDivider {}
    MenuEntry {
        objectName: "meeting.edit.interview"
        label: qsTr("Interview mode")
        checkable: true
        checked: menu.model.isInterview
        onTriggered: menu.model.setInterview(!menu.model.isInterview)
    }
}
