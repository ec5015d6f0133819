#pragma once

#include "ai/LanguageModelAvailability.h"
#include "ai/PromptSet.h"
#include "processing/MeetingAIServices.h"
#include "processing/ProcessingCoordinator.h"
#include "store/FileStore.h"
#include "store/PersistenceStore.h"
#include "store/PipelineErrorLog.h"
#include "transcription/SpokenLanguageDetector.h"
#include "transcription/TranscriptionService.h"

#include <functional>
#include <memory>

namespace tessaro {

class OfflineNetworkGuard;
class SpeakerDiarizationService;
class SpeakerRecognitionService;

/// The processing pipeline as the application builds it at start-up: this computer's speech
/// engines, the meeting AI service on the language model in use, and the coordinator over the
/// application's store, files, speaker services and pipeline error log. The headless tests build
/// it the same way. Lives on the GUI thread.
class ProcessingPipeline {
public:
    /// What the pipeline is built over; everything must outlive it.
    struct Sources {
        PersistenceStore* store = nullptr;
        FileStore fileStore;
        /// Speech models are installed through it, so offline mode holds for them too.
        const OfflineNetworkGuard* network = nullptr;
        const LanguageModelAvailability* languageModels = nullptr;
        /// The prompts in force now.
        std::function<PromptSet()> prompts;
        const SpeakerDiarizationService* diarizer = nullptr;
        SpeakerRecognitionService* speakerRecognition = nullptr;
        PipelineErrorLog* errorLog = nullptr;
        /// The version that failure details name.
        QString appVersion;
    };

    explicit ProcessingPipeline(Sources sources);
    ~ProcessingPipeline();

    ProcessingCoordinator& coordinator() { return *m_coordinator; }
    MeetingAIServices& ai() { return *m_ai; }

private:
    std::unique_ptr<TranscriptionService> m_transcription;
    std::unique_ptr<SpokenLanguageDetecting> m_languageDetector;
    std::unique_ptr<MeetingAIServices> m_ai;
    /// Last, so that it goes first: its runs use everything above.
    std::unique_ptr<ProcessingCoordinator> m_coordinator;
};

} // namespace tessaro
