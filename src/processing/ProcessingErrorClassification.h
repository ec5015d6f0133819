#pragma once

#include "processing/PipelineError.h"
#include "store/PipelineErrorKinds.h"

namespace tessaro {

/// The one user-facing kind of a failure; anything not recognised is `unknown`. A system
/// failure that matches no known domain and code is judged by the failure that caused it.
ProcessingErrorKind classify(const PipelineError& error);

} // namespace tessaro
