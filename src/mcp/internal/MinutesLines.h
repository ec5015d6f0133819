#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tessaro {

class ActionItem;
class FollowUp;
class Meeting;
class MeetingMarker;
class TimelineEntry;
struct MinutesLabels;

/// One decision of a meeting as the minutes document lists it.
struct DecisionEntry {
    QString statement;
    std::optional<QString> owner;
    std::optional<QString> rationale;

    bool operator==(const DecisionEntry&) const = default;
};

/// The meeting's decision records in stored order (owner and rationale only when not blank);
/// without any, the texts of the minutes' decisions, without owner or rationale.
std::vector<DecisionEntry> decisionRecords(const Meeting& meeting);

/// Adds a bulleted section: the items trimmed, blank ones dropped, each as "- item" (an item that
/// already begins with "- [" as it is), after an empty line and "## heading". Nothing at all when
/// no item is left.
void appendSection(const QString& heading, const QStringList& items, QStringList& lines);

/// "[MM:SS] label".
QString timelineLine(const TimelineEntry& entry);
/// "[MM:SS] kind: note (detected automatically)", the note and the remark only when they apply.
QString markerLine(const MeetingMarker& marker, const MinutesLabels& labels);
/// "statement — owner: Ana (why: rationale)", owner and rationale only when present.
QString decisionLine(const DecisionEntry& decision, const MinutesLabels& labels);
/// "- [ ] text — owner: Ana — due: <date>" ("- [x] " when done); dates written in
/// `languageIdentifier` (the current locale when none).
QString taskLine(const ActionItem& item, const MinutesLabels& labels,
                 const std::optional<QString>& languageIdentifier);
/// "text (kind) — <date> — owner: Ana", date and owner only when present.
QString followUpLine(const FollowUp& followUp, const MinutesLabels& labels,
                     const std::optional<QString>& languageIdentifier);

} // namespace tessaro
