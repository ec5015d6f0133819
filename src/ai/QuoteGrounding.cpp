#include "ai/TranscriptGrounding.h"

#include "ai/TranscriptText.h"
#include "ai/internal/GroundingPatterns.h"
#include "ai/internal/GroundingSupport.h"
#include "ai/internal/TextTrimming.h"
#include "transcription/TranscriptSegments.h"

#include <algorithm>

namespace tessaro::TranscriptGrounding {

using namespace Qt::StringLiterals;

namespace {

constexpr int kMaxQuotes = 5;
constexpr int kMinQuoteWords = 3;

} // namespace

std::vector<ValidQuote> validQuotes(const std::vector<KeyQuoteDTO>& quotes,
                                    const std::vector<TranscriptSegmentDTO>& segments)
{
    // The running key of the transcript and where each segment's words start in it.
    struct IndexEntry {
        qsizetype keyStart;
        size_t segment;
    };
    QString runningKey;
    std::vector<IndexEntry> index;
    for (size_t i = 0; i < segments.size(); ++i) {
        const QString segmentKey = TranscriptText::matchKey(segments[i].text);
        if (segmentKey.isEmpty())
            continue;
        if (!runningKey.isEmpty())
            runningKey += u' ';
        index.push_back({runningKey.size(), i});
        runningKey += segmentKey;
    }
    const QString paddedKey = u' ' + runningKey + u' ';

    std::vector<ValidQuote> accepted;
    QSet<QString> acceptedKeys;
    for (const KeyQuoteDTO& quote : quotes) {
        if (accepted.size() >= size_t(kMaxQuotes))
            break;
        const QString collapsed = GroundingSupport::oneLine(quote.text);
        const QString text = trimmedQuoteMarks(GroundingPatterns::leadingTags().replacedAll(collapsed, QString()));
        const QString key = TranscriptText::matchKey(text);
        if (GroundingSupport::keyWords(key).size() < kMinQuoteWords || acceptedKeys.contains(key))
            continue;
        // The padded key starts with a space, so a hit's position is that of its first word.
        const qsizetype position = paddedKey.indexOf(u' ' + key + u' ');
        if (position < 0)
            continue;
        acceptedKeys.insert(key);
        const auto after = std::ranges::upper_bound(index, position, {}, &IndexEntry::keyStart);
        const TranscriptSegmentDTO& segment = segments[std::prev(after)->segment];

        std::optional<QString> speaker;
        if (quote.speaker && !GroundingSupport::oneLine(*quote.speaker).isEmpty())
            speaker = GroundingSupport::oneLine(*quote.speaker);
        else if (segment.speaker != Speaker::unknown || segment.speakerIndex >= 1)
            speaker = speakerLabel(segment);
        accepted.push_back({text, speaker, segment.start});
    }
    return accepted;
}

} // namespace tessaro::TranscriptGrounding
