#include "ai/TranscriptGrounding.h"

#include "ai/MentionedTimes.h"
#include "ai/TranscriptText.h"
#include "ai/internal/GroundingPatterns.h"
#include "ai/internal/TextTrimming.h"
#include "store/ClockText.h"
#include "transcription/SearchTokens.h"
#include "transcription/TranscriptSegments.h"

#include <algorithm>
#include <cmath>

namespace tessaro::TranscriptGrounding {

using namespace Qt::StringLiterals;

namespace {

constexpr int kMaxTimelineEntries = 12;
constexpr int kMaxQuotes = 5;
constexpr int kMinQuoteWords = 3;
constexpr int kMaxKeyPoints = 8;
constexpr int kTopUpKeyPoints = 6;
constexpr int kMaxListItems = 10;
constexpr int kMaxTitleWords = 6;
constexpr int kDetailCharacters = 220;
constexpr int kMomentCharacters = 320;
constexpr double kRestatementShare = 0.8;
constexpr double kRepeatedSentenceShare = 0.6;
constexpr qsizetype kMaxMentionedTimes = 2;

/// Entries `i × count ÷ wanted` for i below `wanted`: an even spread over the list.
template <typename T>
std::vector<T> spreadEvenly(const std::vector<T>& items, size_t wanted)
{
    if (items.size() <= wanted)
        return items;
    std::vector<T> picked;
    picked.reserve(wanted);
    for (size_t i = 0; i < wanted; ++i)
        picked.push_back(items[i * items.size() / wanted]);
    return picked;
}

QStringList keyWords(const QString& key)
{
    return key.split(u' ', Qt::SkipEmptyParts);
}

bool isPresentationKind(std::optional<RecordingKind> kind)
{
    return kind && isPresentation(*kind);
}

QString oneLine(const QString& text)
{
    return trimmedWhitespace(TranscriptText::collapsingLines(text));
}

qint64 wholeSeconds(double seconds)
{
    return qint64(std::trunc(seconds));
}

QString timePrefix(double seconds)
{
    return u'[' + clockText(seconds) + u"] "_s;
}

/// A key point's words that carry its meaning, with Spanish and English plurals folded.
QSet<QString> significantWords(const QString& statement)
{
    QSet<QString> words;
    for (QString token : searchTokens(statement)) {
        if (token.size() <= 3 || isStopWord(token))
            continue;
        if (token.size() >= 5 && token.endsWith(u's') && !token.endsWith(u"ss"_s)) {
            const bool longEnding = token.endsWith(u"iones"_s) || token.endsWith(u"dades"_s) || token.endsWith(u"tades"_s);
            token.chop(longEnding ? 2 : 1);
        }
        words.insert(token);
    }
    return words;
}

struct TimedPoint {
    std::optional<qint64> second;
    QSet<QString> words;
};

TimedPoint timedPoint(const QString& point)
{
    const auto leading = TranscriptText::splitLeadingTime(point);
    if (!leading)
        return {std::nullopt, {}};
    return {wholeSeconds(leading->seconds), significantWords(leading->rest)};
}

bool isNearRepeat(const TimedPoint& a, const TimedPoint& b)
{
    if (!a.second || !b.second || *a.second / 60 != *b.second / 60 || a.words.isEmpty() || b.words.isEmpty())
        return false;
    qsizetype shared = 0;
    for (const QString& word : a.words) {
        if (b.words.contains(word))
            ++shared;
    }
    return 2 * shared >= std::min(a.words.size(), b.words.size());
}

QSet<QString> sourceTokens(const QStringList& sources)
{
    QSet<QString> tokens;
    for (const QString& source : sources) {
        for (const QString& token : searchTokens(source))
            tokens.insert(token);
    }
    return tokens;
}

/// The share of `words` found (tolerantly) among `tokens`.
double foundShare(const QSet<QString>& words, const QSet<QString>& tokens)
{
    return double(TranscriptText::fuzzyIntersection(words, tokens).size()) / double(words.size());
}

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
    const QStringList words = keyWords(key);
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
        const qint64 second = wholeSeconds(entry.offsetSeconds);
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
    return spreadEvenly(distinct, kMaxTimelineEntries);
}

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
        const QString collapsed = oneLine(quote.text);
        const QString text = trimmedQuoteMarks(GroundingPatterns::leadingTags().replacedAll(collapsed, QString()));
        const QString key = TranscriptText::matchKey(text);
        if (keyWords(key).size() < kMinQuoteWords || acceptedKeys.contains(key))
            continue;
        // The padded key starts with a space, so a hit's position is that of its first word.
        const qsizetype position = paddedKey.indexOf(u' ' + key + u' ');
        if (position < 0)
            continue;
        acceptedKeys.insert(key);
        const auto after = std::ranges::upper_bound(index, position, {}, &IndexEntry::keyStart);
        const TranscriptSegmentDTO& segment = segments[std::prev(after)->segment];

