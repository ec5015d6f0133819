#include "app/TessaroApp.h"

#include "ai/AIPrompts.h"
#include "ai/InterviewDocumentService.h"
#include "ai/LanguageModels.h"
#include "ai/SentenceEmbeddings.h"
#include "ai/view/LanguageModelTexts.h"
#include "ai/view/PromptEditorModel.h"
#include "app/AppVersion.h"
#include "app/CompatibilityCheck.h"
#include "app/FileReveal.h"
#include "app/MeetingsSection.h"
#include "app/ProcessingAssembly.h"
#include "app/RecordSection.h"
#include "app/TerminationSignals.h"
#include "app/internal/AppLogging.h"
#include "app/internal/LanguageModelIntelligenceStatus.h"
#include "app/internal/MicrophoneVoiceSampleRecorder.h"
#include "app/internal/QmlModuleCheck.h"
#include "app/view/AboutViewModel.h"
#include "app/view/CompatibilityViewModel.h"
#include "app/view/DiagnosticsViewModel.h"
#include "app/view/HomeViewModel.h"
#include "app/view/LibraryErrorViewModel.h"
#include "app/view/RootViewModel.h"
#include "app/view/SettingsSections.h"
#include "calendar/IcsFolderCalendarService.h"
#include "designsystem/view/ControlsStyle.h"
#include "designsystem/view/Theme.h"
#include "mcp/view/ConnectAISectionModel.h"
#include "meetingviews/FirstAppearanceSet.h"
#include "meetingviews/view/MeetingPhotoImageProvider.h"
#include "memory/MeetingMemoryService.h"
#include "processing/MeetingAIServices.h"
#include "processing/view/ProcessingPanelController.h"
#include "processing/view/ProcessingTrayIcon.h"
#include "processing/view/QuickProcessingPanelWindow.h"
#include "settings/view/OrganizationSettingsModel.h"
#include "speakers/SpeakerDiarizerSelector.h"
#include "speakers/SpeakerRecognitionService.h"
#include "speakers/VoiceProfileStore.h"
#include "speakers/VoiceSampleEmbedding.h"
#include "store/PipelineErrorLog.h"
#include "transcription/LanguageCapabilities.h"
#include "transcription/LanguageModelAnswers.h"
#include "transcription/SpeechModels.h"
#include "transcription/view/SpeechModelTexts.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QDesktopServices>
#include <QPointer>
#include <QQmlEngine>
#include <QWindow>
#include <QSettings>
#include <QUrl>

#include <qcoro/qcorotimer.h>

