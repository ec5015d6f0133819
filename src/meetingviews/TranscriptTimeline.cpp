#include "meetingviews/TranscriptTimeline.h"

#include "meetingviews/MinutesMarkdown.h"
#include "meetingviews/MarkdownText.h"

namespace tessaro::TranscriptTimeline {

namespace {

/// The most characters a speaker label may have; a longer text before the colon is speech.
constexpr qsizetype longestSpeaker = 60;

/// Half a second of lead: a chip lands on the line that starts just after its moment.
constexpr double lead = 0.5;

Entry stampedEntry(int id, double time, const QString& rest)
{
    Entry entry{id, time, std::nullopt, rest};
    const qsizetype colon = rest.indexOf(u':');
    if (colon < 0 || colon > longestSpeaker)
        return entry;
    const QString speaker = MarkdownText::trimmedBlanks(rest.left(colon));
    if (speaker.isEmpty())
        return entry;
    entry.speaker = speaker;
    entry.text = MarkdownText::trimmedBlanks(rest.mid(colon + 1));
    return entry;
}

} // namespace

QList<Entry> entries(const QString& transcript)
{
    QList<Entry> result;
    for (const QString& raw : MarkdownText::lines(transcript)) {
        const QString line = MarkdownText::trimmedBlanks(raw);
        if (line.isEmpty())
            continue;
        const int id = int(result.size());
        const qsizetype close = line.startsWith(u'[') ? line.indexOf(u']') : -1;
        const auto time = close > 0 ? MinutesMarkdown::timestampSeconds(line.mid(1, close - 1)) : std::nullopt;
        if (time)
            result.append(stampedEntry(id, *time, MarkdownText::trimmedBlanks(line.mid(close + 1))));
        else
            result.append(Entry{id, std::nullopt, std::nullopt, line});
    }
    return result;
}

std::optional<Entry> entry(double seconds, const QList<Entry>& entries)
{
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        if (it->time && *it->time <= seconds + lead)
            return *it;
    }
    for (const Entry& candidate : entries) {
        if (candidate.time)
            return candidate;
    }
    return std::nullopt;
}

} // namespace tessaro::TranscriptTimeline
