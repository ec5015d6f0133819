#include "mcp/internal/MinutesDocument.h"

#include "mcp/MCPMeetingLibrary.h"
#include "mcp/internal/MinutesJSON.h"
#include "mcp/internal/MinutesLabels.h"
#include "mcp/internal/MinutesLines.h"
#include "store/ClockText.h"
#include "store/Meeting.h"
#include "store/StoredValue.h"

using namespace Qt::StringLiterals;

namespace tessaro {

namespace {

QString labelledLine(const MinutesLabels& labels, const QString& key, const QString& value)
{
    return u"- "_s + labels.label(key) + u": "_s + value;
}

QString dateLine(const Meeting& meeting, const MinutesLabels& labels)
{
    QString line = labelledLine(labels, u"label.date"_s, labels.displayDate(meeting.startedAt, meeting.minutesLanguage));
    if (const auto duration = MCPMeetingLibrary::duration(meeting))
        line += u" \u00B7 "_s + labels.label(u"label.duration"_s) + u' ' + clockText(*duration);
    return line;
}

QString statusText(const Meeting& meeting, const MinutesLabels& labels)
{
    const QString raw = rawValue(meeting.status);
    return labels.isLocalised ? labels.label(u"status."_s + raw) : raw;
}

void appendHeaderLines(const Meeting& meeting, const MinutesLabels& labels, QStringList& lines)
{
    const auto title = MCPMeetingLibrary::nonBlank(meeting.title);
    lines.append(u"# "_s + (title ? *title : labels.label(u"value.untitled"_s)));
    lines.append(u"- id: `"_s + uuidText(meeting.id) + u'`');
    lines.append(dateLine(meeting, labels));
    lines.append(labelledLine(labels, u"label.status"_s, statusText(meeting, labels)));
    if (meeting.language && meeting.minutesLanguage) {
        lines.append(labelledLine(labels, u"label.languages"_s,
                                  labels.languagesValue(*meeting.language, *meeting.minutesLanguage)));
    }
    if (const auto names = MCPMeetingLibrary::participants(meeting); !names.isEmpty())
        lines.append(labelledLine(labels, u"label.participants"_s, names.join(u", "_s)));
    if (const auto names = MCPMeetingLibrary::speakers(meeting); !names.isEmpty())
        lines.append(labelledLine(labels, u"label.speakers"_s, names.join(u", "_s)));
}

void appendTopics(const Meeting& meeting, const MinutesLabels& labels, QStringList& lines)
{
    const auto topics = MCPMeetingLibrary::topicOrder(meeting);
    if (topics.empty())
        return;
    lines.append(QString());
    lines.append(u"## "_s + labels.label(u"heading.topics"_s));
    for (const auto& topic : topics) {
        lines.append(u"### "_s + topic->title);
        for (const auto& point : topic->points)
            lines.append(u"- "_s + point);
    }
}

void appendParagraph(const QString& heading, const std::optional<QString>& text, QStringList& lines)
{
    if (!text)
        return;
    lines.append(QString());
    lines.append(u"## "_s + heading);
    lines.append(*text);
}

template <class T, class Render>
QStringList rendered(const std::vector<std::shared_ptr<T>>& records, Render render)
{
    QStringList lines;
    for (const auto& record : records)
        lines.append(render(*record));
    return lines;
}

template <class T, class Render>
JSONValue renderedArray(const std::vector<T>& records, Render render)
{
    JSONValue::Array array;
    array.reserve(records.size());
    for (const auto& record : records)
        array.push_back(render(record));
    return array;
}

} // namespace

QString minutesDocument(const Meeting& meeting, const MinutesLabels& labels)
{
    const auto summary = meeting.summary.get();
    const auto minutes = meeting.minutes.get();
    const auto insights = meeting.insights.get();
    QStringList lines;
    appendHeaderLines(meeting, labels, lines);
    appendParagraph(labels.label(u"heading.summary"_s),
                    MCPMeetingLibrary::nonBlank(summary ? std::optional(summary->tldr) : std::nullopt), lines);
    appendSection(labels.label(u"heading.keyPoints"_s), summary ? summary->bullets : QStringList(), lines);
    appendTopics(meeting, labels, lines);
    appendSection(labels.label(u"heading.timeline"_s),
                  rendered(meeting.orderedTimeline(), [](const TimelineEntry& e) { return timelineLine(e); }), lines);
    appendSection(labels.label(u"heading.markedMoments"_s),
                  rendered(meeting.orderedMarkers(), [&](const MeetingMarker& m) { return markerLine(m, labels); }),
                  lines);
    QStringList decisions;
    for (const auto& decision : decisionRecords(meeting))
        decisions.append(decisionLine(decision, labels));
    appendSection(labels.label(u"heading.decisions"_s), decisions, lines);
    appendSection(labels.label(u"heading.tasks"_s),
                  rendered(MCPMeetingLibrary::taskOrder(meeting.actionItems()),
                           [&](const ActionItem& item) { return taskLine(item, labels, meeting.minutesLanguage); }),
                  lines);
    appendSection(labels.label(u"heading.openQuestions"_s), meeting.openQuestions(), lines);
    appendSection(labels.label(u"heading.risks"_s), insights ? insights->risks : QStringList(), lines);
    appendSection(labels.label(u"heading.followUps"_s),
                  rendered(meeting.orderedFollowUps(),
                           [&](const FollowUp& f) { return followUpLine(f, labels, meeting.minutesLanguage); }),
                  lines);
    appendParagraph(labels.label(u"heading.notes"_s), MCPMeetingLibrary::nonBlank(minutes ? minutes->notes : std::nullopt),
                    lines);
    if (!meeting.hasSummary()) {
        lines.append(QString());
        lines.append(labels.label(u"value.minutesNotReady"_s));
    }
    return lines.join(u'\n');
}

JSONValue minutesObject(const Meeting& meeting)
{
    const auto summary = meeting.summary.get();
    const auto minutes = meeting.minutes.get();
    const auto insights = meeting.insights.get();
    JSONValue::Object object = *MCPMeetingLibrary::meetingJSON(meeting).objectValue();
    const auto tldr = MCPMeetingLibrary::nonBlank(summary ? std::optional(summary->tldr) : std::nullopt);
    object[u"summary"_s] = JSONValue::object({{u"tldr"_s, tldr ? JSONValue(*tldr) : JSONValue()},
                                              {u"keyPoints"_s, textsJSON(summary ? summary->bullets : QStringList())}});
    object[u"topics"_s] = renderedArray(MCPMeetingLibrary::topicOrder(meeting), [](const auto& t) { return topicJSON(*t); });
    object[u"timeline"_s] = renderedArray(meeting.orderedTimeline(), [](const auto& e) { return timelineJSON(*e); });
    object[u"markedMoments"_s] = renderedArray(meeting.orderedMarkers(), [](const auto& m) { return markerJSON(*m); });
    object[u"decisions"_s] = renderedArray(decisionRecords(meeting), [](const auto& d) { return decisionJSON(d); });
    object[u"tasks"_s] = renderedArray(MCPMeetingLibrary::taskOrder(meeting.actionItems()),
                                       [](const auto& item) { return taskJSON(*item); });
    object[u"openQuestions"_s] = textsJSON(meeting.openQuestions());
    object[u"risks"_s] = textsJSON(insights ? insights->risks : QStringList());
    object[u"followUps"_s] = renderedArray(meeting.orderedFollowUps(), [](const auto& f) { return followUpJSON(*f); });
    const auto notes = MCPMeetingLibrary::nonBlank(minutes ? minutes->notes : std::nullopt);
    object[u"notes"_s] = notes ? JSONValue(*notes) : JSONValue();
    return object;
}

} // namespace tessaro
