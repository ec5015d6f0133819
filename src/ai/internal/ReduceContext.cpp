#include "ai/internal/ReduceContext.h"

#include "ai/TranscriptChunking.h"
#include "ai/WeightedLength.h"
#include "store/RawValue.h"

using namespace Qt::StringLiterals;

namespace tessaro {

namespace {

// A reduce prompt never lists more moments than this, however long the meeting.
constexpr qsizetype kMaxTimelineLines = 36;

QString trimmedTimeText(const QString& timeText)
{
    const auto isTrimmed = [](QChar c) { return c == u'[' || c == u']' || c == u' '; };
    qsizetype first = 0;
    qsizetype last = timeText.size();
    while (first < last && isTrimmed(timeText.at(first)))
        ++first;
    while (last > first && isTrimmed(timeText.at(last - 1)))
        --last;
    return timeText.sliced(first, last - first);
}

QString timelineLine(const TimelineEntryDTO& entry)
{
    return u"[%1] (%2) %3"_s.arg(trimmedTimeText(entry.timeText), rawValue(entry.kind), entry.label);
}

} // namespace

QString timelineLines(const std::vector<TimelineEntryDTO>& entries, int budget)
{
    const auto count = qsizetype(entries.size());
    QStringList lines;
    if (count <= kMaxTimelineLines) {
        for (const auto& entry : entries)
            lines.append(timelineLine(entry));
    } else {
        for (qsizetype i = 0; i < kMaxTimelineLines; ++i)
            lines.append(timelineLine(entries[std::size_t(i * count / kMaxTimelineLines)]));
    }
    while (true) {
        QString text = lines.join(u'\n');
        if (lines.size() < 2 || weightedLength(text) <= budget)
            return text;
        QStringList kept;
        for (qsizetype i = 0; i < lines.size(); i += 2)
            kept.append(lines.at(i));
        lines = std::move(kept);
    }
}

QString mergedNotesPrompt(const std::vector<TimelineEntryDTO>& entries, const QString& notes, int budget)
{
    static const QString heading = u"\n\nNotes of each part of the meeting:\n"_s;
    const QString lines = timelineLines(entries, budget / 3);
    if (lines.isEmpty())
        return {};
    const qsizetype left = budget - weightedLength(lines) - weightedLength(heading);
    if (left <= 0)
        return lines;
    return lines + heading + truncatedToWeightedLength(notes, left);
}

} // namespace tessaro
