import QtQuick
import QtQuick.Layouts
import Tessaro.Meetings

// The commands on the whole meeting. A meeting being recorded or processed offers only deletion;
// questions come once it has a transcript or a summary, and the deliverable commands once it is ready.
RowLayout {
    id: toolbar

    required property MeetingDetailViewModel detail

    spacing: 8

    ToolbarButton {
        objectName: "meeting.ask"
        visible: toolbar.detail.canAsk
        text: qsTr("Ask")
        symbol: "bubble.left.and.text.bubble.right"
        help: qsTr("Ask questions about this meeting")
        onClicked: toolbar.detail.asking = true
    }
    ToolbarButton {
        id: shareButton
        objectName: "meeting.share"
        // Left out while nothing can be exported, mailed or copied.
        visible: toolbar.detail.offersDeliverableCommands && toolbar.detail.actions.exportMenu.hasItems
        // One export at a time; a long meeting's PDF takes a moment to draw.
        enabled: !toolbar.detail.actions.exportMenu.busy
        text: toolbar.detail.actions.exportMenu.busy ? qsTr("Exporting…") : qsTr("Share")
        symbol: "square.and.arrow.up"
        help: qsTr("Export, email or copy the minutes")
        onClicked: exportMenu.popup(shareButton, 0, shareButton.height)
    }
    ToolbarButton {
        objectName: "meeting.translate"
        // Offered once the application has a translation service; one translation at a time.
        visible: toolbar.detail.offersDeliverableCommands && toolbar.detail.actions.translation.canTranslate
        enabled: toolbar.detail.actions.translation.translateEnabled
        text: qsTr("Translate…")
        symbol: "translate"
        help: qsTr("Translate the summary, minutes, tasks and transcript on this computer")
        onClicked: toolbar.detail.showingTranslate = true
    }
    ToolbarButton {
        id: editButton
        objectName: "meeting.edit"
        visible: toolbar.detail.offersDeliverableCommands
        text: qsTr("Edit")
        symbol: "pencil"
        help: qsTr("Edit the summary or minutes by hand")
        onClicked: editMenu.popup(editButton, 0, editButton.height)
    }
    ToolbarButton {
        id: regenerateButton
        objectName: "meeting.regenerate"
        visible: toolbar.detail.offersDeliverableCommands
        text: qsTr("Regenerate")
        symbol: "arrow.clockwise"
        help: qsTr("Regenerate the summary and minutes from the transcript")
        onClicked: regenerateMenu.popup(regenerateButton, 0, regenerateButton.height)
    }
    ToolbarButton {
        objectName: "meeting.delete"
        text: qsTr("Delete meeting")
        symbol: "trash"
        destructive: true
        help: qsTr("Delete this meeting, its recording and its deliverables")
        onClicked: toolbar.detail.requestDelete()
    }

    ExportMenu {
        id: exportMenu
        detail: toolbar.detail
    }
    EditMenu {
        id: editMenu
        detail: toolbar.detail
    }
    RegenerateMenu {
        id: regenerateMenu
        detail: toolbar.detail
    }
}
