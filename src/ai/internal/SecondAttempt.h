#pragma once

#include "ai/AIProcessingError.h"

namespace tessaro {

/// Whether a failure must end the pass instead of leaving the first answer of a best-effort second
/// attempt (a retry in the meeting's language, a shorter title, a request without photos) or
/// skipping one chunk of a long transcript: a cancellation, a move to the background, a busy
/// model or a silent Cloud AI. Every other failure is only logged.
bool endsPass(const ModelRequestError& error);

} // namespace tessaro
