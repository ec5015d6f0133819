#include "mcp/MCPMeetingLibrary.h"

#include "mcp/MCPArguments.h"
#include "mcp/internal/MCPToolLimits.h"
#include "mcp/internal/MeetingIndexCache.h"
#include "memory/MeetingSearch.h"
#include "store/ClockText.h"
#include "store/StoredValue.h"

#include <QHash>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

QStringList hitLines(const Meeting& meeting, const MeetingSearchHit& hit)
{
    QString matched = u"- matched in "_s + rawValue(hit.field);
    if (hit.time)
        matched += u" ["_s + clockText(*hit.time) + u']';
    matched += u": "_s + hit.snippet;
    return {QString(), u"## "_s + MCPMeetingLibrary::displayTitle(meeting),
            u"- id: `"_s + uuidText(meeting.id) + u'`',
            u"- date: "_s + MCPMeetingLibrary::displayDate(meeting.startedAt), matched};
}

JSONValue hitJSON(const Meeting& meeting, const MeetingSearchHit& hit)
{
    return JSONValue::object({
        {u"id"_s, uuidText(meeting.id)},
        {u"title"_s, MCPMeetingLibrary::displayTitle(meeting)},
        {u"startedAt"_s, MCPMeetingLibrary::isoTimestamp(meeting.startedAt)},
        {u"field"_s, rawValue(hit.field)},
        {u"snippet"_s, hit.snippet},
        {u"offsetSeconds"_s, hit.time ? JSONValue(*hit.time) : JSONValue()},
        {u"time"_s, hit.time ? JSONValue(clockText(*hit.time)) : JSONValue()},
    });
}

} // namespace

MCPToolBodyResult MCPMeetingLibrary::search(const JSONValue& arguments)
{
    const auto query = MCPArguments::optionalText(u"query"_s, arguments);
    if (!query)
        return std::unexpected(query.error());
    if (!*query)
        return std::unexpected(MCPError::invalidArgument(u"Missing required argument: query"_s));
    const auto limit = MCPArguments::integer(u"limit"_s, MCPToolLimits::searchDefault, 1,
                                               MCPToolLimits::resultsMaximum, arguments);
    if (!limit)
        return std::unexpected(limit.error());

    auto indexed = m_searchIndexes->refresh(context());
    if (!indexed)
        return std::unexpected(indexed.error());
    QHash<QUuid, std::shared_ptr<Meeting>> byID;
    for (const auto& meeting : indexed->meetings)
        byID.insert(meeting->id, meeting);

    std::vector<std::pair<std::shared_ptr<Meeting>, MeetingSearchHit>> kept;
    for (MeetingSearchHit& hit : MeetingMemory::search(**query, indexed->indexes)) {
        if (const auto meeting = byID.value(hit.meetingID))
            kept.emplace_back(meeting, std::move(hit));
    }
    const auto shown = std::min<qsizetype>(qsizetype(kept.size()), qsizetype(*limit));

    QStringList lines{u"# Search: %1 (%2 of %3)"_s.arg(**query, QString::number(shown), QString::number(kept.size()))};
    JSONValue::Array results;
    for (qsizetype i = 0; i < shown; ++i) {
        const auto& [meeting, hit] = kept[std::size_t(i)];
        lines << hitLines(*meeting, hit);
        results.push_back(hitJSON(*meeting, hit));
    }
    if (shown == 0)
        lines << QString() << u"No meetings match."_s;
    return MCPToolResult{lines.join(u'\n'),
                         JSONValue::object({{u"query"_s, **query},
                                            {u"results"_s, std::move(results)},
                                            {u"count"_s, qint64(shown)},
                                            {u"total"_s, qint64(kept.size())}}),
                         false};
}

} // namespace tessaro
