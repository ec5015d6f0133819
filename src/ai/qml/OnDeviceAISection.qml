import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessaro.AI
import Tessaro.DesignSystem
import Tessaro.Platform
import "internal"

// The "On-device AI" card of the settings: the language models that write minutes on this
// computer and the models that let search find meetings by meaning, each with the verbs to install
// one (with its progress and cancel), remove one and choose the one in use; and the four prompts
// the user may rewrite, each opening the prompt editor.
SettingsCard {
    id: root

    /// The language model catalogue with its installed files, built by the application.
    required property ModelListModel models
    /// The sentence embedding models search by meaning uses, built by the application.
    required property ModelListModel searchModels
    /// The prompt editor over the user's prompt overrides, built by the application.
    required property PromptEditorModel promptEditor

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

    CristalEyebrow {
        Layout.topMargin: 8
        title: qsTr("Search by meaning")
    }
    Repeater {
        model: root.searchModels
        delegate: ModelRow {
            models: root.searchModels
            namePrefix: "searchModel"
        }
    }
    Text {
        objectName: "settings.searchModelSummary"
        Layout.fillWidth: true
        text: root.searchModels.summary
        font: Theme.fonts.caption
        color: Theme.colors.textSecondary
        wrapMode: Text.Wrap
    }
    Text {
        objectName: "settings.searchModelError"
        visible: text !== ""
        Layout.fillWidth: true
        text: root.searchModels.errorMessage
        font: Theme.fonts.caption
        color: Theme.colors.danger
        wrapMode: Text.Wrap
    }

    CristalEyebrow {
        Layout.topMargin: 8
        title: qsTr("Prompts")
    }
    Repeater {
        model: root.promptEditor.prompts
        delegate: PromptRow {
            onEdit: {
                root.promptEditor.present(kind)
                editorSheet.open()
            }
        }
    }

    PromptEditorSheet {
        id: editorSheet
        parent: T.Overlay.overlay
        model: root.promptEditor
    }
}
