import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.Meetings

// The top of a meeting's detail screen: the title, edited in place, with the faces of who spoke
// most; one line of what the meeting is (status tag, call or in person, platform, start, length,
// language, where the AI ran, hidden items); the participants; then the photos, the recording, the
// translation, the speaker suggestions and the section picker.
ColumnLayout {
    id: header

    required property MeetingDetailViewModel detail

    spacing: 12

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        Controls.TextField {
            id: titleField
            Layout.fillWidth: true
            objectName: "meeting.title"
            text: header.detail.title
            placeholderText: qsTr("Meeting title")
            placeholderTextColor: Theme.colors.textSecondary
            font: Theme.display.title
            color: Theme.colors.textPrimary
            selectByMouse: true
            padding: 0
            background: null
            Accessible.name: qsTr("Meeting title")
            onTextEdited: header.detail.editTitle(text)
            onEditingFinished: header.detail.commitTitle()
        }
        MeetingSpeakerFaces {
            Layout.alignment: Qt.AlignVCenter
            objectName: "meeting.speakerFaces"
            initials: header.detail.speakerInitials
            colors: Theme.dark ? header.detail.speakerDarkColors : header.detail.speakerLightColors
        }
    }

    Flow {
        Layout.fillWidth: true
        spacing: 12

        Tag {
            objectName: "meeting.statusTag"
            visible: text !== ""
            text: header.detail.statusTagText
            systemImage: header.detail.statusTagSymbol
            color: header.detail.statusTagToken !== "" ? Theme.colors[header.detail.statusTagToken]
                                                       : Theme.colors.textSecondary
        }
        MetaLabel {
            text: header.detail.modeText
            symbol: header.detail.modeSymbol
        }
        MetaLabel {
            text: header.detail.platformText
            symbol: "video"
        }
        MetaLabel {
            text: header.detail.startText
        }
        MetaLabel {
            text: header.detail.durationText
            font: Theme.fonts.captionMonospacedDigits
        }
        MetaLabel {
            objectName: "meeting.detectedLanguage"
            text: header.detail.detectedLanguageText
            symbol: "globe"
        }
        MetaLabel {
            objectName: "meeting.aiModel"
            text: header.detail.aiModelText
            symbol: header.detail.aiModelSymbol
        }
        MetaLabel {
            objectName: "meeting.redactionCount"
            text: header.detail.redactionText
            symbol: "eye.slash"
            Controls.ToolTip.visible: redactionHover.hovered
            Controls.ToolTip.text: qsTr("Hidden on this computer before saving and uploading, following your workspace's privacy policy. The audio isn't changed.")
            HoverHandler { id: redactionHover }
        }
    }

    MetaLabel {
        Layout.fillWidth: true
        objectName: "meeting.participants"
        text: header.detail.participantsText
        symbol: "person.2"
    }

    PhotoStrip {
        Layout.fillWidth: true
        detail: header.detail
    }
    RecordingCard {
        Layout.fillWidth: true
        detail: header.detail
        attachmentControls: AttachmentButtons {
            controls: header.detail.actions.attachments
        }
    }
    TranslationBar {
        Layout.fillWidth: true
        detail: header.detail
    }
    SpeakerSuggestionsBanner {
        Layout.fillWidth: true
        detail: header.detail
    }

    LiquidSegmentedPicker {
        Layout.fillWidth: true
        objectName: "meeting.sectionPicker"
        Accessible.name: qsTr("Section")
        options: header.detail.availableTabs
        selection: header.detail.displayedTab
        labelFor: option => header.detail.availableTabTitles[header.detail.availableTabs.indexOf(option)] ?? ""
        segmentIdentifier: option => "meeting.tab." + option
        onActivated: option => header.detail.selectTab(option)
    }
}
