import QtQuick
import Tessaro.DesignSystem
import Tessaro.Meetings

// The Regenerate menu of the toolbar: the deliverables again from the transcript, or the
// transcript again from the audio.
DSMenu {
    id: menu

    required property MeetingDetailViewModel detail

    DSMenuItem {
        objectName: "meeting.regenerate.deliverables"
        text: qsTr("Regenerate deliverables")
        onTriggered: menu.detail.requestRegenerate()
    }
    DSMenuItem {
        objectName: "meeting.regenerate.retranscribe"
        visible: menu.detail.canRetranscribe
        height: visible ? implicitHeight : 0
        text: qsTr("Re-transcribe from audio…")
        onTriggered: menu.detail.requestRetranscribe()
    }
}
