#pragma once

#include "transcription/PassageRanking.h" // normalizedLanguageCode: the language key of prompt texts

#include <QString>

#include <optional>

namespace tessaro::AIPrompts {

/// The English name of a language for the sentence of a prompt that names the output language:
/// "Spanish", "European Portuguese" (pt with region PT) or "Brazilian Portuguese" (any other pt),
/// "Simplified Chinese", "Traditional Chinese", "Norwegian Bokmål", …, by
/// `normalizedLanguageCode`; "the same language as the transcript" for none or any other language.
QString languageName(const std::optional<QString>& identifier);

} // namespace tessaro::AIPrompts
