#include "ai/TranscriptText.h"

#include "ai/AnswerLanguage.h"
#include "ai/WeightedLength.h"
#include "platform/Graphemes.h"
#include "ai/internal/GroundingPatterns.h"
#include "ai/internal/TextTrimming.h"
#include "store/ClockText.h"
#include "transcription/LanguageCatalog.h"
#include "transcription/SearchTokens.h"
#include "transcription/TextFolding.h"
#include "transcription/TranscriptSegments.h"

#include <algorithm>
#include <cmath>

namespace tessaro::TranscriptText {

using namespace Qt::StringLiterals;

namespace {

/// A recognised language must be at least this sure before a text counts as written in it.
constexpr double kLanguageConfidence = 0.8;

QString promptLinePrefix(const TranscriptSegmentDTO& segment)
{
    return u'[' + clockText(segment.start) + u"] ["_s + speakerLabel(segment) + u"] "_s;
}

bool hasLetter(const QString& token)
{
    ScalarIterator it(token);
    while (it.hasNext()) {
        if (QChar::isLetter(it.next()))
            return true;
    }
    return false;
}

/// The number of Unicode scalars: the length words are compared by.
qsizetype scalarCount(const QString& text)
{
    qsizetype count = 0;
    for (const QChar c : text) {
        if (!c.isLowSurrogate())
            ++count;
    }
    return count;
}

bool isAsciiDigits(QStringView part)
{
    return std::ranges::all_of(part, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

QStringList alphanumericsOrSpaces(const QString& text)
{
    QStringList pieces;
    pieces.reserve(text.size());
    ScalarIterator it(text);
    while (it.hasNext()) {
        const char32_t c = it.next();
        pieces << (isAlphanumeric(c) ? QString::fromUcs4(&c, 1) : u" "_s);
    }
    return pieces;
}

QString matchKey(const QString& text)
{
    // The search tokens are the text's runs of letters, marks and numbers, each folded.
    return searchTokens(text).join(u' ');
}

QString collapsingLines(const QString& text)
{
    return splitLines(text).join(u' ');
}

QString promptTranscript(const std::vector<TranscriptSegmentDTO>& segments, std::optional<qsizetype> maxCharacters)
{
    QStringList prefixes;
    QStringList lines;
    prefixes.reserve(qsizetype(segments.size()));
    lines.reserve(qsizetype(segments.size()));
    for (const TranscriptSegmentDTO& segment : segments) {
        prefixes << promptLinePrefix(segment);
        lines << prefixes.last() + segment.text;
    }
    QString joined = lines.join(u'\n');
    if (!maxCharacters || characterCount(joined) <= *maxCharacters)
        return joined;
    // Every segment keeps its time and speaker and gets an equal share of what they leave.
    qsizetype prefixCost = 0;
    for (const QString& prefix : prefixes)
        prefixCost += characterCount(prefix) + 1;
    qsizetype share = (*maxCharacters - prefixCost) / qsizetype(segments.size());
    share = std::max<qsizetype>(share, 0);
    for (size_t i = 0; i < segments.size(); ++i)
        lines[qsizetype(i)] = prefixes[qsizetype(i)] + leftGraphemes(segments[i].text, share);
    return lines.join(u'\n');
}

QString speakerWord(Speaker speaker)
{
    return speakerLabel(speaker);
}

QString firstSentences(const QString& text, int maxSentences, int maxCharacters)
{
    const QString collapsed = trimmedWhitespace(collapsingLines(text));
    QStringList sentences;
    for (const RegexMatch& match : GroundingPatterns::sentence().findAll(collapsed)) {
        if (sentences.size() >= maxSentences)
            break;
        sentences << match.captured();
    }
    QString result = sentences.join(u' ');
    if (result.isEmpty())
        result = collapsed;
    result = trimmedWhitespace(result);
    if (characterCount(result) <= maxCharacters)
        return result;
    QString cut = leftGraphemes(result, std::max(maxCharacters - 1, 0));
    if (const qsizetype lastSpace = cut.lastIndexOf(u' '); lastSpace >= 0)
        cut.truncate(lastSpace);
    return trimmedSentenceEnd(cut) + u'…';
}

QString cleanedItemText(const QString& text)
{
    const QString collapsed = trimmedWhitespace(collapsingLines(text));
    return trimmedItemMarks(GroundingPatterns::leadingTags().replacedAll(collapsed, QString()));
}

bool looksTruncated(const QString& text)
{
    const QString trimmed = trimmedWhitespace(text);
    if (trimmed.endsWith(u'…') || trimmed.endsWith(u"..."_s))
        return true;
    const QStringList words = trimmed.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return true;
    const QString& first = words.first();
    ScalarIterator it(first);
    if (!QChar::isLower(it.next()))
        return false;
    // A brand written with an inner capital ("iPhone") starts a sentence all the same.
    ScalarIterator rest(first);
    while (rest.hasNext()) {
        if (QChar::isUpper(rest.next()))
            return false;
    }
    return true;
}

bool isInLanguage(const QString& text, const std::optional<QString>& languageIdentifier)
{
    if (!languageIdentifier)
        return true;
    const auto expected = identifierLanguageCode(*languageIdentifier);
    if (!expected)
        return true;
    const auto detected = detectLanguage(text);
    if (!detected || detected->confidence < kLanguageConfidence)
        return true;
    return LanguageCatalog::code(detected->code) == *expected;
}

QSet<QString> contentWords(const QString& text)
{
    QSet<QString> words;
    for (const QString& token : searchTokens(text)) {
        if (!isStopWord(token) && hasLetter(token))
            words.insert(token);
    }
    return words;
}

bool fuzzyContains(const QString& word, const QSet<QString>& words)
{
    if (words.contains(word))
        return true;
    const qsizetype length = scalarCount(word);
    if (length <= 3)
        return false;
    for (const QString& other : words) {
        const qsizetype otherLength = scalarCount(other);
        if (otherLength <= 3 || std::abs(otherLength - length) > 2)
            continue;
        if (length < otherLength ? other.startsWith(word) : word.startsWith(other))
            return true;
    }
    return false;
}

QSet<QString> fuzzyIntersection(const QSet<QString>& a, const QSet<QString>& b)
{
    QSet<QString> shared;
    for (const QString& word : a) {
        if (fuzzyContains(word, b))
            shared.insert(word);
    }
    return shared;
}

std::optional<double> parseClockTime(const QString& text)
{
    const QStringList parts = trimmedClockMarks(text).split(u':');
    if (parts.size() != 2 && parts.size() != 3)
        return std::nullopt;
    for (const QString& part : parts) {
        if (part.isEmpty() || part.size() > 3 || !isAsciiDigits(part))
            return std::nullopt;
    }
    // The parts after the first are two digits up to 59; the first is not bounded.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts[i].size() != 2 || parts[i].toInt() > 59)
            return std::nullopt;
    }
    double seconds = 0;
    for (const QString& part : parts)
        seconds = seconds * 60 + part.toInt();
    return seconds;
}

std::optional<LeadingTime> splitLeadingTime(const QString& line)
{
    const auto match = GroundingPatterns::leadingTime().matchAtStart(line);
    if (!match)
        return std::nullopt;
    const auto seconds = parseClockTime(match->captured(1));
    if (!seconds)
        return std::nullopt;
    return LeadingTime{*seconds, line.mid(match->end)};
}

ChapterCountRange chapterCountRange(std::optional<double> duration)
{
    if (!duration || *duration >= 600)
        return {6, 12};
    const int maximum = std::clamp(int(std::trunc(*duration / 90)), 2, 6);
    return {2, maximum};
}

std::vector<TimeSpan> uncoveredSpans(const std::vector<double>& chapterStarts, double duration)
{
    if (duration < 600 || chapterStarts.empty())
        return {};
    std::vector<double> starts = chapterStarts;
    std::ranges::sort(starts);
    std::vector<TimeSpan> spans;
    for (size_t i = 0; i < starts.size(); ++i) {
        const TimeSpan span{starts[i], i + 1 < starts.size() ? starts[i + 1] : duration};
        if (span.end - span.start > duration / 4)
            spans.push_back(span);
    }
    std::ranges::stable_sort(spans, std::ranges::greater(), [](const TimeSpan& span) { return span.end - span.start; });
    return spans;
}

std::vector<TimeSpan> splitSpan(double start, double end, double duration)
{
    const double length = end - start;
    if (!(length > 0) || !(duration > 0))
        return {};
    // 15 % as 3/20, so that spans of whole multiples of it divide exactly.
    int count = int(std::ceil(length * 20 / (duration * 3)));
    if (count < 3)
        count = 2;
    std::vector<TimeSpan> pieces;
    pieces.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const double pieceStart = start + i * length / count;
        const double pieceEnd = i + 1 < count ? start + (i + 1) * length / count : end;
        pieces.push_back({pieceStart, pieceEnd});
    }
    return pieces;
}

} // namespace tessaro::TranscriptText
