#include "ai/TranscriptGrounding.h"

#include "ai/TranscriptText.h"
#include "ai/internal/GroundingPatterns.h"
#include "ai/internal/GroundingSupport.h"

#include <algorithm>

namespace tessaro::TranscriptGrounding {

using namespace Qt::StringLiterals;

namespace {

constexpr int kMaxTimelineEntries = 12;
constexpr int kDetailCharacters = 220;

} // namespace

const QSet<QString>& danglingEndWords()
{
    static const QSet<QString> words{
        u"a"_s,   u"al"_s,   u"and"_s,  u"as"_s,   u"at"_s,  u"but"_s,  u"by"_s,   u"con"_s, u"da"_s,   u"das"_s,
        u"de"_s,  u"del"_s,  u"der"_s,  u"des"_s,  u"di"_s,  u"die"_s,  u"dos"_s,  u"e"_s,   u"el"_s,   u"em"_s,
        u"en"_s,  u"et"_s,   u"for"_s,  u"from"_s, u"la"_s,  u"las"_s,  u"le"_s,   u"les"_s, u"lo"_s,   u"los"_s,
        u"mit"_s, u"na"_s,   u"o"_s,    u"of"_s,   u"on"_s,  u"or"_s,   u"ou"_s,   u"para"_s, u"pero"_s, u"por"_s,
        u"pour"_s, u"que"_s, u"se"_s,   u"the"_s,  u"to"_s,  u"un"_s,   u"una"_s,  u"und"_s, u"with"_s, u"y"_s,
    };
    return words;
}

QString transcriptKey(const std::vector<TranscriptSegmentDTO>& segments)
{
    QString key = u" "_s;
    for (const TranscriptSegmentDTO& segment : segments) {
        const QString segmentKey = TranscriptText::matchKey(segment.text);
        if (segmentKey.isEmpty())
            continue;
        key += segmentKey;
        key += u' ';
    }
    return key.size() == 1 ? u"  "_s : key;
}

bool isCopiedTitle(const QString& title, const QString& transcriptKey)
{
    if (title.isEmpty())
        return true;
    const char32_t first = title.at(0).isHighSurrogate() && title.size() > 1
                               ? QChar::surrogateToUcs4(title.at(0), title.at(1))
                               : title.at(0).unicode();
    if (QChar::isLower(first))
        return true;
    if (QChar::isPunct(first) && first != U'¿' && first != U'¡')
        return true;
    if (title.endsWith(u'…') || title.endsWith(u"..."_s))
        return true;
    if (GroundingPatterns::sentenceBreak().containsMatch(title))
        return true;
    const QString key = TranscriptText::matchKey(title);
    const QStringList words = GroundingSupport::keyWords(key);
    if (words.size() >= 2 && danglingEndWords().contains(words.last()))
        return true;
    return words.size() >= 5 && transcriptKey.contains(u' ' + key + u' ');
}

std::vector<ValidTimelineEntry> validTimeline(const std::vector<TimelineEntryDTO>& entries,
                                              std::optional<double> duration,
                                              const std::vector<TranscriptSegmentDTO>& segments)
{
    const QString key = transcriptKey(segments);
    std::vector<ValidTimelineEntry> kept;
    for (const TimelineEntryDTO& entry : entries) {
        const QString label = TranscriptText::cleanedItemText(entry.label);
        if (label.isEmpty() || isCopiedTitle(label, key))
            continue;
        const auto time = TranscriptText::parseClockTime(entry.timeText);
        if (!time || *time < 0 || (duration && *time > *duration))
            continue;
        std::optional<QString> detail;
        if (entry.detail) {
            const QString shortened = TranscriptText::firstSentences(*entry.detail, 1, kDetailCharacters);
            if (!shortened.isEmpty())
                detail = shortened;
        }
        kept.push_back({*time, label, entry.kind, detail});
    }
    std::ranges::stable_sort(kept, {}, &ValidTimelineEntry::offsetSeconds);

    std::vector<ValidTimelineEntry> distinct;
    QSet<qint64> seconds;
    QSet<QString> labels;
    for (const ValidTimelineEntry& entry : kept) {
        const qint64 second = GroundingSupport::wholeSeconds(entry.offsetSeconds);
        const QString labelKey = TranscriptText::matchKey(entry.label);
        if (seconds.contains(second) || labels.contains(labelKey))
            continue;
        seconds.insert(second);
        labels.insert(labelKey);
        distinct.push_back(entry);
    }

    // Long recordings keep entries at least a 48th of their length apart.
    if (duration && *duration >= 600) {
        const double gap = *duration / 48;
        std::vector<ValidTimelineEntry> thinned;
        for (const ValidTimelineEntry& entry : distinct) {
            if (thinned.empty() || entry.offsetSeconds - thinned.back().offsetSeconds >= gap)
                thinned.push_back(entry);
        }
        distinct = std::move(thinned);
    }
    return GroundingSupport::spreadEvenly(distinct, kMaxTimelineEntries);
}

} // namespace tessaro::TranscriptGrounding
