#pragma once

#include "transcription/SpeechLocale.h"

#include <functional>

namespace tessaro {

/// The on-device language model's answers to the language capability questions: whether it can
/// run, and whether it writes in a locale. The model runs in a module above this one, which hands
/// its answers over at launch; until then, and for a question left empty, no model is available.
/// Both may be called from any thread.
struct LanguageModelAnswers {
    std::function<bool()> isAvailable;
    std::function<bool(const SpeechLocale&)> writesIn;
};

/// Replaces the process-wide answers that `LanguageCapabilities::shared()` asks.
void setLanguageModelAnswers(LanguageModelAnswers answers);

/// The process-wide answers (empty ones until set).
LanguageModelAnswers languageModelAnswers();

} // namespace tessaro
