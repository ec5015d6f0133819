#include "store/MeetingTranslation.h"

#include "store/MeetingMarker.h"

#include <algorithm>

namespace tessaro {

namespace {

template <class Item>
const Item* firstWithID(const std::vector<Item>& items, const QUuid& id)
{
    const auto found = std::find_if(items.begin(), items.end(), [&](const Item& item) { return item.id == id; });
    return found == items.end() ? nullptr : &*found;
}

bool hasText(const std::optional<QString>& text)
{
    return text && !text->isEmpty();
}

} // namespace

std::optional<QString> MeetingTranslation::segmentText(const QUuid& segmentID) const
{
    if (const Segment* segment = firstWithID(segments, segmentID))
        return segment->text;
    return std::nullopt;
}

std::optional<QString> MeetingTranslation::actionItemText(const QUuid& actionItemID) const
{
    if (const ActionItem* item = firstWithID(actionItems, actionItemID))
        return item->text;
    return std::nullopt;
}

const MeetingTranslation::Decision* MeetingTranslation::decision(const QUuid& decisionID) const
{
    return firstWithID(decisions, decisionID);
}

const MeetingTranslation::Topic* MeetingTranslation::topic(const QUuid& topicID) const
{
    return minutes ? firstWithID(minutes->topics, topicID) : nullptr;
}

std::optional<QString> MeetingTranslation::followUpText(const QUuid& followUpID) const
{
    const auto found = followUps.find(followUpID);
    return found == followUps.end() ? std::nullopt : std::optional<QString>(found->second);
}

std::optional<QString> MeetingTranslation::markerNote(const MeetingMarker& marker) const
{
    if (!marker.note)
        return std::nullopt;
    const auto found = markers.find(marker.id);
    return found == markers.end() ? std::nullopt : found->second.note;
}

QString MeetingTranslation::markerTitle(const MeetingMarker& marker) const
{
    const auto found = markers.find(marker.id);
    const Marker* translated = found == markers.end() ? nullptr : &found->second;
    if (hasText(marker.explanationTitle))
        return translated && translated->title ? *translated->title : *marker.explanationTitle;
    if (hasText(marker.note))
        return translated && translated->note ? *translated->note : *marker.note;
    return title(marker.kind());
}

std::optional<QString> MeetingTranslation::markerSaid(const MeetingMarker& marker) const
{
    if (!marker.explanationSaid)
        return std::nullopt;
    const auto found = markers.find(marker.id);
    if (found != markers.end() && found->second.said)
        return found->second.said;
    return marker.explanationSaid;
}

std::optional<QString> MeetingTranslation::markerWhy(const MeetingMarker& marker) const
{
    if (!marker.explanationWhy)
        return std::nullopt;
    const auto found = markers.find(marker.id);
    if (found != markers.end() && found->second.why)
        return found->second.why;
    return marker.explanationWhy;
}

} // namespace tessaro
