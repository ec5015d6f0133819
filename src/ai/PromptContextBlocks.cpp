#include "ai/PromptContextBlocks.h"

#include "platform/Graphemes.h"
#include "ai/internal/PromptTexts.h"
#include "store/ClockText.h"
#include "transcription/SearchTokens.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tessaro::AIPrompts {

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kHintNoteCharacters = 60;
constexpr qsizetype kHintExcerptCharacters = 80;
constexpr qsizetype kMarkedMomentsCharacters = 600;
constexpr qsizetype kSalientTerms = 80;

bool isLineBreak(char16_t c)
{
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool isBlank(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

/// Distance in seconds from a time to a segment: 0 inside it.
double distance(double time, const TranscriptSegmentDTO& segment)
{
    if (time < segment.start)
        return segment.start - time;
    if (time > segment.end)
        return time - segment.end;
    return 0;
}

std::optional<QString> nearestText(double time, const std::vector<TranscriptSegmentDTO>& segments)
{
    const auto nearest = std::min_element(segments.cbegin(), segments.cend(), [time](const auto& a, const auto& b) {
        return distance(time, a) < distance(time, b);
    });
    if (nearest == segments.cend())
        return std::nullopt;
    return nearest->text;
}

} // namespace

const std::set<MarkerKind>& requiredMarkerKinds()
{
    static const std::set<MarkerKind> kinds{MarkerKind::important, MarkerKind::decision};
    return kinds;
}

QString kindLabel(MarkerKind kind)
{
    // Prompts are English whatever the interface language, so these are not the translated titles.
    switch (kind) {
    case MarkerKind::important: return u"Important"_s;
    case MarkerKind::task: return u"Task"_s;
    case MarkerKind::decision: return u"Decision"_s;
    case MarkerKind::question: return u"Question"_s;
    case MarkerKind::followUp: return u"Follow-up"_s;
    case MarkerKind::note: return u"Note"_s;
    }
    return {};
}

std::optional<QString> clipped(const std::optional<QString>& text, qsizetype limit)
{
    if (!text)
        return std::nullopt;
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text->size(); ++i) {
        if (i == text->size() || isLineBreak(text->at(i).unicode())) {
            if (i > start)
                lines.append(text->sliced(start, i - start));
            start = i + 1;
        }
    }
    QString joined = lines.join(u' ');
    qsizetype first = 0;
    qsizetype last = joined.size();
    while (first < last && isBlank(joined.at(first)))
        ++first;
    while (last > first && isBlank(joined.at(last - 1)))
        --last;
    joined = joined.sliced(first, last - first);
    if (joined.isEmpty())
        return std::nullopt;
    if (graphemeCount(joined) <= limit)
        return joined;
    return leftGraphemes(joined, limit - 1) + u'…';
}

std::optional<QString> vocabularyBlock(const std::vector<VocabularyEntry>& entries)
{
    const std::vector<VocabularyEntry> chosen = promptVocabulary(entries);
    if (chosen.empty())
        return std::nullopt;
    QString block = promptVocabularyHeader();
    for (const VocabularyEntry& entry : chosen)
        block += u'\n' + promptVocabularyLine(entry);
    return block;
}

QString salientTerms(const QString& text)
{
    QHash<QString, std::pair<qsizetype, qsizetype>> counts; // term → (count, first position)
    QStringList order;
    const QStringList terms = contentTerms(text);
    for (qsizetype position = 0; position < terms.size(); ++position) {
        const QString& term = terms.at(position);
        if (isStopWord(term))
            continue;
        auto found = counts.find(term);
        if (found == counts.end()) {
            counts.insert(term, {1, position});
            order.append(term);
        } else {
            ++found->first;
        }
    }
    std::stable_sort(order.begin(), order.end(), [&counts](const QString& a, const QString& b) {
        return counts.value(a).first > counts.value(b).first;
    });
    return order.mid(0, kSalientTerms).join(u' ');
}

