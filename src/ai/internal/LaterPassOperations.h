#pragma once

#include "ai/DeliverableRecords.h"
#include "ai/MarkedMomentGroups.h"
#include "ai/internal/DeliverableRunState.h"
#include "ai/internal/PassRunner.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The operations of the passes after the minutes: each builds its prompt from what the run
// captured when the operation was made, asks the run's generator (first with the photos, where
// the pass takes them) and hands back the deliverable's record. The pass runner gives them the
// model gate, the retries and the degradation to an empty value.

namespace tessaro {

/// The action items of the pass text, from the user's action-items prompt.
PassOperation<std::vector<ActionItemDTO>> generateActionItems(const DeliverableRunState& run);
/// The decisions of the pass text, from the user's decisions prompt and the decision moments.
PassOperation<std::vector<DecisionDTO>> generateDecisions(const DeliverableRunState& run);

/// The open questions, risks and people mentioned.
PassOperation<InsightsDTO> generateInsights(const DeliverableRunState& run);

/// The follow-ups agreed in the meeting.
PassOperation<std::vector<FollowUpDTO>> generateFollowUps(const DeliverableRunState& run);
/// The key ideas, things to apply and resources of a talk or class, in the meeting's language.
PassOperation<TakeawaysDTO> generateTakeaways(const DeliverableRunState& run);

/// Up to five sentences of the meeting, word for word.
PassOperation<std::vector<KeyQuoteDTO>> generateQuotes(const DeliverableRunState& run);

/// The explanations of the `pending` groups after the `existing` ones. What was explained is
/// written to `gathered` (existing, then new) before a failure of some moments is returned, so
/// that the run keeps it; `gathered` must outlive the operation.
PassOperation<std::vector<MarkedMomentExplanationDTO>>
generateMarkedMoments(const DeliverableRunState& run, std::vector<AIPrompts::MarkedMomentGroup> pending,
                      std::vector<MarkedMomentExplanationDTO> existing,
                      std::vector<MarkedMomentExplanationDTO>& gathered);

/// A title of at most six words, asked once more shorter when the first is longer.
PassOperation<std::optional<QString>> generateTitle(const DeliverableRunState& run);

/// The instructions of the open-question check, in place of the run's.
const QString& openQuestionCheckInstructions();

/// What the open-question check keeps.
struct OpenQuestionsCheck {
    QStringList kept;              ///< the questions found open, or that could not be checked, in order
    bool switchedToDevice = false; ///< the remote backend stopped answering and the computer finished the check
};

/// For a talk or class: each question of the insights asked about, with the transcript around
/// where it was raised, and kept only when it was left open. A remote backend that stops
/// answering cuts the run; the computer then checks the questions left, when it can, else the
/// insights are recorded as still missing and the questions checked so far are kept.
QCoro::Task<std::expected<OpenQuestionsCheck, ModelRequestError>> checkOpenQuestions(DeliverableRunState& run,
                                                                                  QStringList questions);

} // namespace tessaro
