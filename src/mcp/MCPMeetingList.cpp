#include "mcp/MCPMeetingLibrary.h"

#include "mcp/MCPArguments.h"
#include "mcp/internal/MCPToolLimits.h"
#include "mcp/MCPDateRange.h"
#include "mcp/internal/MeetingPrefetch.h"
#include "store/ClockText.h"
#include "store/StoredValue.h"

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

// The list filter: the start in the range, and the query's search key inside the search key of
// the title, TL;DR and participants joined by spaces.
bool matches(const Meeting& meeting, const MCPDateRange& range, const QString& queryKey)
{
    if (!range.contains(meeting.startedAt))
        return false;
    if (queryKey.isEmpty())
        return true;
    const auto summary = meeting.summary.get();
    QStringList texts{meeting.title, summary ? summary->tldr : QString()};
    texts << MCPMeetingLibrary::participants(meeting);
    return MCPMeetingLibrary::searchKey(texts.join(u' ')).contains(queryKey);
}

QStringList meetingLines(const Meeting& meeting)
{
    QStringList lines{QString(), u"## "_s + MCPMeetingLibrary::displayTitle(meeting),
                      u"- id: `"_s + uuidText(meeting.id) + u'`'};
    QString date = u"- date: "_s + MCPMeetingLibrary::displayDate(meeting.startedAt);
    if (const auto length = MCPMeetingLibrary::duration(meeting))
        date += u" · duration "_s + clockText(*length);
    lines << date << u"- status: "_s + rawValue(meeting.status);
    if (const QStringList names = MCPMeetingLibrary::participants(meeting); !names.isEmpty())
        lines << u"- participants: "_s + names.join(u", "_s);
    if (const QStringList labels = MCPMeetingLibrary::speakers(meeting); !labels.isEmpty())
        lines << u"- speakers: "_s + labels.join(u", "_s);
    const auto summary = meeting.summary.get();
    if (const auto tldr = summary ? MCPMeetingLibrary::nonBlank(summary->tldr) : std::nullopt)
        lines << u"- TL;DR: "_s + *tldr;
    return lines;
}

} // namespace

MCPToolBodyResult MCPMeetingLibrary::listMeetings(const JSONValue& arguments)
{
    const auto range = MCPDateRange::fromArguments(arguments);
    if (!range)
        return std::unexpected(range.error());
    const auto query = MCPArguments::optionalText(u"query"_s, arguments);
    if (!query)
        return std::unexpected(query.error());
    const auto limit = MCPArguments::integer(u"limit"_s, MCPToolLimits::listDefault, 1,
                                               MCPToolLimits::resultsMaximum, arguments);
    if (!limit)
        return std::unexpected(limit.error());

    auto meetings = fetchMeetings();
    if (!meetings)
        return std::unexpected(meetings.error());
    // The filter reads the summary, the minutes and the calendar event of every meeting.
    if (auto loaded = prefetchRelations(context(), *meetings, &Meeting::summary, &Meeting::minutes,
                                        &Meeting::calendarRef);
        !loaded)
        return std::unexpected(loaded.error());

    const QString queryKey = *query ? searchKey(**query) : QString();
    std::vector<std::shared_ptr<Meeting>> kept;
    for (const auto& meeting : *meetings) {
        if (matches(*meeting, *range, queryKey))
            kept.push_back(meeting);
    }
    const auto shown = std::min<qsizetype>(qsizetype(kept.size()), qsizetype(*limit));
    const std::vector<std::shared_ptr<Meeting>> shownMeetings(kept.begin(), kept.begin() + shown);
    // What is shown also reads the transcript (speakers, duration) and the tasks.
    if (auto loaded = prefetchRelations(context(), shownMeetings, &Meeting::segmentsStorage,
                                        &Meeting::actionItemsStorage);
        !loaded)
        return std::unexpected(loaded.error());

    QStringList lines{u"# Meetings (%1 of %2)"_s.arg(shown).arg(kept.size())};
    JSONValue::Array records;
    for (const auto& meeting : shownMeetings) {
        lines << meetingLines(*meeting);
        records.push_back(meetingJSON(*meeting));
    }
    if (shownMeetings.empty())
        lines << QString() << u"No meetings match."_s;
    return MCPToolResult{lines.join(u'\n'),
                         JSONValue::object({{u"meetings"_s, std::move(records)},
                                            {u"count"_s, qint64(shown)},
                                            {u"total"_s, qint64(kept.size())}}),
                         false};
}

} // namespace tessaro
