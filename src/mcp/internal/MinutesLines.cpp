#include "mcp/internal/MinutesLines.h"

#include "mcp/MCPMeetingLibrary.h"
#include "mcp/internal/MinutesLabels.h"
#include "store/ClockText.h"
#include "store/Meeting.h"

using namespace Qt::StringLiterals;

namespace tessaro {

namespace {

const QString dashSeparator = u" \u2014 "_s;

QString bracketedClock(double seconds)
{
    return u'[' + clockText(seconds) + u']';
}

QString ownerPart(const MinutesLabels& labels, const QString& owner)
{
    return dashSeparator + labels.label(u"label.owner"_s) + u": "_s + owner;
}

} // namespace

std::vector<DecisionEntry> decisionRecords(const Meeting& meeting)
{
    std::vector<DecisionEntry> entries;
    if (!meeting.decisions().empty()) {
        for (const auto& decision : meeting.decisions()) {
            entries.push_back({decision->statement, MCPMeetingLibrary::nonBlank(decision->owner),
                               MCPMeetingLibrary::nonBlank(decision->rationale)});
        }
        return entries;
    }
    if (const auto minutes = meeting.minutes.get()) {
        for (const auto& text : minutes->decisionsText)
            entries.push_back({text, std::nullopt, std::nullopt});
    }
    return entries;
}

void appendSection(const QString& heading, const QStringList& items, QStringList& lines)
{
    QStringList kept;
    for (const auto& item : items) {
        const QString trimmed = item.trimmed();
        if (!trimmed.isEmpty())
            kept.append(trimmed);
    }
    if (kept.isEmpty())
        return;
    lines.append(QString());
    lines.append(u"## "_s + heading);
    for (const auto& item : kept)
        lines.append(item.startsWith(u"- ["_s) ? item : u"- "_s + item);
}

QString timelineLine(const TimelineEntry& entry)
{
    return bracketedClock(entry.offsetSeconds) + u' ' + entry.label;
}

QString markerLine(const MeetingMarker& marker, const MinutesLabels& labels)
{
    const QString kind = rawValue(marker.kind());
    QString line = bracketedClock(marker.offsetSeconds) + u' '
        + (labels.isLocalised ? labels.label(u"marker."_s + kind) : kind);
    if (const auto note = MCPMeetingLibrary::nonBlank(marker.note))
        line += u": "_s + *note;
    if (marker.isAutomatic())
        line += u" ("_s + labels.label(u"value.detectedAutomatically"_s) + u')';
    return line;
}

QString decisionLine(const DecisionEntry& decision, const MinutesLabels& labels)
{
    QString line = decision.statement;
    if (decision.owner)
        line += ownerPart(labels, *decision.owner);
    if (decision.rationale)
        line += u" ("_s + labels.label(u"label.why"_s) + u": "_s + *decision.rationale + u')';
    return line;
}

QString taskLine(const ActionItem& item, const MinutesLabels& labels,
                 const std::optional<QString>& languageIdentifier)
{
    QString line = (item.done ? u"- [x] "_s : u"- [ ] "_s) + item.text;
    if (const auto assignee = MCPMeetingLibrary::nonBlank(item.assignee))
        line += ownerPart(labels, *assignee);
    if (item.dueDate) {
        line += dashSeparator + labels.label(u"label.due"_s) + u": "_s
            + labels.displayDate(*item.dueDate, languageIdentifier);
    }
    return line;
}

QString followUpLine(const FollowUp& followUp, const MinutesLabels& labels,
                     const std::optional<QString>& languageIdentifier)
{
    const QString kind = rawValue(followUp.kind());
    QString line = followUp.text + u" ("_s + (labels.isLocalised ? labels.label(u"followUp."_s + kind) : kind) + u')';
    if (followUp.date)
        line += dashSeparator + labels.displayDate(*followUp.date, languageIdentifier);
    if (const auto owner = MCPMeetingLibrary::nonBlank(followUp.owner))
        line += ownerPart(labels, *owner);
    return line;
}

} // namespace tessaro
