#include "ai/GuidedRecordConversions.h"

namespace tessaro {

namespace {

/// The case of `To` with the same name as `from`'s.
template <class To, class From>
To sameCase(From from)
{
    return *fromRawValue<To>(rawValue(from));
}

std::vector<TopicDTO> toTopicDTOs(const std::vector<GenTopic>& topics)
{
    std::vector<TopicDTO> out;
    out.reserve(topics.size());
    for (const auto& topic : topics)
        out.push_back(TopicDTO{topic.title, topic.points});
    return out;
}

} // namespace

MinutesDTO toMinutesDTO(const GenMinutes& minutes)
{
    return MinutesDTO{minutes.title, minutes.participants, toTopicDTOs(minutes.topics), minutes.decisions,
                      minutes.notes};
}

std::vector<ActionItemDTO> toActionItemDTOs(const GenActionItems& actionItems)
{
    std::vector<ActionItemDTO> out;
    out.reserve(actionItems.items.size());
    for (const auto& item : actionItems.items)
        out.push_back(ActionItemDTO{item.text, item.assignee, item.dueDate, sameCase<Priority>(item.priority)});
    return out;
}

std::vector<DecisionDTO> toDecisionDTOs(const GenDecisions& decisions)
{
    std::vector<DecisionDTO> out;
    out.reserve(decisions.decisions.size());
    for (const auto& decision : decisions.decisions)
        out.push_back(DecisionDTO{decision.statement, decision.rationale, decision.owner});
    return out;
}

std::vector<FollowUpDTO> toFollowUpDTOs(const GenFollowUps& followUps)
{
    std::vector<FollowUpDTO> out;
    out.reserve(followUps.items.size());
    for (const auto& item : followUps.items)
        out.push_back(FollowUpDTO{item.text, item.date, item.owner, sameCase<FollowUpKind>(item.kind)});
    return out;
}

std::vector<KeyQuoteDTO> toKeyQuoteDTOs(const GenQuotes& quotes)
{
    std::vector<KeyQuoteDTO> out;
    out.reserve(quotes.quotes.size());
    for (const auto& quote : quotes.quotes)
        out.push_back(KeyQuoteDTO{quote.text, quote.speaker});
    return out;
}

std::vector<TimelineEntryDTO> toTimelineEntryDTOs(const GenChapters& chapters)
{
    std::vector<TimelineEntryDTO> out;
    out.reserve(chapters.chapters.size());
    for (const auto& chapter : chapters.chapters)
        out.push_back(TimelineEntryDTO{chapter.time, chapter.title, TimelineEntryKind::topic, chapter.summary});
    return out;
}

std::vector<MomentExplanationItem> toMomentExplanationItems(const GenMomentExplanations& explanations)
{
    std::vector<MomentExplanationItem> out;
    out.reserve(explanations.moments.size());
    for (const auto& moment : explanations.moments)
        out.push_back(MomentExplanationItem{moment.id, moment.title, moment.said, moment.why});
    return out;
}

ChunkNotesDTO toChunkNotesDTO(const GenChunkNotes& notes)
{
    std::vector<TimelineEntryDTO> timeline;
    timeline.reserve(notes.timeline.size());
    for (const auto& entry : notes.timeline)
        timeline.push_back(
            TimelineEntryDTO{entry.time, entry.label, sameCase<TimelineEntryKind>(entry.kind), std::nullopt});
    return ChunkNotesDTO{toTopicDTOs(notes.topics), notes.decisions, notes.actionItems, notes.followUps,
                         notes.openQuestions,       notes.risks,     notes.peopleMentioned, notes.keyPoints,
                         notes.quotes,              std::move(timeline)};
}

} // namespace tessaro