namespace tessaro {

using namespace Qt::StringLiterals;

TessaroApp::TessaroApp(const LaunchMode& mode)
    : m_system(SystemInformationSources::current())
{
    // Before the engine below loads any QML, so that every control draws in the one style.
    pinControlsStyle();
    // A prompt text missing from the build stops the application now, not at the first meeting processed.
    AIPrompts::loadPromptTexts();

    // The language model is usable once installed, chosen and loadable on a processor that runs it.
    const QList<LanguageModelEntry> languageModels = defaultLanguageModels(m_defaults);
    m_languageModelAvailability = std::make_unique<LanguageModelAvailability>(
        languageModels, languageModelStore(languageModelFiles(languageModels, LanguageModelKind::textGeneration)),
        m_system.processorSupported(), [this] { return m_languageModelInstalling.load(); });
    setLanguageModelAnswers({
        [availability = m_languageModelAvailability.get()] {
            QSettings defaults;
            return availability->usableModel(defaults).has_value();
        },
        [availability = m_languageModelAvailability.get()](const SpeechLocale& locale) {
            QSettings defaults;
            return availability->writesLanguage(locale.languageCode().value_or(QString()), defaults);
        },
    });
    // The gate is decided before anything is opened, so an unsupported computer touches nothing.
    m_intelligence = std::make_unique<LanguageModelIntelligenceStatus>(*m_languageModelAvailability, m_defaults, [this] {
        if (m_appState)
            m_appState->setSidebarSelection(SidebarSection::settings);
    });
    m_compatibility = std::make_unique<CompatibilityViewModel>(
        [this] { return CompatibilityCheck::evaluate(m_system, *m_intelligence); }, *m_intelligence,
        [](const QUrl& url) { return QDesktopServices::openUrl(url); });

    if (mode.uiTest)
        QSettings().setValue(u"hasCompletedOnboarding"_s, true);

    // A library that cannot be opened gets a window that says so, and nothing else is built.
    auto fileStore = FileStore::create();
    if (!fileStore) {
        showLibraryError(StoreError{StoreError::Code::notWritable, fileStore.error().description()});
        return;
    }
    m_fileStore = std::make_unique<FileStore>(*fileStore);
    auto store = ModelContainerStore::open(*m_fileStore, {});
    if (!store) {
        showLibraryError(store.error());
        return;
    }
    m_store = std::move(*store);

    m_managed = ManagedConfiguration::loadStandard();
    // In offline mode a request reaches only the organisation's own server once its host is allowed;
    // this build talks to none, so nothing leaves the machine.
    m_network = std::make_unique<OfflineNetworkGuard>(OfflineNetworkGuard::modeFor(m_managed));

    m_calendar = std::make_unique<IcsFolderCalendarService>([] { return QDateTime::currentDateTime(); });
    m_importer = makeAudioImporter(*m_fileStore);
    // The speaker engine, the saved voices and the recognition of a finished meeting's speakers,
    // one of each.
    const auto speakerEngine = SpeakerDiarizerSelector::preferredEngine(QCoreApplication::applicationDirPath());
    m_diarizer = SpeakerDiarizerSelector::makeDiarizer(speakerEngine);
    m_speakerEmbedder = SpeakerDiarizerSelector::makeEmbedder(speakerEngine);
    m_voiceProfiles = VoiceProfileStore::makeDefault();
    m_speakerRecognition = std::make_unique<SpeakerRecognitionService>(*m_voiceProfiles, *m_fileStore);
    // Every recorded, imported or interrupted meeting reaches the pipeline through the application state.
    m_processing = std::make_unique<ProcessingAssembly>(ProcessingAssembly::Parts{
        .store = *m_store,
        .fileStore = *m_fileStore,
        .languageModels = *m_languageModelAvailability,
        .prompts = [this] { return PromptSet::from(m_prompts); },
        .network = *m_network,
        .keychain = nullptr,
        .diarizer = *m_diarizer,
        .speakerRecognition = *m_speakerRecognition,
        .errorLog = PipelineErrorLog::shared(),
        .appVersion = currentAppVersion(),
        .forcesRedaction = m_managed.forceRedaction,
    });
    m_appState = std::make_unique<AppState>(*m_store, *m_fileStore, &m_processing->coordinator());
    // The memory reads the library over its own connection, and by meaning once a sentence
    // embedding model is installed.
    m_appState->setMemory(std::make_unique<MeetingMemoryService>(
        MeetingMemoryService::readOnlyStore(*m_fileStore, ModelContainerStore::defaultDatabasePath()),
        installedSentenceEmbedders(languageModels, sentenceEmbeddingModelStore(languageModels))));
    m_appState->setAudioImporter(m_importer.get());
    m_appState->setEventMonitorSource(EventMonitorSource::system(*m_calendar));
    m_appState->setEventMatcher([calendar = m_calendar.get()](const QDateTime& start, const QDateTime& end) {
        return calendar->bestMatchingEvent(start, end);
    });
    // The panel of meetings being processed, fed with the coordinator's progress reports. Its window
    // may be needed before the main window's, by a meeting taken up at launch: the engine finds the
    // application's QML modules from now on.
    m_engine.addImportPath(u"qrc:/"_s);
    m_processingPanel = std::make_unique<ProcessingPanelController>(
        *m_store, m_defaults,
        [this](ProcessingPanelController& controller) {
            return std::make_unique<QuickProcessingPanelWindow>(m_engine, controller, m_defaults);
        },
        [](std::chrono::milliseconds delay) -> QCoro::Task<> { co_await QCoro::sleepFor(delay); },
        [this](const QUuid& meetingID) {
            raiseMainWindow();
            m_appState->openMeeting(meetingID);
        });
    m_processing->coordinator().setOnSnapshotChange(
        [panel = QPointer<ProcessingPanelController>(m_processingPanel.get())](
            const QUuid& meetingID, const std::optional<ProcessingSnapshot>& snapshot) {
            if (panel)
                panel->update(meetingID, snapshot);
        });
    // An interview gets its document of summary and quotes once processing has made it ready, and
    // again when its questions and answers changed since; the interview section asks for it too.
    MeetingAIServices& ai = m_processing->ai();
    m_interviewDocuments = std::make_unique<InterviewDocumentService>(InterviewDocumentService::Environment{
        .engine = &ai.deviceEngine(),
        .gate = &ai.gate(),
        .isAvailable = [availability = m_languageModelAvailability.get()] {
            QSettings defaults;
            return !availability->unavailability(defaults).has_value();
        },
        .writesLanguage = [availability = m_languageModelAvailability.get()](const QString& code) {
            QSettings defaults;
            return availability->writesLanguage(code, defaults);
        },
        .contextSize = [context = ai.llama().contextLength] { return std::optional<int>(context); },
        .preferredLanguages = [] { return QLocale().uiLanguages(); },
    });
    m_processing->coordinator().setOnMeetingReady([this](std::shared_ptr<Meeting> meeting) {
        return m_interviewDocuments->refreshAfterProcessing(std::move(meeting), *m_store);
    });
    m_voiceRecorder = std::make_unique<MicrophoneVoiceSampleRecorder>();
    m_microphoneAccess = std::make_unique<SoundServerMicrophoneAccess>();
    // Before any view of the meetings exists, so that no screen sees them change under it while
    // it is first laid out; on a computer that cannot run the application, once it can, and
    // still before the main screens are built on the same signal.
    if (m_compatibility->compatible()) {
        m_appState->recoverInterruptedRecordings();
    } else {
        QObject::connect(m_compatibility.get(), &CompatibilityViewModel::compatibleChanged, m_appState.get(),
                         [this, recovered = false]() mutable {
            if (recovered || !m_compatibility->compatible())
                return;
            recovered = true;
            m_appState->recoverInterruptedRecordings();
        });
    }

    // Teams appear in the sidebar once a workspace server is connected; this build has none.
    m_root = std::make_unique<RootViewModel>(*m_appState, false, [] { QCoreApplication::quit(); });
    m_record = std::make_unique<RecordSection>(*m_appState, m_managed.forceConsent, *m_intelligence,
                                               RecordingSettle::system([this] {
        // The window's theme holds the effective reduce-motion choice (the user's or the desktop's).
        const auto* theme = m_engine.singletonInstance<Theme*>(qmlTypeId("Tessaro.DesignSystem", 1, 0, "Theme"));
        return theme && theme->reduceMotion();
    }));
    m_entrances = std::make_unique<FirstAppearanceSet>();
    m_home = std::make_unique<HomeViewModel>(*m_appState, *m_calendar, *m_intelligence, *m_entrances,
                                             [] { return QDateTime::currentDateTime(); });
    m_meetings = std::make_unique<MeetingsSection>(
        *m_appState, &m_processing->coordinator(), m_interviewDocuments.get(), *m_entrances,
        [](std::chrono::milliseconds delay) -> QCoro::Task<> { co_await QCoro::sleepFor(delay); });
    m_diagnostics = std::make_unique<DiagnosticsViewModel>(PipelineErrorLog::shared(), m_system, currentAppVersion(),
                                                           revealInFileManager);
    m_about = std::make_unique<AboutViewModel>(AppVersion::current(),
                                               [](const QUrl& url) { return QDesktopServices::openUrl(url); });
    m_organization = std::make_unique<OrganizationSettingsModel>(m_managed);

    // The model list only looks at the model files when a card shows it.
    m_speechModels = std::make_unique<ModelListModel>(speechModelStore(defaultSpeechModels(m_defaults)), *m_network,
                                                      m_defaults, speechModelTexts());
    m_languageModels = std::make_unique<ModelListModel>(m_languageModelAvailability->store(), *m_network, m_defaults,
                                                        languageModelTexts());
    QObject::connect(m_languageModels.get(), &ModelListModel::busyChanged, m_languageModels.get(),
                     [this] { m_languageModelInstalling = m_languageModels->busy(); });
    QObject::connect(m_languageModels.get(), &ModelListModel::activeModelChanged, m_languageModels.get(),
                     [] { LanguageCapabilities::shared().forgetLanguageModel(); });
    m_searchModels = std::make_unique<ModelListModel>(sentenceEmbeddingModelStore(defaultLanguageModels(m_defaults)),
                                                      *m_network, m_defaults, sentenceEmbeddingModelTexts());
    // Another model, or none, changes what the memory can embed: it makes its vectors again on demand.
    for (auto changed : {&ModelListModel::installedModelsChanged, &ModelListModel::activeModelChanged}) {
        QObject::connect(m_searchModels.get(), changed, m_searchModels.get(),
                         [memory = m_appState->memory()] { memory->clearEmbeddings(); });
    }
    m_promptEditor = std::make_unique<PromptEditorModel>(m_prompts);
    m_settingsSections = std::make_unique<SettingsSections>(
        [this] {
            // The interface ships in English only, so that is the language minutes fall back on.
            return std::make_unique<TranscriptionSettingsModel>(m_defaults, LanguageCapabilities::shared(),
                                                                *m_speechModels, SpeechLocale::system(), u"en"_s);
        },
        [this] {
            return std::make_unique<VocabularySectionModel>(m_store->context(),
                                                            [] { return QDateTime::currentDateTimeUtc(); });
        },
        [this] {
            // Linux has no cloud copy of voice profiles: the card shows no sync switch.
            return std::make_unique<VoiceRecognitionModel>(
                *m_voiceProfiles, m_speakerEmbedder->expectedKind(), false, [this] {
                    return std::make_unique<VoiceEnrollmentModel>(
                        *m_voiceProfiles, *m_voiceRecorder, *m_microphoneAccess,
                        [embedder = m_speakerEmbedder](QString path) { return embedVoiceSample(embedder, path); },
                        QDir::tempPath(), std::chrono::seconds(1),
                        [](std::chrono::milliseconds tick) -> QCoro::Task<> { co_await QCoro::sleepFor(tick); });
                });
        });
    // AI clients start this same executable with "--mcp", as the copied configuration tells them.
    m_connectAI = std::make_unique<ConnectAISectionModel>(
        m_defaults, QCoreApplication::applicationFilePath(),
        [](const QString& text) { QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard); },
        [](const QUrl& url) { return QDesktopServices::openUrl(url); },
        [](std::chrono::milliseconds delay) -> QCoro::Task<> { co_await QCoro::sleepFor(delay); });
}

