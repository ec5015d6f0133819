#pragma once

#include "processing/redaction/RedactionCategory.h"

#include <QString>

#include <optional>
#include <vector>

namespace tessaro {

/// One finding of the redactor before overlaps are settled: a range in UTF-16 units.
struct RedactionCandidate {
    qsizetype start = 0;
    qsizetype length = 0;
    RedactionCategory category = RedactionCategory::nationalId;
    std::optional<QString> lastDigits; ///< payment cards only: the last four digits

    qsizetype end() const { return start + length; }
};

/// The candidates that survive overlaps, by ascending position. Lower precedence wins (bank
/// account, card, identifier, e-mail, telephone, health); within one category the longer, then
/// the earlier; a candidate that shares a unit with an accepted one, or is empty, is dropped.
std::vector<RedactionCandidate> settleOverlaps(std::vector<RedactionCandidate> candidates);

/// `text` with every settled candidate replaced by its placeholder; `counts` gets one per
/// replacement.
QString replaceCandidates(const QString& text, const std::vector<RedactionCandidate>& settled,
                          RedactionMarkerLanguage language, RedactionCounts& counts);

} // namespace tessaro
