#pragma once

#include "ai/AIProcessingError.h"
#include "ai/DeliverableGenerator.h"
#include "ai/DeliverableRecords.h"
#include "ai/FoundationModelsAIService.h"
#include "ai/PromptSet.h"

#include <qcoro/qcorotask.h>

#include <expected>
#include <stop_token>
#include <vector>

// The requests of the action-items and decisions passes, photo fallback included: the prompt in
// force, the transcript, the photos' part and, for decisions, the decision moments the user
// marked and the rule that keeps tasks out of the decisions.

namespace tessaro {

/// The sentence that ends every decisions prompt.
extern const QString decisionRule;

/// The action items of `text`, asked with the action-items prompt of `promptSet`. `part` names
/// the pass in the log line of photos that do not fit.
QCoro::Task<std::expected<std::vector<ActionItemDTO>, ModelRequestError>>
actionItemsWithPhotoFallback(QString part, const DeliverableGenerator* imageGenerator,
                             FoundationModelsAIService::Prepared prepared, const DeliverableGenerator& generator,
                             PromptSet promptSet, QString text, QString instructions, std::stop_token stop = {});

/// The decisions of `text`, asked with the decisions prompt of `promptSet`, the block of decision
/// moments the user marked (possibly empty) and `decisionRule`.
QCoro::Task<std::expected<std::vector<DecisionDTO>, ModelRequestError>>
decisionsWithPhotoFallback(QString part, const DeliverableGenerator* imageGenerator,
                           FoundationModelsAIService::Prepared prepared, const DeliverableGenerator& generator,
                           PromptSet promptSet, QString text, QString decisionMarkers, QString instructions,
                           std::stop_token stop = {});

} // namespace tessaro
