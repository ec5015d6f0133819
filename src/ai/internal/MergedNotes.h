#pragma once

#include "ai/DeliverableRecords.h"

#include <QString>
#include <QStringList>

// The text a long meeting's later passes read in place of its transcript: the notes of each part,
// rendered one after the other under a fixed introduction and held to a budget.

namespace tessaro {

/// The notes of the part at 1-based `partNumber`: its heading, its topics with their points, then
/// one line per non-empty list ("Decisions: a | b"). Quotes are left out. Ends with a line feed.
QString renderedChunkNotes(const ChunkNotesDTO& notes, int partNumber);

/// The merge introduction followed by the rendered parts, separated by empty lines. When they
/// weigh more than `notesBudget`, every part is cut to an equal share of it.
QString mergedNotesText(const QStringList& renderedParts, qsizetype notesBudget);

} // namespace tessaro