std::optional<QString> referenceDocumentsBlock(const std::vector<DocumentPassage>& passages,
                                               const QString& relevanceText, qsizetype budget)
{
    if (passages.empty())
        return std::nullopt;
    const QString& header = promptText(u"reference-documents-header");
    const qsizetype headerLength = graphemeCount(header);
    if (headerLength >= budget)
        return std::nullopt;

    QStringList lines;
    QStringList texts;
    for (const DocumentPassage& passage : passages) {
        lines.append(passage.citationLabel() + u' ' + passage.text);
        texts.append(passage.text);
    }

    const QList<double> scores = bm25Scores(salientTerms(relevanceText), texts);
    std::vector<qsizetype> candidates;
    for (qsizetype i = 0; i < qsizetype(passages.size()); ++i) {
        if (scores.value(i) > 0)
            candidates.push_back(i);
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&scores](qsizetype a, qsizetype b) { return scores.value(a) > scores.value(b); });
    if (candidates.empty()) {
        // Nothing matches the meeting: the start of every document still gives the model its bearings.
        for (qsizetype i = 0; i < qsizetype(passages.size()); ++i) {
            if (i == 0 || passages[std::size_t(i)].documentName != passages[std::size_t(i - 1)].documentName)
                candidates.push_back(i);
        }
    }

    qsizetype remaining = budget - headerLength;
    std::vector<qsizetype> taken;
    for (const qsizetype candidate : candidates) {
        const qsizetype cost = graphemeCount(lines.at(candidate)) + 1;
        if (cost <= remaining) {
            taken.push_back(candidate);
            remaining -= cost;
        }
    }
    if (taken.empty())
        return std::nullopt;
    std::sort(taken.begin(), taken.end());
    QString block = header;
    for (const qsizetype index : taken)
        block += u'\n' + lines.at(index);
    return block;
}

std::vector<MarkerHint> markerHints(const std::vector<MarkerRecord>& markers,
                                    const std::vector<TranscriptSegmentDTO>& segments, qsizetype limit)
{
    std::vector<MarkerHint> hints;
    hints.reserve(markers.size());
    for (const MarkerRecord& marker : markers) {
        // A marker without a real time cannot be placed in the recording, nor ordered among the others.
        if (std::isfinite(marker.offsetSeconds))
            hints.push_back({marker.kind, marker.offsetSeconds, marker.note, std::nullopt, marker.isAutomatic});
    }
    std::stable_sort(hints.begin(), hints.end(), &MarkerHint::isOrderedBefore);
    if (qsizetype(hints.size()) > std::max<qsizetype>(limit, 0))
        hints.resize(std::size_t(std::max<qsizetype>(limit, 0)));
    std::stable_sort(hints.begin(), hints.end(),
                     [](const MarkerHint& a, const MarkerHint& b) { return a.offsetSeconds < b.offsetSeconds; });
    for (MarkerHint& hint : hints)
        hint.excerpt = nearestText(hint.offsetSeconds, segments);
    return hints;
}

std::vector<MarkerHint> requiredMarkerHints(const std::vector<MarkerRecord>& markers,
                                            const std::vector<TranscriptSegmentDTO>& segments)
{
    std::vector<MarkerRecord> required;
    std::copy_if(markers.cbegin(), markers.cend(), std::back_inserter(required), [](const MarkerRecord& marker) {
        return !marker.isAutomatic && requiredMarkerKinds().contains(marker.kind);
    });
    return markerHints(required, segments);
}

QString hintLine(const MarkerHint& hint)
{
    QString line = u'[' + clockText(hint.offsetSeconds) + u"] "_s + kindLabel(hint.kind);
    if (hint.isAutomatic)
        line += u" (auto)"_s;
    if (const auto note = clipped(hint.note, kHintNoteCharacters))
        line += u" — "_s + *note;
    if (const auto excerpt = clipped(hint.excerpt, kHintExcerptCharacters))
        line += u" | Transcript: \""_s + *excerpt + u'"';
    return line;
}

QString markedMomentsInstruction(const std::vector<MarkerHint>& hints, const std::set<MarkerKind>& kinds)
{
    QString paragraph;
    qsizetype length = 0;
    for (const MarkerHint& hint : hints) {
        if (hint.isAutomatic || !requiredMarkerKinds().contains(hint.kind) || !kinds.contains(hint.kind))
            continue;
        if (paragraph.isEmpty()) {
            paragraph = u"\n\nThe user marked these moments. Include each one, with its time in brackets exactly as written:"_s;
            length = graphemeCount(paragraph);
        }
        QString line = u"\n- ["_s + clockText(hint.offsetSeconds) + u"] "_s + kindLabel(hint.kind);
        auto detail = clipped(hint.note, kHintNoteCharacters);
        if (!detail)
            detail = clipped(hint.excerpt, kHintExcerptCharacters);
        if (detail)
            line += u": "_s + detail->remove(u'"');
        const qsizetype lineLength = graphemeCount(line);
        if (length + lineLength <= kMarkedMomentsCharacters) {
            paragraph += line;
            length += lineLength;
        }
    }
    return paragraph;
}

} // namespace tessaro::AIPrompts
