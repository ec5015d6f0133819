#pragma once

#include "questions/QAAnswerFormatter.h"

#include <vector>

namespace tessaro::QAAnswerFormatter {

/// The fixed regular expressions of the time and meeting citations.
std::vector<PatternSource> citationPatternSources();

} // namespace tessaro::QAAnswerFormatter
