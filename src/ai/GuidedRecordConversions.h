#pragma once

#include "ai/DeliverableRecords.h"
#include "ai/GuidedRecords.h"

#include <vector>

// Generated records turned into the records results are handed on in: field by field, lists in
// their order, enumerations to the stored case of the same name.

namespace tessaro {

MinutesDTO toMinutesDTO(const GenMinutes& minutes);
std::vector<ActionItemDTO> toActionItemDTOs(const GenActionItems& actionItems);
std::vector<DecisionDTO> toDecisionDTOs(const GenDecisions& decisions);
std::vector<FollowUpDTO> toFollowUpDTOs(const GenFollowUps& followUps);
std::vector<KeyQuoteDTO> toKeyQuoteDTOs(const GenQuotes& quotes);
/// One entry of kind `topic` per chapter, the chapter's summary as its detail.
std::vector<TimelineEntryDTO> toTimelineEntryDTOs(const GenChapters& chapters);
std::vector<MomentExplanationItem> toMomentExplanationItems(const GenMomentExplanations& explanations);
/// The timeline entries have no detail.
ChunkNotesDTO toChunkNotesDTO(const GenChunkNotes& notes);

} // namespace tessaro
