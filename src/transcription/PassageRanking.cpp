#include "transcription/PassageRanking.h"

#include "store/ClockText.h"
#include "store/MeetingEnums.h"
#include "transcription/SearchTokens.h"
#include "transcription/TextLanguageIdentifier.h"
#include "transcription/TranscriptNoiseFilter.h"
#include "transcription/TranscriptSegments.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

/// A passage closes once it spans this long…
constexpr double kPassageSeconds = 60;
/// …and never takes a piece that ends later than this after its start.
constexpr double kPassageLimitSeconds = 90;
/// A time mark is written when a segment starts this long after the open moment.
constexpr double kMomentSeconds = 20;
constexpr double kUnrelatedCosine = 0.55;
constexpr double kRelatedCosine = 0.85;
constexpr double kLexicalWeight = 0.65;
constexpr double kSemanticWeight = 0.35;

/// Slices of at most `limit` UTF-16 units that never split a surrogate pair.
QStringList slices(const QString& word, qsizetype limit)
{
    QStringList result;
    qsizetype at = 0;
    while (word.size() - at > limit) {
        qsizetype length = limit;
        if (length > 1 && word.at(at + length - 1).isHighSurrogate())
            --length;
        result.append(word.mid(at, length));
        at += length;
    }
    if (at < word.size())
        result.append(word.mid(at));
    return result;
}

QStringList packedChunks(const QString& text, qsizetype limit)
{
    QStringList chunks;
    QString open;
    auto pack = [&](const QString& word) {
        if (open.isEmpty())
            open = word;
        else if (open.size() + 1 + word.size() <= limit)
            open += u' ' + word;
        else {
            chunks.append(std::exchange(open, word));
        }
    };
    static const QRegularExpression whitespace(u"\\s+"_s, QRegularExpression::UseUnicodePropertiesOption);
    for (const QString& word : text.split(whitespace, Qt::SkipEmptyParts)) {
        if (word.size() <= limit) {
            pack(word);
            continue;
        }
        if (!open.isEmpty())
            chunks.append(std::exchange(open, QString()));
        QStringList parts = slices(word, limit);
        QString rest = parts.size() > 1 && parts.back().size() < limit ? parts.takeLast() : QString();
        chunks.append(parts);
        if (!rest.isEmpty())
            pack(rest);
    }
    if (!open.isEmpty())
        chunks.append(open);
    return chunks;
}

TranscriptPassage passageOf(const std::vector<TranscriptSegmentDTO>& group)
{
    TranscriptPassage passage;
    passage.start = group.front().start;
    passage.end = std::max(group.back().start, group.back().end);
    QStringList texts;
    for (const TranscriptSegmentDTO& piece : group)
        texts.append(piece.text);
    passage.text = texts.join(u' ');
    std::tie(passage.labeledText, passage.moments) = labelAndMoments(group);
    return passage;
}

} // namespace

std::optional<EmbeddingVector> SentenceEmbedder::vector(const QString& text) const
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return vectorFor(trimmed);
}

