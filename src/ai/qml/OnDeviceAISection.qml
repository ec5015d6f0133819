import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.Platform

// The "On-device AI" card of the settings: the language models that write minutes on this
// computer, with the verbs to install one (with its progress and cancel), remove one and choose
// the one in use.
SettingsCard {
    id: root

    /// The language model catalogue with its installed files, built by the application.
    required property ModelListModel models

    objectName: "settings.onDeviceAI"
    title: qsTr("On-device AI")

    CristalEyebrow {
        title: qsTr("Language models")
    }
    Repeater {
        model: root.models
        delegate: ModelRow {
            models: root.models
            namePrefix: "languageModel"
        }
    }
    Text {
        objectName: "settings.languageModelSummary"
        Layout.fillWidth: true
        text: root.models.summary
        font: Theme.fonts.caption
        color: Theme.colors.textSecondary
        wrapMode: Text.Wrap
    }
    Text {
        objectName: "settings.languageModelError"
        visible: text !== ""
        Layout.fillWidth: true
        text: root.models.errorMessage
        font: Theme.fonts.caption
        color: Theme.colors.danger
        wrapMode: Text.Wrap
    }
}
