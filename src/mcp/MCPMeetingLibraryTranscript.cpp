#include "mcp/MCPMeetingLibrary.h"

#include "mcp/MCPArguments.h"
#include "mcp/internal/MCPToolLimits.h"
#include "mcp/MCPToolResult.h"
#include "mcp/internal/MeetingLookup.h"
#include "mcp/internal/TranscriptLines.h"
#include "mcp/internal/TranscriptPage.h"
#include "store/StoredValue.h"

#include <QStringList>

#include <limits>

using namespace Qt::StringLiterals;

namespace tessaro {

namespace {

QString transcriptMarkdown(const QString& title, const TranscriptPage& page)
{
    QStringList lines{u"# Transcript: "_s + title, QString()};
    if (page.total == 0) {
        lines.append(u"This meeting has no transcript."_s);
        return lines.join(u'\n');
    }
    lines.append(u"_Characters %1\u2013%2 of %3._"_s.arg(page.start).arg(page.end).arg(page.total));
    lines.append(page.text);
    if (page.nextOffset) {
        lines.append(QString());
        lines.append(u"_More transcript available: call get_transcript with offset %1._"_s.arg(*page.nextOffset));
    }
    return lines.join(u'\n');
}

} // namespace

MCPToolBodyResult MCPMeetingLibrary::transcript(const JSONValue& arguments)
{
    const auto found = requireMeeting(*this, arguments);
    if (!found)
        return std::unexpected(found.error());
    const auto offset = MCPArguments::integer(u"offset"_s, 0, 0, std::numeric_limits<std::int64_t>::max(), arguments);
    if (!offset)
        return std::unexpected(offset.error());
    const auto limit = MCPArguments::integer(u"limit"_s, MCPToolLimits::transcriptDefault, 1,
                                             MCPToolLimits::transcriptMaximum, arguments);
    if (!limit)
        return std::unexpected(limit.error());

    const Meeting& meeting = **found;
    const QString title = displayTitle(meeting);
    const QString whole = transcriptText(meeting.transcriptDTOs());
    const TranscriptPage page = transcriptPage(whole, *offset, *limit);
    const JSONValue structured = JSONValue::object(
        {{u"id"_s, uuidText(meeting.id)},
         {u"title"_s, title},
         {u"offset"_s, page.start},
         {u"totalCharacters"_s, page.total},
         {u"nextOffset"_s, page.nextOffset ? JSONValue(*page.nextOffset) : JSONValue()},
         {u"text"_s, page.text}});
    return MCPToolResult{transcriptMarkdown(title, page), structured, false};
}

} // namespace tessaro