        std::optional<QString> speaker;
        if (quote.speaker && !oneLine(*quote.speaker).isEmpty())
            speaker = oneLine(*quote.speaker);
        else if (segment.speaker != Speaker::unknown || segment.speakerIndex >= 1)
            speaker = speakerLabel(segment);
        accepted.push_back({text, speaker, segment.start});
    }
    return accepted;
}

QStringList validKeyPoints(const QStringList& points, std::optional<double> duration)
{
    struct Kept {
        QString text;
        double sortTime;
        qsizetype position;
    };
    std::vector<Kept> kept;
    double sortTime = -1;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QString point = oneLine(points[i]);
        if (point.isEmpty())
            continue;
        if (const auto leading = TranscriptText::splitLeadingTime(point)) {
            const QString rest = trimmedWhitespace(leading->rest);
            if (rest.isEmpty() || TranscriptText::looksTruncated(rest))
                continue;
            if (duration && leading->seconds > *duration) {
                kept.push_back({rest, sortTime, i});
            } else {
                sortTime = leading->seconds;
                kept.push_back({timePrefix(leading->seconds) + rest, sortTime, i});
            }
            continue;
        }
        if (TranscriptText::looksTruncated(point))
            continue;
        kept.push_back({point, sortTime, i});
    }
    std::ranges::sort(kept, [](const Kept& a, const Kept& b) {
        return a.sortTime != b.sortTime ? a.sortTime < b.sortTime : a.position < b.position;
    });
    QStringList texts;
    for (const Kept& point : kept)
        texts << point.text;
    return texts;
}

QStringList groundedKeyPoints(const QStringList& points, const std::vector<ValidTimelineEntry>& timeline,
                              std::optional<double> duration)
{
    std::vector<QString> distinct;
    std::vector<TimedPoint> distinctTimes;
    for (const QString& point : validKeyPoints(points, duration)) {
        const TimedPoint timed = timedPoint(point);
        if (std::ranges::any_of(distinctTimes, [&](const TimedPoint& keptPoint) { return isNearRepeat(keptPoint, timed); }))
            continue;
        distinct.push_back(point);
        distinctTimes.push_back(timed);
    }
    distinct = spreadEvenly(distinct, kMaxKeyPoints);
    QStringList result(distinct.begin(), distinct.end());
    if (result.size() > 2 || timeline.empty())
        return result;

    // A thin list is topped up with chapters at other seconds than its own points.
    QSet<qint64> pointSeconds;
    for (const QString& point : result) {
        if (const auto leading = TranscriptText::splitLeadingTime(point))
            pointSeconds.insert(wholeSeconds(leading->seconds));
    }
    std::vector<ValidTimelineEntry> candidates;
    for (const ValidTimelineEntry& entry : timeline) {
        if (!pointSeconds.contains(wholeSeconds(entry.offsetSeconds)))
            candidates.push_back(entry);
    }
    const size_t wanted = std::min(size_t(kTopUpKeyPoints - result.size()), candidates.size());
    if (wanted < 1)
        return result;
    for (size_t i = 0; i < wanted; ++i) {
        const ValidTimelineEntry& entry = candidates[i * candidates.size() / wanted];
        QString point = timePrefix(entry.offsetSeconds) + entry.label;
        if (entry.detail)
            point += u": "_s + *entry.detail;
        result << point;
    }
    return validKeyPoints(result, duration);
}

QStringList dedupedItems(const QStringList& items)
{
    QStringList kept;
    QSet<QString> keys;
    for (const QString& item : items) {
        const QString text = oneLine(item);
        const QString key = TranscriptText::matchKey(text);
        if (key.isEmpty() || keys.contains(key))
            continue;
        keys.insert(key);
        kept << text;
        if (kept.size() >= kMaxListItems)
            break;
    }
    return kept;
}

bool isAudienceQuestion(const QString& text, std::optional<RecordingKind> kind)
{
    const QString key = TranscriptText::matchKey(text);
    const auto matches = [&](const IcuRegex& pattern) { return pattern.containsMatch(key); };
    if (std::ranges::any_of(GroundingPatterns::generalAudienceQuestions(), matches))
        return true;
    return isPresentationKind(kind) && std::ranges::any_of(GroundingPatterns::presentationAudienceQuestions(), matches);
}

QStringList openQuestions(const QStringList& questions, std::optional<RecordingKind> kind)
{
    QStringList asked;
    for (const QString& question : questions) {
        if (!isAudienceQuestion(question, kind))
            asked << question;
    }
    return dedupedItems(asked);
}

QStringList validRisks(const QStringList& risks)
{
    QStringList statements;
    for (const QString& risk : risks) {
        const QString text = oneLine(risk);
        if (!text.contains(u'?') && !text.startsWith(u'¿'))
            statements << risk;
    }
    return dedupedItems(statements);
}