std::vector<TranscriptSegmentDTO> splitSegment(const TranscriptSegmentDTO& segment, qsizetype maxCharacters)
{
    const QString text = segment.text.trimmed();
    if (text.isEmpty())
        return {};
    if (text.size() <= maxCharacters) {
        TranscriptSegmentDTO piece = segment;
        piece.text = text;
        return {piece};
    }
    const QStringList chunks = packedChunks(text, maxCharacters);
    const double duration = std::max(0.0, segment.end - segment.start);
    const double total = std::accumulate(chunks.cbegin(), chunks.cend(), 0.0,
                                         [](double sum, const QString& chunk) { return sum + double(chunk.size()); });
    std::vector<TranscriptSegmentDTO> pieces;
    pieces.reserve(chunks.size());
    double before = 0;
    for (const QString& chunk : chunks) {
        TranscriptSegmentDTO piece = segment;
        piece.text = chunk;
        piece.start = segment.start + before * duration / total;
        before += double(chunk.size());
        piece.end = segment.start + before * duration / total;
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

std::vector<TranscriptPassage> buildPassages(std::vector<TranscriptSegmentDTO> segments, qsizetype maxCharacters,
                                             const QStringList& protectedTerms)
{
    std::stable_sort(segments.begin(), segments.end(),
                     [](const TranscriptSegmentDTO& a, const TranscriptSegmentDTO& b) { return a.start < b.start; });
    std::vector<TranscriptPassage> passages;
    std::vector<TranscriptSegmentDTO> group;
    qsizetype count = 0;
    auto close = [&] {
        if (!group.empty())
            passages.push_back(passageOf(group));
        group.clear();
        count = 0;
    };
    for (const TranscriptSegmentDTO& segment : filterNoise(segments, protectedTerms)) {
        for (TranscriptSegmentDTO& piece : splitSegment(segment, maxCharacters)) {
            if (!group.empty() && piece.end > group.front().start + kPassageLimitSeconds)
                close();
            else if (!group.empty() && count + 1 + piece.text.size() > maxCharacters)
                close();
            count += (group.empty() ? 0 : 1) + piece.text.size();
            group.push_back(std::move(piece));
            if (group.back().end >= group.front().start + kPassageSeconds)
                close();
        }
    }
    close();
    return passages;
}

std::pair<QString, std::vector<TranscriptMoment>> labelAndMoments(const std::vector<TranscriptSegmentDTO>& segments)
{
    QString labeled;
    std::vector<TranscriptMoment> moments;
    if (segments.empty())
        return {labeled, moments};
    double momentStart = segments.front().start;
    QStringList momentTexts;
    std::optional<QString> previousLabel;
    for (const TranscriptSegmentDTO& segment : segments) {
        if (!labeled.isEmpty()) {
            labeled += u' ';
            if (segment.start >= momentStart + kMomentSeconds) {
                moments.push_back({momentStart, momentTexts.join(u' ')});
                momentTexts.clear();
                labeled += u'[' + clockText(segment.start) + u"] "_s;
                momentStart = segment.start;
            }
        }
        const QString label = speakerLabel(segment);
        if (label != previousLabel) {
            labeled += u'[' + label + u"] "_s;
            previousLabel = label;
        }
        labeled += segment.text;
        momentTexts.append(segment.text);
    }
    moments.push_back({momentStart, momentTexts.join(u' ')});
    return {labeled, moments};
}

std::optional<QString> normalizedLanguageCode(const std::optional<QString>& code)
{
    if (!code)
        return std::nullopt;
    static const QRegularExpression separators(u"[-_]"_s);
    const QStringList pieces = code->split(separators, Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return std::nullopt;
    const QString language = pieces.front().toLower();
    // QLocale fills in the likely script: zh-TW and zh-HK are traditional, zh and zh-Hans-TW not.
    if (language == u"zh"_s && QLocale(*code).script() == QLocale::TraditionalHanScript)
        return u"zh-Hant"_s;
    return language;
}

std::optional<QString> dominantLanguageCode(const QString& text)
{
    return normalizedLanguageCode(TextLanguageIdentifier().dominantLanguage(text));
}

double cosineSimilarity(const EmbeddingVector& a, const EmbeddingVector& b)
{
    if (a.empty() || a.size() != b.size())
        return 0;
    double dot = 0;
    double normA = 0;
    double normB = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        dot += a[i] * b[i];
        normA += a[i] * a[i];
        normB += b[i] * b[i];
    }
    if (normA <= 0 || normB <= 0)
        return 0;
    return dot / (std::sqrt(normA) * std::sqrt(normB));
}

std::optional<EmbeddingVector> meanVector(const std::vector<EmbeddingVector>& vectors)
{
    if (vectors.empty())
        return std::nullopt;
    EmbeddingVector sum(vectors.front().size(), 0.0);
    for (const EmbeddingVector& vector : vectors) {
        if (vector.size() != sum.size())
            continue;
        for (std::size_t i = 0; i < sum.size(); ++i)
            sum[i] += vector[i];
    }
    for (double& value : sum)
        value /= double(vectors.size());
    return sum;
}

QList<double> hybridScores(const QString& query, const QStringList& documents, const SentenceEmbedder* embedder,
                           const std::optional<std::vector<std::optional<EmbeddingVector>>>& documentVectors)
{
    QList<double> scores = bm25Scores(query, documents);
    if (!embedder)
        return scores;
    const std::optional<EmbeddingVector> queryVector = embedder->vector(query);
    if (!queryVector)
        return scores;
    for (qsizetype d = 0; d < documents.size(); ++d) {
        const std::optional<EmbeddingVector> vector =
            documentVectors ? documentVectors->at(std::size_t(d)) : embedder->vector(documents[d]);
        double semantic = 0;
        if (vector) {
            const double cosine = cosineSimilarity(*queryVector, *vector);
            semantic = std::clamp((cosine - kUnrelatedCosine) / (kRelatedCosine - kUnrelatedCosine), 0.0, 1.0);
        }
        scores[d] = kLexicalWeight * scores[d] + kSemanticWeight * semantic;
    }
    return scores;
}

std::vector<qsizetype> pickTopIndices(const QList<double>& scores, const QList<qsizetype>& costs, qsizetype limit,
                                      qsizetype budget)
{
    std::vector<qsizetype> candidates;
    for (qsizetype i = 0; i < scores.size(); ++i) {
        if (scores[i] > 0)
            candidates.push_back(i);
    }
    std::stable_sort(candidates.begin(), candidates.end(), [&](qsizetype a, qsizetype b) { return scores[a] > scores[b]; });
    std::vector<qsizetype> chosen;
    for (const qsizetype index : candidates) {
        if (qsizetype(chosen.size()) >= limit || costs[index] > budget)
            continue;
        chosen.push_back(index);
        budget -= costs[index];
    }
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

} // namespace tessaro
