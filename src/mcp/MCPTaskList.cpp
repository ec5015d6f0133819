#include "mcp/MCPMeetingLibrary.h"

#include "mcp/MCPArguments.h"
#include "mcp/MCPDateRange.h"
#include "mcp/internal/MinutesJSON.h"
#include "mcp/internal/MinutesLabels.h"
#include "mcp/internal/MinutesLines.h"
#include "store/StoredValue.h"

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

bool matchesStatus(const ActionItem& item, const QString& status)
{
    if (status == u"open"_s)
        return !item.done;
    if (status == u"done"_s)
        return item.done;
    return true;
}

} // namespace

MCPToolBodyResult MCPMeetingLibrary::tasks(const JSONValue& arguments)
{
    const auto statusArgument = MCPArguments::optionalText(u"status"_s, arguments);
    if (!statusArgument)
        return std::unexpected(statusArgument.error());
    const QString status = statusArgument->value_or(u"open"_s);
    if (status != u"open"_s && status != u"done"_s && status != u"all"_s)
        return std::unexpected(MCPError::invalidArgument(u"status must be open, done or all"_s));
    const auto range = MCPDateRange::fromArguments(arguments);
    if (!range)
        return std::unexpected(range.error());

    auto meetings = fetchMeetings();
    if (!meetings)
        return std::unexpected(meetings.error());
    if (auto loaded = context().prefetch(*meetings, &Meeting::actionItemsStorage); !loaded)
        return std::unexpected(loaded.error());

    // Every meeting's tasks read alike, in English, whatever the meeting's minutes language.
    const MinutesLabels labels = MinutesLabels::englishOnly();
    QStringList lines;
    JSONValue::Array tasks;
    for (const auto& meeting : *meetings) {
        if (!range->contains(meeting->startedAt))
            continue;
        std::vector<std::shared_ptr<ActionItem>> kept;
        for (auto& item : taskOrder(meeting->actionItems())) {
            if (matchesStatus(*item, status))
                kept.push_back(std::move(item));
        }
        if (kept.empty())
            continue;
        const QString id = uuidText(meeting->id);
        lines << QString() << u"## "_s + displayTitle(*meeting) + u" — "_s + displayDate(meeting->startedAt)
              << u"- meeting id: `"_s + id + u'`';
        const JSONValue origin = JSONValue::object({{u"id"_s, id},
                                                    {u"title"_s, displayTitle(*meeting)},
                                                    {u"startedAt"_s, isoTimestamp(meeting->startedAt)}});
        for (const auto& item : kept) {
            lines << taskLine(*item, labels, std::nullopt);
            JSONValue::Object task = *taskJSON(*item).objectValue();
            task.insert_or_assign(u"meeting"_s, origin);
            tasks.emplace_back(std::move(task));
        }
    }
    if (tasks.empty())
        lines << QString() << u"No tasks match."_s;
    lines.prepend(u"# Tasks (%1, %2)"_s.arg(status, QString::number(tasks.size())));
    const qint64 count = qint64(tasks.size());
    return MCPToolResult{lines.join(u'\n'),
                         JSONValue::object({{u"status"_s, status}, {u"tasks"_s, std::move(tasks)}, {u"count"_s, count}}),
                         false};
}

} // namespace tessaro
