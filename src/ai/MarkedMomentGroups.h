#pragma once

#include "ai/MarkerHint.h"
#include "store/TranscriptSegment.h"

#include <QString>

#include <optional>
#include <ostream>
#include <vector>

// Marked moments as the model receives them: the marker-hints block of the generation
// instructions (rules and one line per mark, chosen by priority within a budget), and groups of
// nearby manual moments with the transcript lines around them, which the model explains one
// group at a time. Pure functions; any thread.

namespace tessaro::AIPrompts {

/// Nearby manual moments with the transcript around them.
struct MarkedMomentGroup {
    std::vector<MarkerHint> markers; ///< in time order, all manual
    QString excerpt; ///< timed transcript lines around them, at most weighted length 1000

    friend bool operator==(const MarkedMomentGroup&, const MarkedMomentGroup&) = default;
};

/// The marks of the generation instructions: a fixed header of rules (646 characters) and, for up
/// to 25 hints chosen by `MarkerHint::isOrderedBefore` within 2500 characters, one `hintLine` each,
/// listed in input order. None for no hints.
std::optional<QString> markerHintsBlock(const std::vector<MarkerHint>& hints);

/// The manual hints with a finite offset, in time order, grouped (with 8 or fewer, one group each; with more, a hint
/// within 90 s of its group's first moment joins it), each group with its transcript excerpt.
std::vector<MarkedMomentGroup> markedMomentGroups(const std::vector<MarkerHint>& markers,
                                                  const std::vector<TranscriptSegmentDTO>& segments);

/// One group of the given moments (in time order): the timed lines of the segments from 20 s
/// before the first moment to 20 s after the last, or the first moment's own excerpt when no
/// segment is that close, cut to weighted length 1000. None for no moments.
std::optional<MarkedMomentGroup> markedMomentGroup(const std::vector<MarkerHint>& markers,
                                                   const std::vector<TranscriptSegmentDTO>& segments);

/// The moments and the excerpt, for test failure messages.
void PrintTo(const MarkedMomentGroup& group, std::ostream* out);

} // namespace tessaro::AIPrompts
