#include "mcp/MCPMeetingLibrary.h"

#include "mcp/internal/MinutesJSON.h"
#include "store/ClockText.h"
#include "store/StoredValue.h"

#include <algorithm>
#include <cmath>

namespace tessaro {

using namespace Qt::StringLiterals;

JSONValue MCPMeetingLibrary::meetingJSON(const Meeting& meeting)
{
    const auto length = duration(meeting);
    const auto summary = meeting.summary.get();
    const long long openTasks = std::count_if(meeting.actionItems().begin(), meeting.actionItems().end(),
                                              [](const auto& item) { return !item->done; });
    return JSONValue::object({
        {u"id"_s, uuidText(meeting.id)},
        {u"title"_s, displayTitle(meeting)},
        {u"startedAt"_s, isoTimestamp(meeting.startedAt)},
        {u"endedAt"_s, meeting.endedAt ? JSONValue(isoTimestamp(*meeting.endedAt)) : JSONValue()},
        {u"durationSeconds"_s, length ? JSONValue(std::llround(*length)) : JSONValue()},
        {u"duration"_s, length ? JSONValue(clockText(*length)) : JSONValue()},
        {u"status"_s, rawValue(meeting.status)},
        {u"mode"_s, rawValue(meeting.mode)},
        {u"language"_s, textOrNull(meeting.language)},
        {u"minutesLanguage"_s, textOrNull(meeting.minutesLanguage)},
        {u"participants"_s, textsJSON(participants(meeting))},
        {u"speakers"_s, textsJSON(speakers(meeting))},
        {u"tldr"_s, textOrNull(summary ? nonBlank(summary->tldr) : std::nullopt)},
        {u"openTaskCount"_s, openTasks},
    });
}

} // namespace tessaro
