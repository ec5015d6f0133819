#pragma once

#include "store/PipelineErrorKinds.h"

#include <QString>

namespace tessaro {

/// What a processing failure means for the user: one sentence on what went wrong and one
/// on what to do and what was kept.
struct ProcessingErrorMessage {
    ProcessingErrorKind kind = ProcessingErrorKind::unknown;
    QString title;
    QString advice;

    bool operator==(const ProcessingErrorMessage&) const = default;
};

/// The translated title and advice of a failure kind. The stage matters only for `unknown`,
/// which takes the stage's own fallback texts; callers without a stage pass `ai`.
ProcessingErrorMessage userMessage(ProcessingErrorKind kind, PipelineErrorStage stage);

/// The translated title and advice used for a failure of the stage whose kind is unknown.
ProcessingErrorMessage fallbackMessage(PipelineErrorStage stage);

} // namespace tessaro
