#pragma once

#include "processing/CalendarWriter.h"
#include "store/Deliverables.h"
#include "store/MeetingInsights.h"

#include <qcoro/qcorotask.h>

#include <QDate>
#include <QLocale>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <vector>

// What a meeting's tasks and follow-ups become in the user's reminders and calendar, and the
// batch that sends every pending task to the reminders.
//
// Reminders and calendar events the user made from a meeting's tasks and follow-ups stay linked
// when a new processing run rebuilds those lists: each link moves to the new item that matches
// the old one, and old linked items that nothing matches are kept. Main thread (the records
// belong to the store's main context).

namespace tessaro {
class Meeting;
}

namespace tessaro::MeetingCalendarExport {

/// A reminder to create.
struct ReminderDraft {
    QString title;
    std::optional<QDateTime> dueDate;
    QString notes;
    friend bool operator==(const ReminderDraft&, const ReminderDraft&) = default;
};

/// A calendar event to create.
struct EventDraft {
    QString title;
    QDateTime start;
    QDateTime end;
    QString notes;
    friend bool operator==(const EventDraft&, const EventDraft&) = default;
};

/// Display names of people by their folded name (see `matchKey`), which replace an assignee or
/// owner in the notes.
using NameMap = std::map<QString, QString>;

/// The notes of a reminder or event: "From meeting: <title> (<abbreviated start date>)", then
/// "Responsible: <name>" on a second line when a responsible person is named. A blank title reads
/// "Untitled meeting".
QString notes(const QString& meetingTitle, const QDateTime& startedAt, const std::optional<QString>& responsible,
              const QLocale& locale = QLocale());

ReminderDraft reminderDraft(const ActionItem& item, const Meeting& meeting, const NameMap& names);
/// None for a task without a due date; the event lasts half an hour.
std::optional<EventDraft> eventDraft(const ActionItem& item, const Meeting& meeting, const NameMap& names);
/// None for a follow-up without a date; the event lasts half an hour.
std::optional<EventDraft> eventDraft(const FollowUp& followUp, const Meeting& meeting, const NameMap& names);

/// The tasks without a reminder, in their order, done or not.
std::vector<std::shared_ptr<ActionItem>> itemsWithoutReminder(const std::vector<std::shared_ptr<ActionItem>>& items);

/// How a batch of reminders went: how many were added before it ended, and the failure that
/// ended it early.
struct RemindersBatch {
    int added = 0;
    std::optional<CalendarWriteError> failure;
};

/// Adds one reminder for each task of the meeting that has none, in order, and stores each new
/// identifier on its task at once; stops at the first failure. A task that gains a reminder while
/// the batch runs is skipped. Does not save.
QCoro::Task<RemindersBatch> addPendingToReminders(std::shared_ptr<Meeting> meeting, NameMap names,
                                                  CalendarWriter& writer);

/// What two tasks or follow-ups are matched by.
struct MatchKey {
    QString text;                 ///< folded without case and accents, spaces collapsed, punctuation trimmed
    std::optional<QDate> date;    ///< the due date, or the follow-up's date
    std::optional<QString> person; ///< the assignee or owner, trimmed and folded; none when empty

    friend bool operator==(const MatchKey&, const MatchKey&) = default;
};

MatchKey matchKey(const QString& text, const std::optional<QDateTime>& date, const std::optional<QString>& person);
MatchKey matchKey(const ActionItem& item);
MatchKey matchKey(const FollowUp& followUp);

/// For each old key in order, the index of the new key it matches, or none. First pass: the first
/// remaining new key with the same non-empty text; second pass, for the old keys still without
/// one: the first remaining new key with the same date (the old key has one) and the same person.
/// A new key is matched at most once.
std::vector<std::optional<std::size_t>> match(const std::vector<MatchKey>& oldKeys, const std::vector<MatchKey>& newKeys);

/// Moves the reminder and calendar-event identifiers of the old linked items onto the new items
/// they match (an identifier the new item already has stays); returns the old linked items that
/// matched none, in their order.
std::vector<std::shared_ptr<ActionItem>> carryOverTaskLinks(const std::vector<std::shared_ptr<ActionItem>>& oldItems,
                                                            const std::vector<std::shared_ptr<ActionItem>>& newItems);

/// The new follow-ups, with the calendar-event identifiers of the old linked follow-ups they match
/// (when they have none), followed by the old linked follow-ups that matched none, renumbered from
/// one more than the largest order of the new ones (from 0 without new ones).
std::vector<std::shared_ptr<FollowUp>> mergeFollowUps(const std::vector<std::shared_ptr<FollowUp>>& oldFollowUps,
                                                      const std::vector<std::shared_ptr<FollowUp>>& newFollowUps);

} // namespace tessaro::MeetingCalendarExport
