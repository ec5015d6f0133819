#include "processing/MeetingCalendarExport.h"

#include "transcription/TextFolding.h"

#include <algorithm>

namespace tessaro::MeetingCalendarExport {

namespace {

bool isTrimmedCharacter(QChar c)
{
    return c.isPunct() || c.isSpace();
}

/// Folded, white space collapsed to single spaces, punctuation trimmed from both ends.
QString keyText(const QString& text)
{
    QString folded = foldedText(text).simplified();
    qsizetype begin = 0;
    qsizetype end = folded.size();
    while (begin < end && isTrimmedCharacter(folded[begin]))
        ++begin;
    while (end > begin && isTrimmedCharacter(folded[end - 1]))
        --end;
    return folded.mid(begin, end - begin);
}

bool isLinked(const ActionItem& item)
{
    return item.reminderIdentifier || item.calendarEventIdentifier;
}

template <class Item>
std::vector<MatchKey> keys(const std::vector<std::shared_ptr<Item>>& items)
{
    std::vector<MatchKey> result;
    result.reserve(items.size());
    for (const auto& item : items)
        result.push_back(matchKey(*item));
    return result;
}

} // namespace

MatchKey matchKey(const QString& text, const std::optional<QDateTime>& date, const std::optional<QString>& person)
{
    MatchKey key{keyText(text), std::nullopt, std::nullopt};
    if (date && date->isValid())
        key.date = date->date();
    if (person) {
        const QString folded = foldedText(person->trimmed());
        if (!folded.isEmpty())
            key.person = folded;
    }
    return key;
}

MatchKey matchKey(const ActionItem& item)
{
    return matchKey(item.text, item.dueDate, item.assignee);
}

MatchKey matchKey(const FollowUp& followUp)
{
    return matchKey(followUp.text, followUp.date, followUp.owner);
}

std::vector<std::optional<std::size_t>> match(const std::vector<MatchKey>& oldKeys, const std::vector<MatchKey>& newKeys)
{
    std::vector<std::optional<std::size_t>> matches(oldKeys.size());
    std::vector<bool> taken(newKeys.size(), false);
    const auto firstFree = [&](auto&& fits) -> std::optional<std::size_t> {
        for (std::size_t index = 0; index < newKeys.size(); ++index) {
            if (!taken[index] && fits(newKeys[index])) {
                taken[index] = true;
                return index;
            }
        }
        return std::nullopt;
    };
    for (std::size_t index = 0; index < oldKeys.size(); ++index) {
        const MatchKey& old = oldKeys[index];
        if (!old.text.isEmpty())
            matches[index] = firstFree([&](const MatchKey& key) { return key.text == old.text; });
    }
    for (std::size_t index = 0; index < oldKeys.size(); ++index) {
        const MatchKey& old = oldKeys[index];
        if (!matches[index] && old.date) {
            matches[index]
                = firstFree([&](const MatchKey& key) { return key.date == old.date && key.person == old.person; });
        }
    }
    return matches;
}

std::vector<std::shared_ptr<ActionItem>> carryOverTaskLinks(const std::vector<std::shared_ptr<ActionItem>>& oldItems,
                                                            const std::vector<std::shared_ptr<ActionItem>>& newItems)
{
    std::vector<std::shared_ptr<ActionItem>> linked;
    std::ranges::copy_if(oldItems, std::back_inserter(linked), [](const auto& item) { return isLinked(*item); });
    const auto matches = match(keys(linked), keys(newItems));
    std::vector<std::shared_ptr<ActionItem>> unmatched;
    for (std::size_t index = 0; index < linked.size(); ++index) {
        const ActionItem& old = *linked[index];
        if (!matches[index]) {
            unmatched.push_back(linked[index]);
            continue;
        }
        ActionItem& target = *newItems[*matches[index]];
        if (!target.reminderIdentifier)
            target.set(&ActionItem::reminderIdentifier, old.reminderIdentifier);
        if (!target.calendarEventIdentifier)
            target.set(&ActionItem::calendarEventIdentifier, old.calendarEventIdentifier);
    }
    return unmatched;
}

std::vector<std::shared_ptr<FollowUp>> mergeFollowUps(const std::vector<std::shared_ptr<FollowUp>>& oldFollowUps,
                                                      const std::vector<std::shared_ptr<FollowUp>>& newFollowUps)
{
    std::vector<std::shared_ptr<FollowUp>> linked;
    std::ranges::copy_if(oldFollowUps, std::back_inserter(linked),
                         [](const auto& followUp) { return followUp->calendarEventIdentifier.has_value(); });
    const auto matches = match(keys(linked), keys(newFollowUps));
    std::vector<std::shared_ptr<FollowUp>> merged = newFollowUps;
    qint64 nextOrder = 0;
    for (const auto& followUp : newFollowUps)
        nextOrder = std::max(nextOrder, followUp->order + 1);
    for (std::size_t index = 0; index < linked.size(); ++index) {
        const auto& old = linked[index];
        if (matches[index]) {
            FollowUp& target = *newFollowUps[*matches[index]];
            if (!target.calendarEventIdentifier)
                target.set(&FollowUp::calendarEventIdentifier, old->calendarEventIdentifier);
            continue;
        }
        old->set(&FollowUp::order, nextOrder++);
        merged.push_back(old);
    }
    return merged;
}

} // namespace tessaro::MeetingCalendarExport
