#include "mcp/internal/MinutesJSON.h"

#include "mcp/MCPMeetingLibrary.h"
#include "mcp/internal/MinutesLines.h"
#include "store/ClockText.h"
#include "store/Meeting.h"
#include "store/StoredValue.h"

using namespace Qt::StringLiterals;

namespace tessaro {

namespace {

JSONValue timestampOrNull(const std::optional<QDateTime>& date)
{
    return date ? JSONValue(MCPMeetingLibrary::isoTimestamp(*date)) : JSONValue();
}

} // namespace

JSONValue textOrNull(const std::optional<QString>& text)
{
    return text ? JSONValue(*text) : JSONValue();
}

JSONValue textsJSON(const QStringList& texts)
{
    JSONValue::Array array;
    array.reserve(texts.size());
    for (const auto& text : texts)
        array.emplace_back(text);
    return array;
}

JSONValue topicJSON(const Topic& topic)
{
    return JSONValue::object({{u"title"_s, topic.title}, {u"points"_s, textsJSON(topic.points)}});
}

JSONValue timelineJSON(const TimelineEntry& entry)
{
    return JSONValue::object({{u"offsetSeconds"_s, entry.offsetSeconds},
                              {u"time"_s, clockText(entry.offsetSeconds)},
                              {u"label"_s, entry.label},
                              {u"kind"_s, rawValue(entry.kind())}});
}

JSONValue markerJSON(const MeetingMarker& marker)
{
    return JSONValue::object({{u"offsetSeconds"_s, marker.offsetSeconds},
                              {u"time"_s, clockText(marker.offsetSeconds)},
                              {u"kind"_s, rawValue(marker.kind())},
                              {u"note"_s, textOrNull(MCPMeetingLibrary::nonBlank(marker.note))},
                              {u"automatic"_s, marker.isAutomatic()}});
}

JSONValue decisionJSON(const DecisionEntry& decision)
{
    return JSONValue::object({{u"statement"_s, decision.statement},
                              {u"owner"_s, textOrNull(decision.owner)},
                              {u"rationale"_s, textOrNull(decision.rationale)}});
}

JSONValue followUpJSON(const FollowUp& followUp)
{
    return JSONValue::object({{u"text"_s, followUp.text},
                              {u"kind"_s, rawValue(followUp.kind())},
                              {u"date"_s, timestampOrNull(followUp.date)},
                              {u"owner"_s, textOrNull(followUp.owner)}});
}

JSONValue taskJSON(const ActionItem& item)
{
    return JSONValue::object({{u"id"_s, uuidText(item.id)},
                              {u"text"_s, item.text},
                              {u"assignee"_s, textOrNull(MCPMeetingLibrary::nonBlank(item.assignee))},
                              {u"dueDate"_s, timestampOrNull(item.dueDate)},
                              {u"priority"_s, rawValue(item.priority)},
                              {u"done"_s, item.done}});
}

} // namespace tessaro
