#include "memory/QuestionCandidates.h"

#include "memory/MemoryTextRules.h"
#include "platform/Graphemes.h"
#include "transcription/SearchTokens.h"

#include <algorithm>
#include <cmath>

namespace tessaro::MeetingMemory {

namespace {

/// The largest field weight (a title): a meeting with every term in its title scores 1.
constexpr double kLargestFieldWeight = 3.0;
/// Below this no meeting is worth handing to the model…
constexpr double kMinimumScore = 0.15;
/// …nor one that falls this far behind the best.
constexpr double kShareOfBestScore = 0.4;
/// A question about pending work lifts meetings with open tasks by this much.
constexpr double kOpenTaskLift = 0.5;
/// How many recent meetings stand in when nothing is relevant.
constexpr qsizetype kFallbackCount = 3;

/// The question's own token rule, stricter than the search's: equal, or both of four or more
/// characters, at most two apart, the longer beginning with the shorter. No plain prefixes, so
/// "plan" never answers for "planning".
bool questionTokenMatches(const QString& token, const QString& term)
{
    if (token == term)
        return true;
    // Cheap tests first: a string of fewer than four UTF-16 units has fewer than four characters.
    if (token.size() < 4 || term.size() < 4)
        return false;
    if (!token.startsWith(term) && !term.startsWith(token))
        return false;
    const qsizetype tokenLength = graphemeCount(token);
    const qsizetype termLength = graphemeCount(term);
    return tokenLength >= 4 && termLength >= 4 && std::abs(tokenLength - termLength) <= 2;
}

bool hasMoreThanTitle(const SearchIndex& index)
{
    return std::ranges::any_of(index.units,
                               [](const SearchUnit& unit) { return unit.field != MeetingSearchField::title; });
}

/// The question's distinct terms without stop words: a question of stop words has none.
QStringList questionTerms(const QString& question)
{
    QStringList terms;
    for (const QString& term : contentTerms(question)) {
        if (!isStopWord(term) && !terms.contains(term))
            terms.append(term);
    }
    return terms;
}

/// The largest field weight of the meeting's units that hold the term; 0 when none does.
double termWeight(const SearchIndex& index, const QString& term)
{
    double weight = 0;
    for (const SearchUnit& unit : index.units) {
        const double unitWeight = tessaro::weight(unit.field);
        if (unitWeight <= weight)
            continue;
        if (std::ranges::any_of(unit.tokens, [&](const QString& token) { return questionTokenMatches(token, term); }))
            weight = unitWeight;
    }
    return weight;
}

struct ScoredMeeting {
    const SearchIndex* index;
    QString idText;
    double score;
};

/// Later meetings first, then ascending id text.
bool isMoreRecent(const ScoredMeeting& a, const ScoredMeeting& b)
{
    if (a.index->date != b.index->date)
        return a.index->date > b.index->date;
    return a.idText < b.idText;
}

std::vector<QuestionCandidate> firstCandidates(const std::vector<ScoredMeeting>& meetings, qsizetype count)
{
    std::vector<QuestionCandidate> candidates;
    for (const ScoredMeeting& meeting : meetings) {
        if (qsizetype(candidates.size()) >= count)
            break;
        candidates.push_back({meeting.index->id, meeting.score});
    }
    return candidates;
}

} // namespace

std::vector<QuestionCandidate> questionCandidates(const QString& question, const std::vector<SearchIndex>& indexes,
                                                  const std::optional<DateRange>& range, qsizetype limit,
                                                  const SemanticScorer& semanticScore)
{
    std::vector<const SearchIndex*> considered;
    for (const SearchIndex& index : indexes) {
        if ((!range || range->contains(index.date)) && hasMoreThanTitle(index))
            considered.push_back(&index);
    }
    const QStringList terms = questionTerms(question);
    const bool aboutOpenTasks = asksAboutOpenTasks(question);

    // weights[m][t]: how strongly meeting m holds term t.
    std::vector<std::vector<double>> weights(considered.size(), std::vector<double>(std::size_t(terms.size()), 0.0));
    for (std::size_t m = 0; m < considered.size(); ++m) {
        for (qsizetype t = 0; t < terms.size(); ++t)
            weights[m][std::size_t(t)] = termWeight(*considered[m], terms[t]);
    }
    const double meetingCount = double(considered.size());
    std::vector<double> idf(std::size_t(terms.size()), 0.0);
    for (std::size_t t = 0; t < idf.size(); ++t) {
        const auto holders = double(std::ranges::count_if(weights, [&](const auto& row) { return row[t] > 0; }));
        if (holders >= 1)
            idf[t] = std::log((meetingCount - holders + 0.5) / (holders + 0.5) + 1);
    }
    double idfSum = 0;
    for (double value : idf)
        idfSum += value;

    std::vector<ScoredMeeting> scored;
    double bestScore = 0;
    for (std::size_t m = 0; m < considered.size(); ++m) {
        double lexical = 0;
        if (idfSum > 0) {
            for (std::size_t t = 0; t < idf.size(); ++t)
                lexical += weights[m][t] * idf[t] / kLargestFieldWeight;
            lexical /= idfSum;
        }
        const SearchIndex& index = *considered[m];
        const std::optional<double> semantic = semanticScore ? semanticScore(index) : std::nullopt;
        double score = semantic ? 0.5 * lexical + 0.5 * *semantic : lexical;
        if (aboutOpenTasks && index.openTaskCount > 0)
            score = std::min(1.0, score + kOpenTaskLift);
        bestScore = std::max(bestScore, score);
        scored.push_back({&index, index.id.toString(QUuid::WithoutBraces).toUpper(), score});
    }

    const double threshold = scored.empty() ? kMinimumScore : std::max(kMinimumScore, kShareOfBestScore * bestScore);
    std::vector<ScoredMeeting> selected;
    std::ranges::copy_if(scored, std::back_inserter(selected),
                         [&](const ScoredMeeting& meeting) { return meeting.score >= threshold; });
    if (!selected.empty()) {
        std::ranges::sort(selected, [](const ScoredMeeting& a, const ScoredMeeting& b) {
            if (a.score != b.score)
                return a.score > b.score;
            return isMoreRecent(a, b);
        });
        return firstCandidates(selected, limit);
    }
    std::ranges::sort(scored, isMoreRecent);
    return firstCandidates(scored, std::min(limit, kFallbackCount));
}

std::vector<EmbeddingVector> contentVectors(const SearchIndex& index, const SentenceEmbedder* embedder)
{
    std::vector<EmbeddingVector> vectors;
    if (!embedder)
        return vectors;
    for (const SearchUnit& unit : index.units) {
        if (unit.field == MeetingSearchField::title)
            continue;
        if (auto vector = embedder->vector(unit.text))
            vectors.push_back(std::move(*vector));
    }
    return vectors;
}

std::optional<double> questionRelevance(const EmbeddingVector& questionVector, const Profile* profile,
                                        const std::vector<EmbeddingVector>& contentVectors)
{
    std::optional<double> best;
    auto consider = [&](const EmbeddingVector& vector) {
        best = std::max(best.value_or(0.0), sentenceRelevance(questionVector, vector));
    };
    if (profile) {
        if (profile->vector)
            consider(*profile->vector);
        for (const TopicProfile& topic : profile->topics) {
            if (topic.vector)
                consider(*topic.vector);
        }
    }
    for (const EmbeddingVector& vector : contentVectors)
        consider(vector);
    return best;
}

} // namespace tessaro::MeetingMemory
