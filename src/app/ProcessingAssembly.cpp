#include "app/ProcessingAssembly.h"

#include "platform/OfflineNetworkGuard.h"
#include "processing/MeetingAIServices.h"
#include "store/PersistenceStore.h"
#include "transcription/LanguageCapabilities.h"
#include "transcription/SpeechEngines.h"

#include <QSettings>

namespace tessaro {

namespace {

// May block while the engines list their languages: the coordinator asks it off the GUI thread.
LanguageCatalog::Tier sharedTier(const SpeechLocale& locale)
{
    return LanguageCapabilities::shared()
        .tiers({locale.identifier()})
        .value(locale.identifier(), LanguageCatalog::Tier::unsupported);
}

/// How many speech locales the inventory keeps reserved: it bounds the languages detection weighs.
int maximumReservedLocales(const SpeechAssets& assets)
{
    QSettings defaults;
    return assets.inventory(defaults)->maximumReservedLocales();
}

} // namespace

ProcessingAssembly::ProcessingAssembly(Parts parts)
{
    const SpeechAssets assets = defaultSpeechAssets(parts.network);
    m_transcription = makeSpeechTranscriptionService(assets);
    m_languageDetector = makeSpokenLanguageDetector(assets);
    MeetingAIServices::Environment ai;
    ai.availability = &parts.languageModels;
    ai.prompts = std::move(parts.prompts);
    ai.network = &parts.network;
    ai.keychain = parts.keychain;
    ai.deviceTextBound = parts.deviceTextBound;
    ai.llama = parts.llama;
    m_ai = std::make_unique<MeetingAIServices>(std::move(ai));

    ProcessingServices services{
        .store = &parts.store,
        .fileStore = parts.fileStore,
        .transcription = m_transcription.get(),
        .ai = &m_ai->service(),
        .diarization = &parts.diarizer,
        .speakerRecognition = &parts.speakerRecognition,
        .languageDetector = m_languageDetector.get(),
        .maximumReservedLocales = maximumReservedLocales(assets),
        .errorLog = &parts.errorLog,
        .diagnostics = DiagnosticEnvironment::running(parts.appVersion),
        .keywords = AutoMarkerKeywords{},
        .languageTier = sharedTier,
    };
    services.forcesRedaction = parts.forcesRedaction;
    m_coordinator = std::make_unique<ProcessingCoordinator>(std::move(services));
}

ProcessingAssembly::~ProcessingAssembly() = default;

} // namespace tessaro
