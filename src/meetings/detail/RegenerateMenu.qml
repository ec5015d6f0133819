import QtQuick
import Tessaro.DesignSystem
import Tessaro.Meetings
import "internal"

// The toolbar's Regenerate menu of a ready meeting: new deliverables (also with a team template),
// a new transcription from the recorded audio and a new speaker identification.
DSMenu {
    id: menu

    /// The meeting's screen.
    required property MeetingDetailViewModel detail
    readonly property MeetingCommandsModel model: detail.actions.commands

    objectName: "meeting.regenerate.menu"

    MenuEntry {
        objectName: "meeting.regenerate.deliverables"
        label: qsTr("Regenerate deliverables")
        onTriggered: menu.model.requestRegenerate()
    }
    MenuEntry {
        objectName: "meeting.regenerate.template"
        label: qsTr("Regenerate with template…")
        shown: menu.model.regenerateWithTemplateShown
        onTriggered: menu.model.regenerateWithTemplate()
    }
    MenuEntry {
        objectName: "meeting.regenerate.retranscribe"
        label: qsTr("Re-transcribe from audio…")
        shown: menu.model.retranscribeShown
        onTriggered: menu.model.requestRetranscribe()
    }
    MenuEntry {
        objectName: "meeting.regenerate.speakers"
        label: qsTr("Identify speakers")
        shown: menu.model.identifySpeakersShown
        enabled: menu.model.identifySpeakersEnabled
        onTriggered: menu.model.identifySpeakers()
    }
}
