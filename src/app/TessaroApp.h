#pragma once

#include "ai/LanguageModelAvailability.h"
#include "ai/PromptStore.h"
#include "app/AppState.h"
#include "app/IntelligenceStatus.h"
#include "app/LaunchMode.h"
#include "app/SystemInformation.h"
#include "calendar/CalendarService.h"
#include "platform/ManagedConfiguration.h"
#include "platform/OfflineNetworkGuard.h"
#include "recording/AudioImport.h"
#include "store/ModelContainerStore.h"

#include <QQmlApplicationEngine>
#include <QSettings>

#include <atomic>
#include <memory>

namespace tessaro {

class AboutViewModel;
class CompatibilityViewModel;
class DiagnosticsViewModel;
class FirstAppearanceSet;
class HomeViewModel;
class InterviewDocumentService;
class MeetingsSection;
class LibraryErrorViewModel;
class OrganizationSettingsModel;
class RecordSection;
class RootViewModel;
class ModelListModel;
class ConnectAISectionModel;
class ProcessingAssembly;
class PromptEditorModel;
class ProcessingPanelController;
class ProcessingTrayIcon;
class SettingsSections;
class SpeakerDiarizationService;
class SpeakerEmbedder;
class SpeakerRecognitionService;
class TerminationSignals;
class VoiceProfileStore;
class MicrophoneVoiceSampleRecorder;
class SoundServerMicrophoneAccess;

/// The interactive application: builds every long-lived object on the main thread, in a fixed
/// order, before the window appears, and keeps them for the life of the process.
class TessaroApp {
public:
    explicit TessaroApp(const LaunchMode& mode);
    ~TessaroApp();

    /// Opens the main window, or the library's error window when the library could not be opened;
    /// false when its content could not be loaded.
    bool showMainWindow();
    /// Shows the main window and brings it to the front (a second launch asked for it).
    void raiseMainWindow();
    /// From now on SIGTERM and SIGINT stop a running recording, keeping what was recorded, and
    /// then quit, as the Quit command does once confirmed.
    void quitOnTerminationSignals();

private:
    /// Logs why the library did not open and prepares the window that says so instead of the main one.
    void showLibraryError(const StoreError& error);

    SystemInformation m_system;
    /// Set on the GUI thread while a language model downloads; read from any thread.
    std::atomic_bool m_languageModelInstalling = false;
    std::unique_ptr<LanguageModelAvailability> m_languageModelAvailability;
    std::unique_ptr<IntelligenceStatusSource> m_intelligence;
    std::unique_ptr<CompatibilityViewModel> m_compatibility;
    std::unique_ptr<FileStore> m_fileStore;
    std::unique_ptr<ModelContainerStore> m_store;
    std::unique_ptr<LibraryErrorViewModel> m_libraryError;
    ManagedConfiguration m_managed;
    std::unique_ptr<CalendarService> m_calendar;
    std::unique_ptr<AudioImporter> m_importer;
    std::unique_ptr<AppState> m_appState;
    /// Who spoke when in a finished recording, on this computer's speaker engine.
    std::unique_ptr<SpeakerDiarizationService> m_diarizer;
    /// The voice of an enrollment sample, on the same engine.
    std::shared_ptr<const SpeakerEmbedder> m_speakerEmbedder;
    /// The saved voices, the one store every user of voice profiles shares.
    std::unique_ptr<VoiceProfileStore> m_voiceProfiles;
    /// Connects a meeting's diarized speakers with the saved voices.
    std::unique_ptr<SpeakerRecognitionService> m_speakerRecognition;
    /// The speech engines, the meeting AI service and the processing coordinator.
    std::unique_ptr<ProcessingAssembly> m_processing;
    std::unique_ptr<InterviewDocumentService> m_interviewDocuments;
    std::unique_ptr<MicrophoneVoiceSampleRecorder> m_voiceRecorder;
    std::unique_ptr<SoundServerMicrophoneAccess> m_microphoneAccess;
    std::unique_ptr<FirstAppearanceSet> m_entrances;
    std::unique_ptr<RootViewModel> m_root;
    std::unique_ptr<RecordSection> m_record;
    std::unique_ptr<HomeViewModel> m_home;
    std::unique_ptr<MeetingsSection> m_meetings;
    std::unique_ptr<DiagnosticsViewModel> m_diagnostics;
    std::unique_ptr<AboutViewModel> m_about;
    std::unique_ptr<OrganizationSettingsModel> m_organization;
    QSettings m_defaults;
    /// The one manager every request of the application goes through.
    std::unique_ptr<OfflineNetworkGuard> m_network;
    std::unique_ptr<ModelListModel> m_speechModels;
    /// The "On-device AI" card's list of language models.
    std::unique_ptr<ModelListModel> m_languageModels;
    /// The same card's list of sentence embedding models, for search by meaning.
    std::unique_ptr<ModelListModel> m_searchModels;
    /// The user's prompt overrides, in the application's settings, and their editor on the same card.
    PromptStore m_prompts;
    std::unique_ptr<PromptEditorModel> m_promptEditor;
    std::unique_ptr<SettingsSections> m_settingsSections;
    /// The "Connect AI" card: whether AI assistants may read the meetings, and their configuration.
    std::unique_ptr<ConnectAISectionModel> m_connectAI;
    QQmlApplicationEngine m_engine;
    /// The meetings being processed, for the floating panel, the tray icon and the main window;
    /// after the engine, whose windows it shows, so that it goes first.
    std::unique_ptr<ProcessingPanelController> m_processingPanel;
    /// Only with a tray host on the desktop.
    std::unique_ptr<ProcessingTrayIcon> m_processingTray;
    std::unique_ptr<TerminationSignals> m_termination;
};

} // namespace tessaro
