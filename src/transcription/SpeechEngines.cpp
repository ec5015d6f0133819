#include "transcription/SpeechEngines.h"

#include "transcription/LanguageProbe.h"
#include "transcription/internal/EngineSpeechRecognizerFactory.h"
#include "transcription/internal/SpeechTranscriptionService.h"

namespace tessaro {

std::unique_ptr<TranscriptionService> makeSpeechTranscriptionService(SpeechAssets assets)
{
    return std::make_unique<SpeechTranscriptionService>(&SpeechTranscriptionService::defaultChooseEngine,
                                                        std::make_shared<EngineSpeechRecognizerFactory>(),
                                                        std::move(assets));
}

std::unique_ptr<SpokenLanguageDetecting> makeSpokenLanguageDetector(SpeechAssets assets)
{
    auto probe = std::make_shared<SpeechLanguageProbe>(&SpeechTranscriptionService::defaultChooseEngine,
                                                       std::make_shared<EngineSpeechRecognizerFactory>(),
                                                       std::move(assets));
    return std::make_unique<SpokenLanguageDetector>(std::move(probe));
}

} // namespace tessaro
