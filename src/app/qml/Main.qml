import QtQuick
import QtQuick.Window
import Tessaro.DesignSystem
import Tessaro.AI
import Tessaro.App
import Tessaro.Platform
import Tessaro.Processing
import Tessaro.MCP
import Tessaro.Meetings

// The main window: the compatibility screen when this computer cannot run the application,
// otherwise the sections of the application.
Window {
    id: window

    required property CompatibilityViewModel compatibility
    required property RootViewModel rootViewModel
    required property HomeViewModel homeViewModel
    required property MeetingsListViewModel meetingsList
    required property RecordSection recordSection
    required property DiagnosticsViewModel diagnosticsViewModel
    required property AboutViewModel aboutViewModel
    required property var organizationModel
    required property SettingsSections settingsSections
    /// The language models of the "On-device AI" card.
    required property ModelListModel languageModels
    /// The sentence embedding models of the same card.
    required property ModelListModel searchModels
    /// The prompt editor of the same card.
    required property PromptEditorModel promptEditor
    /// The "Connect AI" card's access choice and copy verbs.
    required property ConnectAISectionModel connectAI
    /// The meetings being processed; the sidebar leads to their panel when no tray icon does.
    property ProcessingPanelController processingPanel: null

    width: 1100
    height: 720
    minimumWidth: 860
    minimumHeight: 560
    visible: true
    title: "Velmora"
    color: Theme.colors.auroraBackground

    Loader {
        anchors.fill: parent
        sourceComponent: window.compatibility.compatible ? main : gate
    }

    Component {
        id: gate
        CompatibilityView { viewModel: window.compatibility }
    }

    Component {
        id: main
        RootView {
            viewModel: window.rootViewModel
            processingPanel: window.processingPanel
            screens: ({ home: homeScreen, meetings: meetingsScreen, record: recordScreen, settings: settingsScreen })
        }
    }

    Component {
        id: homeScreen
        HomeView { viewModel: window.homeViewModel }
    }

    Component {
        id: meetingsScreen
        MeetingsListView { viewModel: window.meetingsList }
    }

    Component {
        id: recordScreen
        RecordSectionView { section: window.recordSection }
    }

    Component {
        id: settingsScreen
        SettingsPage {
            navigation: window.rootViewModel
            diagnosticsViewModel: window.diagnosticsViewModel
            aboutViewModel: window.aboutViewModel
            organizationModel: window.organizationModel
            sections: window.settingsSections
            languageModels: window.languageModels
            searchModels: window.searchModels
            promptEditor: window.promptEditor
            connectAI: window.connectAI
        }
    }

    Shortcut {
        // On the record screen Ctrl+R starts the recording instead.
        enabled: window.rootViewModel.detailScreen !== "record"
        sequence: "Ctrl+R"
        onActivated: window.rootViewModel.showRecordScreen()
    }
}