QStringList completeKeyIdeas(const QStringList& keyIdeas)
{
    QStringList complete;
    for (const QString& idea : keyIdeas) {
        if (!TranscriptText::looksTruncated(idea))
            complete << idea;
    }
    return dedupedItems(complete);
}

QStringList actionableTakeaways(const QStringList& toApply, std::optional<RecordingKind> kind)
{
    QStringList actionable;
    for (const QString& item : toApply) {
        if (TranscriptText::looksTruncated(item))
            continue;
        const QString key = TranscriptText::matchKey(item);
        if (const auto poll = GroundingPatterns::pollTask().find(key)) {
            if (isPresentationKind(kind))
                continue;
            // "ask the audience who here…" is judged by the question it would ask: "who here…".
            const QString question = keyWords(poll->captured()).last() + key.mid(poll->end);
            if (isAudienceQuestion(question, kind))
                continue;
        } else if (isAudienceQuestion(item, kind)) {
            continue;
        }
        actionable << item;
    }
    return dedupedItems(actionable);
}

InsightsDTO groundedInsights(const InsightsDTO& insights, std::optional<RecordingKind> kind)
{
    return {openQuestions(insights.questions, kind), validRisks(insights.risks), dedupedItems(insights.peopleMentioned)};
}

TakeawaysDTO groundedTakeaways(const TakeawaysDTO& takeaways, std::optional<RecordingKind> kind)
{
    return {completeKeyIdeas(takeaways.keyIdeas), actionableTakeaways(takeaways.toApply, kind),
            dedupedItems(takeaways.resources)};
}

QStringList minutesNotesSources(const MinutesDTO& minutes, const SummaryDTO& summary, const TakeawaysDTO& takeaways,
                                const std::vector<ValidTimelineEntry>& timeline)
{
    QStringList sources;
    for (const TopicDTO& topic : minutes.topics) {
        sources << topic.title;
        sources << topic.points;
    }
    sources << summary.tldr;
    sources << summary.bullets;
    sources << takeaways.keyIdeas;
    sources << takeaways.toApply;
    for (const ValidTimelineEntry& entry : timeline) {
        sources << entry.label;
        sources << entry.detail.value_or(QString());
    }
    return sources;
}

bool isRestatement(const QString& notes, const QStringList& sources)
{
    const QSet<QString> words = TranscriptText::contentWords(notes);
    if (words.isEmpty())
        return true;
    if (AIPrompts::mentionedTimes(notes).size() > kMaxMentionedTimes)
        return true;
    QString statement = notes;
    if (const auto leading = TranscriptText::splitLeadingTime(notes))
        statement = leading->rest;
    statement = GroundingPatterns::notesPrefix().replacedAll(statement, QString());
    if (TranscriptText::looksTruncated(statement))
        return true;
    return foundShare(words, sourceTokens(sources)) >= kRestatementShare;
}

std::optional<QString> groundedNotes(const QString& notes, const QStringList& sources)
{
    if (isRestatement(notes, sources))
        return std::nullopt;
    const QSet<QString> tokens = sourceTokens(sources);
    QStringList lines;
    for (const QString& line : splitLines(notes)) {
        QStringList kept;
        for (const RegexMatch& match : GroundingPatterns::sentence().findAll(oneLine(line))) {
            const QString sentence = trimmedWhitespace(match.captured());
            const QSet<QString> words = TranscriptText::contentWords(sentence);
            if (!words.isEmpty() && foundShare(words, tokens) < kRepeatedSentenceShare)
                kept << sentence;
        }
        if (!kept.isEmpty())
            lines << kept.join(u' ');
    }
    if (lines.isEmpty())
        return std::nullopt;
    return lines.join(u'\n');
}

std::vector<MarkedMomentExplanationDTO> validMarkedMoments(const std::vector<MarkedMomentExplanationDTO>& moments)
{
    std::vector<MarkedMomentExplanationDTO> valid;
    for (const MarkedMomentExplanationDTO& moment : moments) {
        MarkedMomentExplanationDTO shortened{
            moment.offsets,
            TranscriptText::cleanedItemText(moment.title),
            TranscriptText::firstSentences(moment.said, 2, kMomentCharacters),
            TranscriptText::firstSentences(moment.why, 1, kMomentCharacters),
        };
        if (!shortened.offsets.empty() && !shortened.title.isEmpty() && !shortened.said.isEmpty()
            && !shortened.why.isEmpty())
            valid.push_back(std::move(shortened));
    }
    return valid;
}

std::optional<QString> cleanedTitle(const std::optional<QString>& title)
{
    if (!title)
        return std::nullopt;
    QString text = oneLine(*title);
    text.removeIf([](QChar c) { return QStringView(u"\"'“”«»‘’`*#").contains(c); });
    const QStringList words = splitAtWhitespace(text);
    const QString cleaned = trimmedTitleEnd(words.mid(0, kMaxTitleWords).join(u' '));
    if (cleaned.isEmpty())
        return std::nullopt;
    return cleaned;
}

} // namespace tessaro::TranscriptGrounding
