import QtQuick
import QtQuick.Controls.Basic
import Tessaro.MeetingViews
import Tessaro.Meetings

// The recording card's buttons for the meeting's reference material: context notes, documents
// and photos, each opening its sheet.
Row {
    id: buttons

    required property MeetingAttachmentControls controls

    spacing: 8

    MeetingGlassPillButton {
        objectName: "meeting.context"
        text: qsTr("Context")
        symbol: buttons.controls.contextSymbol
        ToolTip.text: qsTr("Add optional context (participants, goal, glossary) used when generating the minutes")
        ToolTip.visible: hovered
        ToolTip.delay: 600
        onClicked: buttons.controls.editContext()
    }
    MeetingGlassPillButton {
        objectName: "meeting.documents"
        text: buttons.controls.documentsTitle
        symbol: "paperclip"
        ToolTip.text: qsTr("Attach PDF, TXT, Markdown or RTF documents that the AI uses as a reference for this meeting")
        ToolTip.visible: hovered
        ToolTip.delay: 600
        onClicked: buttons.controls.showDocuments()
    }
    MeetingGlassPillButton {
        objectName: "meeting.photos"
        text: buttons.controls.photosTitle
        symbol: "photo.on.rectangle"
        ToolTip.text: qsTr("Attach photos of a whiteboard, slide or document that the AI uses as a reference for this meeting. You can also drag them here.")
        ToolTip.visible: hovered
        ToolTip.delay: 600
        onClicked: buttons.controls.showPhotos()
    }
}
