#pragma once

#include "ai/AIProcessingError.h"
#include "ai/DeliverableGenerator.h"
#include "ai/DeliverableRecords.h"
#include "ai/MarkedMomentGroups.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <expected>
#include <optional>
#include <stop_token>
#include <vector>

// The explanations of the moments the user marked: groups of nearby moments go to the model in
// batches that fit the prompt, numbered so that every answer finds its group again; a batch that
// fails or answers in another language than the meeting's is asked again moment by moment, and
// what was explained is kept even when some moments stay unexplained.

namespace tessaro {

/// Groups at most in one request: many on the remote backend, few on the computer.
inline constexpr int cloudMomentBatchLimit = 24;
inline constexpr int deviceMomentBatchLimit = 6;
/// Characters of the budget kept for the prompt around the batch's excerpts.
inline constexpr int momentPromptReserve = 1500;
/// Characters counted for each group besides its excerpt.
inline constexpr int momentGroupOverhead = 200;

/// The groups in order, cut into batches of at most the group limit whose weighted excerpts
/// (plus 200 each) fit `budget` − 1500; a group that does not fit alone still forms a batch.
std::vector<std::vector<AIPrompts::MarkedMomentGroup>>
momentBatches(const std::vector<AIPrompts::MarkedMomentGroup>& groups, int budget, bool isCloud);

/// True when some explanation's offsets are exactly the markers' offsets, in order.
bool isExplained(const std::vector<MarkerHint>& markers, const std::vector<MarkedMomentExplanationDTO>& explanations);

/// What the explainer obtained, and why some moments stayed unexplained when they did.
struct MomentExplanations {
    std::vector<MarkedMomentExplanationDTO> explanations;
    std::optional<AIProcessingError> pending;
};

/// The explanations of `groups` (not empty), asked of `generator` with the run's instructions.
/// Only a cancellation, the move to the background, a busy model and a silent remote backend end
/// it with an error (what was explained so far is then lost); every other failure costs one
/// batch, whose groups are asked again one by one.
QCoro::Task<std::expected<MomentExplanations, ModelRequestError>>
explainMarkedMoments(std::vector<AIPrompts::MarkedMomentGroup> groups, const DeliverableGenerator& generator,
                     QString instructions, std::optional<QString> languageCode, int budget, bool isCloud,
                     std::stop_token stop);

} // namespace tessaro
