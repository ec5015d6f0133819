#pragma once

#include "ai/AIProcessingError.h"
#include "ai/DeliverableGenerator.h"
#include "ai/DeliverableRecords.h"
#include "ai/FoundationModelsAIService.h"
#include "ai/PromptSet.h"
#include "store/MeetingEnums.h"

#include <qcoro/qcorotask.h>

#include <expected>
#include <stop_token>

namespace tessaro {

/// The summary of `text` (the transcript, or the chapters' outline and the merged notes), asked
/// with the summary prompt of `promptSet` and ended by the note of talks and lectures; with the
/// meeting's photos as images when there are any, their recognized text when they do not fit.
QCoro::Task<std::expected<SummaryDTO, ModelRequestError>>
requestSummary(const DeliverableGenerator* imageGenerator, FoundationModelsAIService::Prepared prepared,
               const DeliverableGenerator& generator, PromptSet promptSet, QString text, RecordingKind kind,
               QString instructions, std::stop_token stop = {});

} // namespace tessaro
