import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.Platform
import Tessaro.Transcription
import "internal"

// The "Transcription" card of the settings: the language meetings are transcribed in (or automatic
// detection with its Spanish and English variants), the minutes language for languages without AI
// minutes, and the speech models that transcribe on this computer.
SettingsCard {
    id: root

    /// The card's state and verbs, built by the application.
    required property TranscriptionSettingsModel settingsModel

    objectName: "settings.transcription"
    title: qsTr("Transcription")

    CristalRowLabeledContentStyle {
        label: qsTr("Preferred language")
        LanguagePicker {
            objectName: "settings.transcriptionLanguage"
            options: root.settingsModel.languageOptions
            selectedIndex: root.settingsModel.languageIndex
            Accessible.name: qsTr("Preferred language")
            onChosen: value => root.settingsModel.chooseLanguage(value)
        }
    }

    CristalRowLabeledContentStyle {
        visible: root.settingsModel.isAutomatic
        label: qsTr("Spanish variant")
        LanguagePicker {
            objectName: "settings.spanishVariant"
            options: root.settingsModel.spanishOptions
            selectedIndex: root.settingsModel.spanishIndex
            Accessible.name: qsTr("Spanish variant")
            onChosen: value => root.settingsModel.chooseVariant(value)
        }
    }
    CristalRowLabeledContentStyle {
        visible: root.settingsModel.isAutomatic
        label: qsTr("English variant")
        LanguagePicker {
            objectName: "settings.englishVariant"
            options: root.settingsModel.englishOptions
            selectedIndex: root.settingsModel.englishIndex
            Accessible.name: qsTr("English variant")
            onChosen: value => root.settingsModel.chooseVariant(value)
        }
    }
    Text {
        objectName: "settings.automaticFootnote"
        visible: root.settingsModel.isAutomatic
        Layout.fillWidth: true
        text: qsTr("Velmora detects the language spoken in each meeting and uses these variants. If it can't tell, it uses your device language.")
        font: Theme.fonts.caption
        color: Theme.colors.textSecondary
        wrapMode: Text.Wrap
    }
    Text {
        objectName: "settings.fixedFootnote"
        visible: !root.settingsModel.isAutomatic
        Layout.fillWidth: true
        text: qsTr("The language of the transcript and minutes. The app interface follows your system language.")
        font: Theme.fonts.caption
        color: Theme.colors.textSecondary
        wrapMode: Text.Wrap
    }
    Text {
        objectName: "settings.tierLine"
        visible: !root.settingsModel.isAutomatic && text !== ""
        Layout.fillWidth: true
        text: root.settingsModel.tierLine
        font: Theme.fonts.caption
        color: Theme.colors.textSecondary
        wrapMode: Text.Wrap
    }

    CristalRowLabeledContentStyle {
        label: qsTr("Minutes language for languages without AI")
        LanguagePicker {
            objectName: "settings.minutesLanguage"
            options: root.settingsModel.minutesOptions
            selectedIndex: root.settingsModel.minutesIndex
            Accessible.name: qsTr("Minutes language for languages without AI")
            onChosen: value => root.settingsModel.chooseMinutesLanguage(value)
        }
    }
    Text {
        Layout.fillWidth: true
        text: qsTr("Meetings in a language the on-device model can't write in yet keep their transcript in that language, and the minutes are written in the minutes language.")
        font: Theme.fonts.caption
        color: Theme.colors.textSecondary
        wrapMode: Text.Wrap
    }

    CristalEyebrow {
        title: qsTr("Speech models")
    }
    Repeater {
        model: root.settingsModel.speechModels
        delegate: ModelRow {
            models: root.settingsModel.speechModels
            namePrefix: "speechModel"
        }
    }
    Text {
        objectName: "settings.speechModelSummary"
        Layout.fillWidth: true
        text: root.settingsModel.speechModels.summary
        font: Theme.fonts.caption
        color: Theme.colors.textSecondary
        wrapMode: Text.Wrap
    }
    Text {
        objectName: "settings.speechModelError"
        visible: text !== ""
        Layout.fillWidth: true
        text: root.settingsModel.speechModels.errorMessage
        font: Theme.fonts.caption
        color: Theme.colors.danger
        wrapMode: Text.Wrap
    }
}
