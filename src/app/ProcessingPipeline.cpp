#include "app/ProcessingPipeline.h"

#include "transcription/LanguageCapabilities.h"
#include "transcription/SpeechAssets.h"
#include "transcription/SpeechEngines.h"

#include <QSettings>

namespace tessaro {

ProcessingPipeline::ProcessingPipeline(Sources sources)
{
    const SpeechAssets assets = defaultSpeechAssets(*sources.network);
    QSettings defaults;
    m_transcription = makeSpeechTranscriptionService(assets);
    m_languageDetector = makeSpokenLanguageDetector(assets);
    MeetingAIServices::Environment ai;
    ai.availability = sources.languageModels;
    ai.prompts = std::move(sources.prompts);
    m_ai = std::make_unique<MeetingAIServices>(std::move(ai));

    ProcessingServices services{
        .store = sources.store,
        .fileStore = sources.fileStore,
        .transcription = m_transcription.get(),
        .ai = &m_ai->service(),
        .diarization = sources.diarizer,
        .speakerRecognition = sources.speakerRecognition,
        .languageDetector = m_languageDetector.get(),
        .maximumReservedLocales = assets.inventory(defaults)->maximumReservedLocales(),
        .errorLog = sources.errorLog,
        .diagnostics = DiagnosticEnvironment::running(sources.appVersion),
        .keywords = AutoMarkerKeywords{},
        .languageTier = [](const SpeechLocale& locale) {
            return LanguageCapabilities::shared()
                .tiers({locale.identifier()})
                .value(locale.identifier(), LanguageCatalog::Tier::unsupported);
        },
    };
    m_coordinator = std::make_unique<ProcessingCoordinator>(std::move(services));
}

ProcessingPipeline::~ProcessingPipeline() = default;

} // namespace tessaro
