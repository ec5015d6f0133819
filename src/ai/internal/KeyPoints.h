#pragma once

#include "ai/AIProcessingError.h"
#include "ai/DeliverableGenerator.h"
#include "ai/DeliverableRecords.h"
#include "store/MeetingEnums.h"

#include <qcoro/qcorotask.h>

#include <QStringList>

#include <expected>
#include <optional>
#include <stop_token>

namespace tessaro {

struct DeliverableRunState;

/// The key points of the whole meeting: 4 to 8 timed points, one per main part of `text`.
QCoro::Task<std::expected<QStringList, ModelRequestError>>
requestKeyPoints(const DeliverableGenerator& generator, QString text, std::optional<QString> languageCode,
                 RecordingKind kind, QString instructions, std::stop_token stop = {});

/// The run's summary completed with key points: when it has content but at most two usable
/// bullets, the key points of the whole meeting (the chaptered text) are asked in the sub-pass
/// "summary.keyPoints" and appended to its bullets. A failed sub-pass, or a silent Cloud AI,
/// leaves the summary as it is and is only logged: it never reaches the run's failures. A
/// cancellation, the move to the background and a busy model end the run.
QCoro::Task<std::expected<SummaryDTO, ModelRequestError>> addKeyPoints(DeliverableRunState& run, SummaryDTO summary);

} // namespace tessaro
