import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Layouts
import Tessaro.AI
import Tessaro.DesignSystem
import Tessaro.Platform
import Tessaro.Settings
import Tessaro.App
import Tessaro.Transcription
import Tessaro.Speakers
import Tessaro.MCP

// The settings section: the organisation's managed settings, transcription and its speech models,
// the on-device language models, the personal vocabulary, AI assistants' access to the meetings, the
// appearance, what the application is, and the way to the diagnostics screen. The page shown follows
// the central state's settings page.
Controls.StackView {
    id: root

    /// The window's navigation: which page shows, and the way to the diagnostics and back.
    required property RootViewModel navigation

    required property DiagnosticsViewModel diagnosticsViewModel
    required property AboutViewModel aboutViewModel
    required property var organizationModel
    /// The transcription, vocabulary and voice recognition cards' models, built when this page
    /// first shows them.
    required property SettingsSections sections
    /// The language models the "On-device AI" card lists.
    required property ModelListModel languageModels
    /// The sentence embedding models the same card lists, for search by meaning.
    required property ModelListModel searchModels
    /// The prompt editor the "On-device AI" card opens.
    required property PromptEditorModel promptEditor
    /// The "Connect AI" card's access choice and copy verbs.
    required property ConnectAISectionModel connectAI

    objectName: "settings.page"
    initialItem: overview

    function showCurrentPage() {
        if (navigation.appState.settingsPage === "diagnostics" && depth === 1)
            push(diagnostics)
        else if (navigation.appState.settingsPage === "overview" && depth > 1)
            pop(null)
    }
    Component.onCompleted: showCurrentPage()
    Connections {
        target: root.navigation.appState
        function onSettingsPageChanged() { root.showCurrentPage() }
    }

    Component {
        id: overview

        Flickable {
            objectName: "settings.overview"
            contentWidth: width
            contentHeight: column.implicitHeight + 48
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Controls.ScrollBar.vertical: Controls.ScrollBar { policy: Controls.ScrollBar.AsNeeded }

            ColumnLayout {
                id: column
                x: 24
                y: 24
                width: Math.min(parent.width - 48, 760)
                spacing: 16

                Text {
                    text: qsTr("Settings")
                    font: Theme.display.title
                    color: Theme.colors.textPrimary
                    Accessible.role: Accessible.Heading
                }

                OrganizationSettingsSection {
                    Layout.fillWidth: true
                    settingsModel: root.organizationModel
                }

                TranscriptionSettingsSection {
                    Layout.fillWidth: true
                    settingsModel: root.sections.transcription
                }

                OnDeviceAISection {
                    Layout.fillWidth: true
                    models: root.languageModels
                    searchModels: root.searchModels
                    promptEditor: root.promptEditor
                }

                VocabularySection {
                    Layout.fillWidth: true
                    viewModel: root.sections.vocabulary
                }

                VoiceRecognitionSection {
                    Layout.fillWidth: true
                    viewModel: root.sections.voice
                    Component.onCompleted: viewModel.load()
                }

                ConnectAISection {
                    Layout.fillWidth: true
                    viewModel: root.connectAI
                }

                AppearanceSettingsSection {
                    Layout.fillWidth: true
                    appearance: Theme.settings
                }

                SettingsCard {
                    Layout.fillWidth: true
                    title: qsTr("About Velmora Teams")
                    AboutTeamsSection {
                        Layout.fillWidth: true
                        viewModel: root.aboutViewModel
                    }
                }

                SettingsCard {
                    Layout.fillWidth: true
                    title: qsTr("Troubleshooting")
                    SettingsNavigationRow {
                        objectName: "settings.diagnostics"
                        Layout.fillWidth: true
                        symbol: "exclamationmark.triangle"
                        text: qsTr("Diagnostics")
                        onClicked: root.navigation.openDiagnostics()
                    }
                }
            }
        }
    }

    WhatsNewSheet {
        id: whatsNew
        notes: root.aboutViewModel.releaseNotes
    }

    Connections {
        target: root.aboutViewModel
        function onWhatsNewRequested(version) {
            whatsNew.version = version
            whatsNew.open()
        }
    }

    Component {
        id: diagnostics
        DiagnosticsView {
            viewModel: root.diagnosticsViewModel
            onBackRequested: root.navigation.goBack()
        }
    }
}
