#include "mcp/internal/MCPToolCatalog.h"
#include "mcp/internal/MCPToolLimits.h"

namespace tessaro::MCPToolCatalog {

using namespace Qt::StringLiterals;

namespace {

JSONValue::Object textProperty(const QString& description)
{
    return {{u"type"_s, u"string"_s}, {u"description"_s, description}};
}

JSONValue::Object integerProperty(const QString& description, int minimum, std::optional<int> maximum,
                                  int defaultValue)
{
    JSONValue::Object property{{u"type"_s, u"integer"_s},
                               {u"description"_s, description},
                               {u"minimum"_s, minimum},
                               {u"default"_s, defaultValue}};
    if (maximum)
        property.insert_or_assign(u"maximum"_s, *maximum);
    return property;
}

JSONValue::Object resultsLimit(int defaultValue)
{
    return integerProperty(
        u"Maximum number of results (default %1, max %2)."_s.arg(defaultValue).arg(MCPToolLimits::resultsMaximum), 1,
        int(MCPToolLimits::resultsMaximum), defaultValue);
}

JSONValue::Object meetingIDProperty()
{
    return textProperty(u"Meeting id (UUID) from list_meetings or search_meetings."_s);
}

JSONValue::Object fromProperty(const QString& what)
{
    return textProperty(u"Only %1 on or after this ISO 8601 date (YYYY-MM-DD) or date-time."_s.arg(what));
}

JSONValue::Object toProperty(const QString& what)
{
    return textProperty(
        u"Only %1 on or before this ISO 8601 date (YYYY-MM-DD, whole day included) or date-time."_s.arg(what));
}

JSONValue schema(JSONValue::Object properties, const QStringList& required = {})
{
    JSONValue::Object object{
        {u"type"_s, u"object"_s}, {u"properties"_s, std::move(properties)}, {u"additionalProperties"_s, false}};
    if (!required.isEmpty()) {
        JSONValue::Array names(required.begin(), required.end());
        object.insert_or_assign(u"required"_s, std::move(names));
    }
    return object;
}

JSONValue annotations(MCPToolName tool)
{
    return JSONValue::object({{u"title"_s, title(tool)},
                              {u"readOnlyHint"_s, true},
                              {u"destructiveHint"_s, false},
                              {u"idempotentHint"_s, true},
                              {u"openWorldHint"_s, false}});
}

} // namespace

JSONValue tools()
{
    JSONValue::Array descriptors;
    for (MCPToolName tool : allCases<MCPToolName>()) {
        descriptors.push_back(JSONValue::object({{u"name"_s, rawValue(tool)},
                                                 {u"title"_s, title(tool)},
                                                 {u"description"_s, description(tool)},
                                                 {u"inputSchema"_s, inputSchema(tool)},
                                                 {u"annotations"_s, annotations(tool)}}));
    }
    return JSONValue(std::move(descriptors));
}

QString description(MCPToolName tool)
{
    switch (tool) {
    case MCPToolName::listMeetings:
        return u"List the user's Velmora meetings, newest first: id, title, date and time, duration, participants "
               "and speakers, status and TL;DR. Filter by date range and by text in the title, TL;DR or "
               "participants."_s;
    case MCPToolName::getMeeting:
        return u"Get one meeting's minutes by id: title, date, duration, participants, summary, key points, topics, "
               "timeline, marked moments, decisions, tasks (with owner and due date), open questions and "
               "follow-ups. Does not include the transcript (use get_transcript)."_s;
    case MCPToolName::getTranscript:
        return u"Get a meeting's transcript by id, one line per segment as `[mm:ss] Speaker: text` (speaker only "
               "when known). Paginated by characters: pass the returned nextOffset as offset to continue."_s;
    case MCPToolName::searchMeetings:
        return u"Search all meetings for words in the title, summary, topics, decisions, tasks or transcript. "
               "Returns the matching meetings with the fragment that matched, best match first."_s;
    case MCPToolName::listTasks:
        return u"List the tasks (action items) of all meetings with their meeting of origin, owner and due date. "
               "Filter by status and by meeting date."_s;
    }
    Q_UNREACHABLE();
}

JSONValue inputSchema(MCPToolName tool)
{
    switch (tool) {
    case MCPToolName::listMeetings:
        return schema({
            {u"from"_s, fromProperty(u"meetings that started"_s)},
            {u"to"_s, toProperty(u"meetings that started"_s)},
            {u"query"_s,
             textProperty(u"Text to look for in the title, TL;DR or participants (case and accent insensitive)."_s)},
            {u"limit"_s, resultsLimit(int(MCPToolLimits::listDefault))},
        });
    case MCPToolName::getMeeting:
        return schema({{u"id"_s, meetingIDProperty()}}, {u"id"_s});
    case MCPToolName::getTranscript:
        return schema(
            {
                {u"id"_s, meetingIDProperty()},
                {u"offset"_s,
                 integerProperty(u"Character offset to start from (nextOffset of the previous page)."_s, 0,
                                 std::nullopt, 0)},
                {u"limit"_s, integerProperty(u"Maximum characters to return (default %1)."_s.arg(MCPToolLimits::transcriptDefault),
                                             1, int(MCPToolLimits::transcriptMaximum),
                                             int(MCPToolLimits::transcriptDefault))},
            },
            {u"id"_s});
    case MCPToolName::searchMeetings:
        return schema(
            {
                {u"query"_s, textProperty(u"Words to search for (all of them must appear)."_s)},
                {u"limit"_s, resultsLimit(int(MCPToolLimits::searchDefault))},
            },
            {u"query"_s});
    case MCPToolName::listTasks: {
        JSONValue::Object status = textProperty(u"open (default), done or all."_s);
        status.insert_or_assign(u"enum"_s, JSONValue::array({u"open"_s, u"done"_s, u"all"_s}));
        status.insert_or_assign(u"default"_s, u"open"_s);
        return schema({
            {u"status"_s, status},
            {u"from"_s, fromProperty(u"tasks from meetings that started"_s)},
            {u"to"_s, toProperty(u"tasks from meetings that started"_s)},
        });
    }
    }
    Q_UNREACHABLE();
}

} // namespace tessaro::MCPToolCatalog
