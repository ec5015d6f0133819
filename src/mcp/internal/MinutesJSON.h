#pragma once

#include "mcp/JSONValue.h"

#include <QStringList>

#include <optional>

namespace tessaro {

class ActionItem;
class FollowUp;
class MeetingMarker;
class TimelineEntry;
class Topic;
struct DecisionEntry;

// The structured objects of a meeting's contents: stored values, raw values, clock texts and ISO
// timestamps, never a label.

/// The text, or null when absent.
JSONValue textOrNull(const std::optional<QString>& text);
/// An array of the texts, as they are.
JSONValue textsJSON(const QStringList& texts);
/// "title", "points".
JSONValue topicJSON(const Topic& topic);
/// "offsetSeconds", "time", "label", "kind".
JSONValue timelineJSON(const TimelineEntry& entry);
/// "offsetSeconds", "time", "kind", "note" (null when blank), "automatic".
JSONValue markerJSON(const MeetingMarker& marker);
/// "statement", "owner", "rationale" (null when absent).
JSONValue decisionJSON(const DecisionEntry& decision);
/// "text", "kind", "date" and "owner" (null when absent; the owner untrimmed).
JSONValue followUpJSON(const FollowUp& followUp);
/// "id", "text", "assignee" (null when blank), "dueDate" (null when absent), "priority", "done".
JSONValue taskJSON(const ActionItem& item);

} // namespace tessaro
