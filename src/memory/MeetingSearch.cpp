#include "memory/MeetingSearch.h"

#include "memory/MemoryTextRules.h"
#include "transcription/SearchTokens.h"

#include <algorithm>
#include <cmath>

namespace tessaro::MeetingMemory {

namespace {

struct DatedHit {
    MeetingSearchHit hit;
    QDateTime date;
};

QStringList distinctTerms(const QString& query)
{
    QStringList terms = contentTerms(query);
    terms.removeDuplicates();
    return terms;
}

// Higher score first, then the later meeting; stable, so input order decides the rest.
void sortHits(std::vector<DatedHit>::iterator begin, std::vector<DatedHit>::iterator end)
{
    std::stable_sort(begin, end, [](const DatedHit& a, const DatedHit& b) {
        if (a.hit.score != b.hit.score)
            return a.hit.score > b.hit.score;
        return a.date > b.date;
    });
}

std::optional<DatedHit> hitOf(const SearchIndex& index, const QStringList& terms)
{
    std::vector<double> bestWeights(std::size_t(terms.size()), 0.0);
    const SearchUnit* bestUnit = nullptr;
    qsizetype bestCount = 0;
    for (const SearchUnit& unit : index.units) {
        if (unit.field == MeetingSearchField::document)
            continue;
        qsizetype matched = 0;
        for (qsizetype t = 0; t < terms.size(); ++t) {
            const QString& term = terms.at(t);
            const bool found = std::ranges::any_of(unit.tokens, [&](const QString& token) { return tokenMatches(token, term); });
            if (!found)
                continue;
            ++matched;
            bestWeights[std::size_t(t)] = std::max(bestWeights[std::size_t(t)], weight(unit.field));
        }
        if (matched == 0)
            continue;
        if (!bestUnit || matched > bestCount
            || (matched == bestCount && precedence(unit.field) < precedence(bestUnit->field))) {
            bestUnit = &unit;
            bestCount = matched;
        }
    }
    if (!bestUnit || std::ranges::find(bestWeights, 0.0) != bestWeights.end())
        return std::nullopt;
    double sum = 0;
    for (double w : bestWeights)
        sum += w;
    MeetingSearchHit hit{index.id, bestUnit->field, snippet(bestUnit->text, terms, snippetLength), bestUnit->time,
                         sum / double(terms.size())};
    return DatedHit{std::move(hit), index.date};
}

} // namespace

std::vector<MeetingSearchHit> search(const QString& query, const std::vector<SearchIndex>& indexes,
                                     const SearchBoost& boost)
{
    const QStringList terms = distinctTerms(query);
    if (terms.isEmpty())
        return {};
    std::vector<DatedHit> hits;
    for (const SearchIndex& index : indexes) {
        if (auto hit = hitOf(index, terms))
            hits.push_back(std::move(*hit));
    }
    sortHits(hits.begin(), hits.end());

    if (boost) {
        const auto boosted = hits.begin() + std::min<std::ptrdiff_t>(boostedHitCount, std::ssize(hits));
        for (auto it = hits.begin(); it != boosted; ++it) {
            const auto index = std::ranges::find(indexes, it->hit.meetingID, &SearchIndex::id);
            if (index == indexes.end())
                continue;
            // A boost outside [0, 1] is held to it, so a hit never gains more than half a point.
            if (const auto value = boost(*index); value && std::isfinite(*value))
                it->hit.score += 0.5 * std::clamp(*value, 0.0, 1.0);
        }
        sortHits(hits.begin(), boosted);
    }

    std::vector<MeetingSearchHit> result;
    result.reserve(hits.size());
    for (DatedHit& hit : hits)
        result.push_back(std::move(hit.hit));
    return result;
}

} // namespace tessaro::MeetingMemory
