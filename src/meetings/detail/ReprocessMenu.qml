import QtQuick
import QtQuick.Controls
import Tessaro.DesignSystem
import Tessaro.Meetings
import "internal"

// The recording card's Reprocess button and menu: new deliverables from the transcript, or a new
// transcription from the recorded audio. Left out when neither applies; disabled while the
// meeting is being processed.
DSButtonStyle {
    id: button

    /// The meeting's screen.
    required property MeetingDetailViewModel detail
    readonly property MeetingCommandsModel model: detail.actions.commands

    objectName: "meeting.reprocess"
    visible: model.hasReprocessMenu
    enabled: model.reprocessEnabled
    variant: "secondary"
    text: qsTr("Reprocess")
    ToolTip.visible: hovered
    ToolTip.text: qsTr("Generate the summary and minutes again, or re-transcribe from the recorded audio")
    Accessible.name: text
    onClicked: menu.popup(button, 0, button.height + 4)

    DSMenu {
        id: menu
        objectName: "meeting.reprocess.menu"

        MenuEntry {
            objectName: "meeting.reprocess.regenerate"
            label: qsTr("Regenerate deliverables")
            shown: button.model.reprocessRegenerateShown
            onTriggered: button.model.requestRegenerate()
        }
        MenuEntry {
            objectName: "meeting.reprocess.retranscribe"
            label: qsTr("Re-transcribe from audio…")
            shown: button.model.retranscribeShown
            onTriggered: button.model.requestRetranscribe()
        }
    }
}
