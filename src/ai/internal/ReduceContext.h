#pragma once

#include "ai/DeliverableRecords.h"

#include <QString>

#include <vector>

// The compact texts a long meeting's reduce step reads: its time-stamped moments within a budget,
// and those moments followed by the merged notes of its parts. Budgets are weighted lengths.

namespace tessaro {

/// One line per moment, "[12:30] (decision) Budget approved", at most 36 of them spread evenly
/// over the list; every second line is dropped while the text exceeds `budget` and two or more
/// lines remain, so a single line longer than the budget comes back whole. Empty for no entries.
QString timelineLines(const std::vector<TimelineEntryDTO>& entries, int budget);

/// The reduce context: the timeline lines within a third of `budget`, then, when weight is left,
/// the heading "Notes of each part of the meeting:" and the notes cut to what is left. Empty when
/// there are no timeline lines, whatever the notes.
QString mergedNotesPrompt(const std::vector<TimelineEntryDTO>& entries, const QString& notes, int budget);

} // namespace tessaro
