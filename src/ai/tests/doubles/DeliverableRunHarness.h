#pragma once

#include "ai/AIModelGate.h"
#include "ai/FoundationModelsAIService.h"
#include "ai/tests/doubles/ScriptedDeliverableGenerator.h"

#include <chrono>
#include <memory>
#include <vector>

namespace tessaro {

/// A deliverable generator service over scripted backends, for tests of the run: retries wait
/// no time (the waits are kept), the application state is whatever the test sets, the remote
/// backend is allowed only when the test says so, and both backends are available unless a
/// test sets an availability error.
class DeliverableRunHarness {
public:
    DeliverableRunHarness();

    ScriptedDeliverableGenerator device;
    ScriptedDeliverableGenerator cloud{true};
    AIModelGate gate;
    PromptSet prompts{QStringLiteral("Summarize."), QStringLiteral("Write minutes."),
                      QStringLiteral("List action items."), QStringLiteral("List decisions.")};
    bool hasCloud = false;          ///< whether the service gets the remote generator
    bool cloudAllowed = false;      ///< the user's, or the organisation's, permission
    std::optional<AIProcessingError> deviceUnavailable;
    std::optional<AIProcessingError> cloudUnavailable;
    PipelineAppState appState = PipelineAppState::active;
    bool continuedBackgroundTime = false; ///< requests may go on in the background
    std::vector<std::chrono::milliseconds> waits; ///< every retry delay waited

    /// The service as configured now; build it after setting the fields above.
    FoundationModelsAIService& service();
    /// The retry policy of the service: standard delays, waited in no time.
    AIRetryPolicy retryPolicy();

private:
    std::unique_ptr<FoundationModelsAIService> m_service;
};

/// Scripts `generator` to answer every request as a model would for the short meeting: a work
/// meeting with its chapters, summary, key points, minutes, tasks, decisions, insights,
/// follow-ups, takeaways, quotes copied from the transcript, explanations of the six marked
/// moments and a title.
void answerAsTheShortMeeting(ScriptedDeliverableGenerator& generator);

/// Answers a marked-moments request with one explanation for each numbered moment of its prompt
/// (numbers up to 100).
ScriptedDeliverableGenerator::Responder<ScriptedDeliverableGenerator::Kind::momentExplanations> explainingEveryMoment();

/// A short work meeting: 20 segments of two named speakers over about four minutes, with one
/// marker of each kind set by the user.
FoundationModelsAIService::Inputs shortMeetingInputs();

} // namespace tessaro
