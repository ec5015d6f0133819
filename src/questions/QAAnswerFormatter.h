#pragma once

#include "platform/IcuRegex.h"

#include <QString>

#include <optional>
#include <vector>

namespace tessaro {

/// The answer formatting of the question services: clean-up of the model's text and the reading of
/// its citations. Every operation is a pure function and may run on any thread.
namespace QAAnswerFormatter {

/// The model's answer without the labels of the prompt lines it echoed (moment kinds, "Transcript:",
/// bars, " — responsible: ", " — due: ") and without empty bracket pairs, with tidied spacing.
/// `language` is the answer's language code ("en-US" counts as English, "ja-JP" as Japanese; none
/// as neither). An answer in which nothing is found comes back exactly as it was.
QString cleanAnswer(const QString& answer, const std::optional<QString>& language);

/// One fixed regular expression of the answer formatting, for the test that compiles them all.
struct PatternSource {
    QString name;
    QString pattern;
    IcuRegex::Case matching = IcuRegex::Case::sensitive;
};

/// Every fixed regular expression of the answer formatting.
std::vector<PatternSource> patternSources();

} // namespace QAAnswerFormatter
} // namespace tessaro
