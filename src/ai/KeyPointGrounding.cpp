#include "ai/TranscriptGrounding.h"

#include "ai/TranscriptText.h"
#include "ai/internal/GroundingSupport.h"
#include "ai/internal/TextTrimming.h"
#include "store/ClockText.h"
#include "transcription/SearchTokens.h"

#include <algorithm>

namespace tessaro::TranscriptGrounding {

using namespace Qt::StringLiterals;

namespace {

constexpr int kMaxKeyPoints = 8;
constexpr int kTopUpKeyPoints = 6;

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
    return {GroundingSupport::wholeSeconds(leading->seconds), significantWords(leading->rest)};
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

} // namespace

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
        const QString point = GroundingSupport::oneLine(points[i]);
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
    distinct = GroundingSupport::spreadEvenly(distinct, kMaxKeyPoints);
    QStringList result(distinct.begin(), distinct.end());
    if (result.size() > 2 || timeline.empty())
        return result;

    // A thin list is topped up with chapters at other seconds than its own points.
    QSet<qint64> pointSeconds;
    for (const QString& point : result) {
        if (const auto leading = TranscriptText::splitLeadingTime(point))
            pointSeconds.insert(GroundingSupport::wholeSeconds(leading->seconds));
    }
    std::vector<ValidTimelineEntry> candidates;
    for (const ValidTimelineEntry& entry : timeline) {
        if (!pointSeconds.contains(GroundingSupport::wholeSeconds(entry.offsetSeconds)))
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

} // namespace tessaro::TranscriptGrounding
