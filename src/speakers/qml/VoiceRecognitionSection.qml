import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaro.DesignSystem
import Tessaro.Speakers
import "internal"

// The "Voice recognition" card: record or delete the user's own voice, see and delete the people
// recognised by voice, and delete every voiceprint. Voiceprints never leave this computer: Linux
// has no cloud copy, so its switch is not shown.
SettingsCard {
    id: root

    /// The card's model, built by the application with the voice profile store.
    required property VoiceRecognitionModel viewModel

    objectName: "settings.voice"
    title: qsTr("Voice recognition")

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Text {
                Layout.fillWidth: true
                text: qsTr("My voice")
                font: Theme.fonts.body
                color: Theme.colors.textPrimary
            }
            Text {
                objectName: "settings.voice.status"
                Layout.fillWidth: true
                visible: !root.viewModel.hasMe && root.viewModel.isLoaded
                text: qsTr("Record about 10 seconds so Velmora labels you as “You” in your meetings.")
                font: Theme.fonts.caption
                color: Theme.colors.textSecondary
                wrapMode: Text.Wrap
            }
            StatusLabel {
                objectName: "settings.voice.reRecord"
                Layout.fillWidth: true
                visible: root.viewModel.hasMe && root.viewModel.meNeedsReRecording
                symbol: "exclamationmark.triangle"
                text: qsTr("Record it again so it works on this computer.")
                font: Theme.fonts.caption
                color: Theme.colors.warning
            }
            Text {
                objectName: "settings.voice.recorded"
                Layout.fillWidth: true
                visible: root.viewModel.hasMe && !root.viewModel.meNeedsReRecording
                text: root.viewModel.meRecordedText
                font: Theme.fonts.caption
                color: Theme.colors.textSecondary
                wrapMode: Text.Wrap
            }
        }
        DSButtonStyle {
            objectName: "settings.voice.record"
            visible: !root.viewModel.hasMe
            variant: "secondary"
            text: qsTr("Record my voice…")
            onClicked: root.openEnrollment()
        }
        DSButtonStyle {
            objectName: "settings.voice.recordAgain"
            visible: root.viewModel.hasMe
            variant: "secondary"
            text: qsTr("Record again…")
            onClicked: root.openEnrollment()
        }
        DSButtonStyle {
            objectName: "settings.voice.deleteMe"
            visible: root.viewModel.hasMe
            variant: "destructive"
            text: qsTr("Delete my voice")
            onClicked: confirmDeleteMe.open()
        }
    }

    CristalRowLabeledContentStyle {
        label: qsTr("People recognized")
        Text {
            objectName: root.viewModel.peopleCount === 0 ? "settings.voice.noPeople" : "settings.voice.peopleCount"
            width: root.viewModel.peopleCount === 0 ? Math.min(implicitWidth, 280) : implicitWidth
            text: root.viewModel.peopleCount === 0
                  ? qsTr("Rename a speaker in a meeting to recognize them next time.")
                  : Number(root.viewModel.peopleCount).toLocaleString(Qt.locale(), "f", 0)
            font: root.viewModel.peopleCount === 0 ? Theme.fonts.caption : Theme.fonts.body
            color: Theme.colors.textSecondary
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.Wrap
        }
    }

    Repeater {
        model: root.viewModel.people

        delegate: RowLayout {
            id: person

            required property string profileId
            required property string name
            required property bool notUsable

            objectName: "settings.voice.person"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            spacing: 12

            SymbolImage {
                name: "person.wave.2"
                color: Theme.colors.accent
                size: 16
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                Text {
                    Layout.fillWidth: true
                    text: person.name
                    textFormat: Text.PlainText
                    font: Theme.fonts.body
                    color: Theme.colors.textPrimary
                    elide: Text.ElideRight
                }
                Text {
                    Layout.fillWidth: true
                    visible: person.notUsable
                    text: qsTr("Not used on this computer. Name them again in a meeting.")
                    font: Theme.fonts.caption
                    color: Theme.colors.warning
                    wrapMode: Text.Wrap
                }
            }
            Controls.ToolButton {
                id: deleteButton
                objectName: "settings.voice.deletePerson"
                flat: true
                padding: 4
                icon.source: ""
                contentItem: SymbolImage {
                    name: "trash"
                    color: Theme.colors.textSecondary
                    size: 16
                }
                background: Item {}
                Accessible.name: qsTr("Delete %1's voiceprint").arg(person.name)
                Controls.ToolTip.visible: hovered
                Controls.ToolTip.text: qsTr("Delete voiceprint")
                onClicked: {
                    confirmDeletePerson.profileId = person.profileId
                    confirmDeletePerson.personName = person.name
                    confirmDeletePerson.open()
                }
            }
        }
    }

    DSButtonStyle {
        objectName: "settings.voice.deleteAll"
        visible: root.viewModel.hasAnyVoiceprint
        variant: "destructive"
        text: qsTr("Delete all voiceprints…")
        onClicked: confirmDeleteAll.open()
    }

    StatusLabel {
        Layout.fillWidth: true
        symbol: "lock.fill"
        text: qsTr("Your voiceprint is stored only on this computer. It is never uploaded to any server.")
        font: Theme.fonts.caption
    }

    function openEnrollment() {
        viewModel.beginEnrollment()
        enrollmentSheet.open()
    }

    VoiceEnrollmentSheet {
        id: enrollmentSheet
        parent: T.Overlay.overlay
        enrollment: root.viewModel.enrollment
        onClosed: root.viewModel.endEnrollment()
    }

    DSConfirmationDialog {
        id: confirmDeleteMe
        objectName: "settings.voice.confirmDeleteMe"
        title: qsTr("Delete your voice?")
        message: qsTr("Velmora will stop labeling you automatically in new meetings. Names already set in your meetings stay.")
        confirmTitle: qsTr("Delete my voice")
        destructive: true
        onAccepted: root.viewModel.deleteMyVoice()
    }

    DSConfirmationDialog {
        id: confirmDeletePerson
        property string profileId
        property string personName
        objectName: "settings.voice.confirmDeletePerson"
        title: qsTr("Delete %1's voiceprint?").arg(personName)
        message: qsTr("Velmora will stop suggesting this person in new meetings. Names already set in your meetings stay.")
        confirmTitle: qsTr("Delete")
        destructive: true
        onAccepted: root.viewModel.deletePerson(profileId)
        onClosed: profileId = ""
    }

    DSConfirmationDialog {
        id: confirmDeleteAll
        objectName: "settings.voice.confirmDeleteAll"
        title: qsTr("Delete all voiceprints?")
        message: qsTr("Your voice and every person you named are deleted from this computer. Names already set in your meetings stay.")
        confirmTitle: qsTr("Delete all voiceprints")
        destructive: true
        onAccepted: root.viewModel.deleteAll()
    }

    DSDialog {
        id: errorAlert
        objectName: "settings.voice.error"
        title: qsTr("Voice recognition")
        onClosed: root.viewModel.errorMessage = ""
        buttons: DSButtonStyle {
            objectName: "settings.voice.errorOK"
            variant: "primary"
            text: qsTr("OK")
            onClicked: errorAlert.close()
        }
        Text {
            Layout.fillWidth: true
            text: root.viewModel.errorMessage
            textFormat: Text.PlainText
            font: Theme.fonts.callout
            color: Theme.colors.textSecondary
            wrapMode: Text.WordWrap
        }
    }

    Connections {
        target: root.viewModel
        function onChanged() {
            if (root.viewModel.errorMessage !== "" && !errorAlert.visible)
                errorAlert.open()
        }
    }
}
