#include "processing/MeetingCalendarExport.h"

#include "recording/CallTitles.h"
#include "store/Meeting.h"
#include "transcription/TextFolding.h"

#include <QCoreApplication>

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

QString responsibleName(const std::optional<QString>& person, const NameMap& names)
{
    if (!person)
        return {};
    const auto known = names.find(keyText(*person));
    return known != names.end() ? known->second : *person;
}

constexpr qint64 eventSeconds = 1800;

} // namespace

QString notes(const QString& meetingTitle, const QDateTime& startedAt, const std::optional<QString>& responsible,
              const QLocale& locale)
{
    QString title = meetingTitle.trimmed();
    if (title.isEmpty())
        title = QCoreApplication::translate("MeetingCalendarExport", "Untitled meeting");
    //: The first line of a reminder's notes; %1 is the meeting's title, %2 its date
    QString text = QCoreApplication::translate("MeetingCalendarExport", "From meeting: %1 (%2)")
                       .arg(title, abbreviatedDate(startedAt, locale));
    const QString person = responsible.value_or(QString()).trimmed();
    if (!person.isEmpty())
        //: The second line of a reminder's notes; %1 is who is responsible for the task
        text += u'\n' + QCoreApplication::translate("MeetingCalendarExport", "Responsible: %1").arg(person);
    return text;
}

ReminderDraft reminderDraft(const ActionItem& item, const Meeting& meeting, const NameMap& names)
{
    return {item.text.trimmed(), item.dueDate,
            notes(meeting.title, meeting.startedAt, responsibleName(item.assignee, names))};
}

std::optional<EventDraft> eventDraft(const ActionItem& item, const Meeting& meeting, const NameMap& names)
{
    if (!item.dueDate)
        return std::nullopt;
    return EventDraft{item.text.trimmed(), *item.dueDate, item.dueDate->addSecs(eventSeconds),
                      notes(meeting.title, meeting.startedAt, responsibleName(item.assignee, names))};
}

std::optional<EventDraft> eventDraft(const FollowUp& followUp, const Meeting& meeting, const NameMap& names)
{
    if (!followUp.date)
        return std::nullopt;
    return EventDraft{followUp.text.trimmed(), *followUp.date, followUp.date->addSecs(eventSeconds),
                      notes(meeting.title, meeting.startedAt, responsibleName(followUp.owner, names))};
}

std::vector<std::shared_ptr<ActionItem>> itemsWithoutReminder(const std::vector<std::shared_ptr<ActionItem>>& items)
{
    std::vector<std::shared_ptr<ActionItem>> result;
    std::ranges::copy_if(items, std::back_inserter(result), [](const auto& item) { return !item->reminderIdentifier; });
    return result;
}

QCoro::Task<RemindersBatch> addPendingToReminders(std::shared_ptr<Meeting> meeting, NameMap names,
                                                  CalendarWriter& writer)
{
    RemindersBatch batch;
    for (const auto& item : itemsWithoutReminder(meeting->actionItems())) {
        if (item->reminderIdentifier)
            continue;
        const ReminderDraft draft = reminderDraft(*item, *meeting, names);
        auto added = co_await writer.addReminder(draft.title, draft.dueDate, draft.notes);
        if (!added) {
            batch.failure = added.error();
            co_return batch;
        }
        item->set(&ActionItem::reminderIdentifier, std::optional<QString>(*added));
        ++batch.added;
    }
    co_return batch;
}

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
