#pragma once

#include "store/Deliverables.h"
#include "store/MeetingInsights.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// Reminders and calendar events the user made from a meeting's tasks and follow-ups stay linked
// when a new processing run rebuilds those lists: each link moves to the new item that matches
// the old one, and old linked items that nothing matches are kept. Main thread (the records
// belong to the store's main context).

namespace tessaro::MeetingCalendarExport {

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
