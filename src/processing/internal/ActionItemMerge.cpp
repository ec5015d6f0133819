#include "processing/internal/ActionItemMerge.h"

#include "processing/MeetingCalendarExport.h"

#include <algorithm>
#include <set>

namespace tessaro {

bool isUserChanged(const ActionItem& item)
{
    // A run stores its tasks once (row version 1); a later save of the row was the user's, unless
    // it linked a reminder or calendar event, whose links move to the new task anyway.
    const bool linked = item.reminderIdentifier || item.calendarEventIdentifier;
    return item.done || (!linked && (item.isDirty() || item.version() > 1));
}

std::vector<std::shared_ptr<ActionItem>> mergedActionItems(const std::vector<std::shared_ptr<ActionItem>>& oldItems,
                                                           std::vector<std::shared_ptr<ActionItem>> newItems)
{
    std::vector<std::shared_ptr<ActionItem>> userItems;
    std::vector<std::shared_ptr<ActionItem>> otherItems;
    for (const auto& item : oldItems)
        (isUserChanged(*item) ? userItems : otherItems).push_back(item);

    std::vector<MeetingCalendarExport::MatchKey> userKeys;
    std::vector<MeetingCalendarExport::MatchKey> newKeys;
    for (const auto& item : userItems)
        userKeys.push_back(MeetingCalendarExport::matchKey(*item));
    for (const auto& item : newItems)
        newKeys.push_back(MeetingCalendarExport::matchKey(*item));
    const auto matches = MeetingCalendarExport::match(userKeys, newKeys);

    std::set<const ActionItem*> kept;
    std::vector<std::shared_ptr<ActionItem>> remainingNew;
    std::vector<bool> replaced(newItems.size(), false);
    for (std::size_t index = 0; index < userItems.size(); ++index) {
        if (matches[index]) {
            replaced[*matches[index]] = true;
            newItems[*matches[index]] = userItems[index];
        } else {
            kept.insert(userItems[index].get());
        }
    }
    for (std::size_t index = 0; index < newItems.size(); ++index) {
        if (!replaced[index])
            remainingNew.push_back(newItems[index]);
    }
    for (const auto& item : MeetingCalendarExport::carryOverTaskLinks(otherItems, remainingNew))
        kept.insert(item.get());

    std::vector<std::shared_ptr<ActionItem>> merged = std::move(newItems);
    for (const auto& item : oldItems) {
        if (kept.contains(item.get()))
            merged.push_back(item);
    }
    return merged;
}

} // namespace tessaro
