#pragma once

#include "ai/LanguageModelAvailability.h"
#include "ai/LlamaGenerationEngine.h"
#include "ai/SchemaConversion.h"
#include "ai/PromptStore.h"
#include "processing/ProcessingCoordinator.h"
#include "store/FileStore.h"

#include <functional>
#include <memory>

namespace tessaro {

class Keychain;
class MeetingAIServices;
class OfflineNetworkGuard;
class PersistenceStore;
class PipelineErrorLog;
class SpeakerDiarizationService;
class SpeakerRecognitionService;
class SpokenLanguageDetecting;
class TranscriptionService;

/// The processing pipeline as the application runs it: the coordinator over this computer's
/// speech engines, the meeting AI service on the language model in use, and the speaker engine
/// and voice recognition the application made. Built once at start-up (and, the same way, by
/// the end-to-end tests); lives on the GUI thread.
class ProcessingAssembly {
public:
    /// What the pipeline is built on; each reference must outlive the assembly.
    struct Parts {
        PersistenceStore& store;
        FileStore fileStore;
        /// Which language model writes the deliverables.
        const LanguageModelAvailability& languageModels;
        /// The prompts in force now.
        std::function<PromptSet()> prompts;
        /// Speech model downloads and the remote "Cloud AI" engine go through it.
        OfflineNetworkGuard& network;
        /// Holds the remote engine's key; without one there is no remote engine.
        Keychain* keychain = nullptr;
        const SpeakerDiarizationService& diarizer;
        SpeakerRecognitionService& speakerRecognition;
        PipelineErrorLog& errorLog;
        /// "<version> (<build>)", named by failure details.
        QString appVersion;
        /// How the computer's language model runs, and the longest text it may write in one field.
        LlamaSettings llama = {};
        TextBound deviceTextBound{1999};
        /// The organisation forces redaction ("VMForceRedaction"): set before any meeting is
        /// processed, so it holds for meetings taken up at launch too.
        bool forcesRedaction = false;
    };

    explicit ProcessingAssembly(Parts parts);
    ~ProcessingAssembly();

    ProcessingCoordinator& coordinator() { return *m_coordinator; }
    MeetingAIServices& ai() { return *m_ai; }

private:
    std::unique_ptr<TranscriptionService> m_transcription;
    std::unique_ptr<SpokenLanguageDetecting> m_languageDetector;
    std::unique_ptr<MeetingAIServices> m_ai;
    std::unique_ptr<ProcessingCoordinator> m_coordinator;
};

} // namespace tessaro
