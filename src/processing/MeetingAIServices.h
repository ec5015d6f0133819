#pragma once

#include "ai/AIModelGate.h"
#include "ai/FoundationModelsAIService.h"
#include "ai/FoundationModelsGenerator.h"
#include "ai/LanguageModelAvailability.h"
#include "ai/LlamaGenerationEngine.h"
#include "ai/SchemaConversion.h"
#include "ai/PrivateCloudComputePreference.h"
#include "processing/ApplicationStateMonitor.h"

#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace tessaro {

class ChosenModelEngine;
class GenerationEngine;
class Keychain;

/// The meeting AI service the processing pipeline writes deliverables with, and everything it
/// runs on, made once at start-up: the on-device engine over the language model in use, the
/// remote "Cloud AI" engine when a network and a keychain are given, the process-wide model gate,
/// the user's and the organisation's permission for the remote engine, and the application state
/// that lets a run on the computer move to the remote engine when the application goes to the
/// background. Lives on the GUI thread.
class MeetingAIServices {
public:
    struct Environment {
        /// Which language model is usable; must outlive the services.
        const LanguageModelAvailability* availability = nullptr;
        /// The prompts in force now (the user's overrides, else the built-in ones).
        std::function<PromptSet()> prompts;
        /// For the remote engine; without both there is none.
        QNetworkAccessManager* network = nullptr;
        Keychain* keychain = nullptr;
        /// The permission for the remote engine; the user's setting under the organisation's rules
        /// when none is given.
        std::shared_ptr<const PrivateCloudComputePermission> cloudPermission;
        /// The longest text the computer's model may write in one field. llama.cpp refuses a
        /// grammar that repeats a rule 2000 times or more, which the schema's own default asks for.
        TextBound deviceTextBound{1999};
        /// How the computer's model is run.
        LlamaSettings llama;
    };

    explicit MeetingAIServices(Environment environment);
    ~MeetingAIServices();

    FoundationModelsAIService& service() { return *m_service; }
    AIModelGate& gate() { return m_gate; }
    /// The engine over the language model in use on this computer (the interview document writes with it).
    GenerationEngine& deviceEngine();
    /// How the computer's model is run (its context length among them).
    const LlamaSettings& llama() const { return m_environment.llama; }
    const ApplicationStateMonitor& applicationState() const { return m_applicationState; }

private:
    Environment m_environment;
    ApplicationStateMonitor m_applicationState;
    AIModelGate m_gate;
    std::unique_ptr<ChosenModelEngine> m_deviceEngine;
    std::unique_ptr<GenerationEngine> m_cloudEngine;
    std::unique_ptr<FoundationModelsGenerator> m_deviceGenerator;
    std::unique_ptr<FoundationModelsGenerator> m_cloudGenerator;
    std::unique_ptr<FoundationModelsAIService> m_service;
};

} // namespace tessaro