TessaroApp::~TessaroApp()
{
    // The answers point into this application.
    setLanguageModelAnswers({});
}

void TessaroApp::showLibraryError(const StoreError& error)
{
    qCCritical(lcApp).noquote() << "No se pudo inicializar la persistencia:" << error.description();
    m_libraryError = std::make_unique<LibraryErrorViewModel>(error, ModelContainerStore::defaultDatabasePath(),
                                                             revealInFileManager, [] { QCoreApplication::exit(1); });
}

bool TessaroApp::showMainWindow()
{
    // Static QML modules keep their files in the resources, under qrc:/<module path>.
    m_engine.addImportPath(u"qrc:/"_s);
    // A missing system module would otherwise fail only when a screen or dialog that needs it opens.
    checkQmlModules(m_engine, requiredQmlModules());
    if (m_libraryError) {
        m_engine.setInitialProperties({{u"viewModel"_s, QVariant::fromValue(m_libraryError.get())}});
        m_engine.load(QUrl(u"qrc:/Tessaro/App/qml/LibraryErrorWindow.qml"_s));
        return !m_engine.rootObjects().isEmpty();
    }
    // Meeting photos in the detail screen and its sheets, decoded off the GUI thread.
    MeetingPhotoImageProvider::install(m_engine, *m_fileStore);
    m_engine.setInitialProperties({
        {u"compatibility"_s, QVariant::fromValue(m_compatibility.get())},
        {u"rootViewModel"_s, QVariant::fromValue(m_root.get())},
        {u"homeViewModel"_s, QVariant::fromValue(m_home.get())},
        {u"meetingsList"_s, QVariant::fromValue(m_meetings->list())},
        {u"recordSection"_s, QVariant::fromValue(m_record.get())},
        {u"diagnosticsViewModel"_s, QVariant::fromValue(m_diagnostics.get())},
        {u"aboutViewModel"_s, QVariant::fromValue(m_about.get())},
        {u"organizationModel"_s, QVariant::fromValue(m_organization.get())},
        {u"settingsSections"_s, QVariant::fromValue(m_settingsSections.get())},
        {u"languageModels"_s, QVariant::fromValue(m_languageModels.get())},
        {u"searchModels"_s, QVariant::fromValue(m_searchModels.get())},
        {u"promptEditor"_s, QVariant::fromValue(m_promptEditor.get())},
        {u"connectAI"_s, QVariant::fromValue(m_connectAI.get())},
        {u"processingPanel"_s, QVariant::fromValue(m_processingPanel.get())},
    });
    m_engine.load(QUrl(u"qrc:/Tessaro/App/qml/Main.qml"_s));
    if (m_engine.rootObjects().isEmpty())
        return false;
    if (auto* window = qobject_cast<QWindow*>(m_engine.rootObjects().constFirst())) {
        // A panel left open would keep the application running once its main window is closed.
        QObject::connect(window, &QWindow::visibleChanged, m_processingPanel.get(), [this](bool visible) {
            if (!visible)
                m_processingPanel->closePanel();
        });
    }
    // Without a tray host the main window leads to the panel instead.
    if (ProcessingTrayIcon::available())
        m_processingTray = std::make_unique<ProcessingTrayIcon>(m_engine, *m_processingPanel);
    return true;
}

void TessaroApp::quitOnTerminationSignals()
{
    if (m_termination)
        return;
    m_termination = std::make_unique<TerminationSignals>();
    // With the library error window shown there is no recording to save: quit at once.
    if (!m_root) {
        QObject::connect(m_termination.get(), &TerminationSignals::received, qApp, &QCoreApplication::quit);
        return;
    }
    QObject::connect(m_termination.get(), &TerminationSignals::received, m_root.get(), [this] {
        // Not asked: the session is asked to leave, and what was recorded is kept.
        m_root->confirmQuit();
    });
}

void TessaroApp::raiseMainWindow()
{
    qCInfo(lcApp) << "Ventana principal al frente";
    for (QObject* root : m_engine.rootObjects()) {
        if (auto* window = qobject_cast<QWindow*>(root)) {
            if (window->visibility() == QWindow::Minimized)
                window->showNormal();
            else
                window->show();
            window->raise();
            window->requestActivate();
        }
    }
}

} // namespace tessaro
