#pragma once

#include "ai/AIProcessingError.h"
#include "ai/DeliverableGenerator.h"
#include "store/MeetingEnums.h"

#include <qcoro/qcorotask.h>

#include <expected>
#include <stop_token>

namespace tessaro {

/// The kind of event the recording is, as `generator` classifies it from the classification
/// prompt under the classification instructions (not the run's). Every failure is returned.
QCoro::Task<std::expected<RecordingKind, ModelRequestError>>
requestRecordingKind(QString prompt, QString instructions, const DeliverableGenerator& generator,
                     std::stop_token stop = {});

} // namespace tessaro
