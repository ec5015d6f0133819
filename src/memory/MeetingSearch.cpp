#include "memory/MeetingSearch.h"

#include "memory/MemoryTextRules.h"
#include "platform/Graphemes.h"
#include "transcription/SearchTokens.h"

#include <algorithm>
#include <cmath>

namespace tessaro::MeetingMemory {

namespace {

struct DatedHit {
    MeetingSearchHit hit;
    QDateTime date;
};

/// A query term with the tokens it can match without their beginning with it: its prefixes of
/// 4 characters or more that are at most 2 characters shorter (the rule for words of close length).
struct QueryTerm {
    QString text;
    QStringList shorterForms;
};

std::vector<QueryTerm> queryTerms(const QString& query)
{
    QStringList texts = contentTerms(query);
    texts.removeDuplicates();
    std::vector<QueryTerm> terms;
    for (const QString& text : std::as_const(texts)) {
        QueryTerm term{text, {}};
        const qsizetype length = graphemeCount(text);
        for (qsizetype size = 4; size < text.size(); ++size) {
            const qsizetype prefixLength = graphemeCount(QStringView(text).first(size));
            if (prefixLength >= 4 && length - prefixLength <= 2)
                term.shorterForms.append(text.first(size));
        }
        terms.push_back(std::move(term));
    }
    return terms;
}

/// Which terms each unit of one index matches: one flag per unit and term, reused across indexes.
class MatchTable {
public:
    explicit MatchTable(std::size_t termCount)
        : m_termCount(termCount)
    {
    }

    void reset(std::size_t unitCount) { m_cells.assign(unitCount * m_termCount, 0); }
    void mark(std::size_t unit, std::size_t term) { m_cells[unit * m_termCount + term] = 1; }
    bool marked(std::size_t unit, std::size_t term) const { return m_cells[unit * m_termCount + term] != 0; }

private:
    std::size_t m_termCount;
    std::vector<char> m_cells;
};

bool beginsWith(const QString& text, const QString& prefix)
{
    return text.size() >= prefix.size() && QStringView(text).first(prefix.size()) == QStringView(prefix);
}

// Through the sorted tokens: those that begin with the term form one run, found by binary search;
// those the term begins with are its shorter forms, looked up exactly.
void markThroughLookup(const TokenLookup& lookup, const QueryTerm& term, std::size_t termPosition, MatchTable& table)
{
    const QStringList& tokens = lookup.tokens;
    const auto markToken = [&](qsizetype token) {
        for (quint32 p = lookup.postingStarts.at(token); p < lookup.postingStarts.at(token + 1); ++p)
            table.mark(lookup.postings.at(p), termPosition);
    };
    for (auto it = std::lower_bound(tokens.begin(), tokens.end(), term.text);
         it != tokens.end() && beginsWith(*it, term.text); ++it) {
        if (tokenMatches(*it, term.text))
            markToken(it - tokens.begin());
    }
    for (const QString& form : term.shorterForms) {
        const auto it = std::lower_bound(tokens.begin(), tokens.end(), form);
        if (it != tokens.end() && *it == form && tokenMatches(*it, term.text))
            markToken(it - tokens.begin());
    }
}

// Token by token, for an index without its lookup: a term stops being tested at its first match.
void markUnitByUnit(const std::vector<SearchUnit>& units, const std::vector<QueryTerm>& terms, MatchTable& table)
{
    for (std::size_t unit = 0; unit < units.size(); ++unit) {
        if (units[unit].field == MeetingSearchField::document)
            continue;
        for (std::size_t term = 0; term < terms.size(); ++term) {
            const QString& text = terms[term].text;
            if (std::ranges::any_of(units[unit].tokens, [&](const QString& token) { return tokenMatches(token, text); }))
                table.mark(unit, term);
        }
    }
}

std::optional<DatedHit> hitOf(const SearchIndex& index, const std::vector<QueryTerm>& terms, const QStringList& texts,
                              MatchTable& table)
{
    table.reset(index.units.size());
    if (index.lookup.covers(index.units)) {
        for (std::size_t term = 0; term < terms.size(); ++term)
            markThroughLookup(index.lookup, terms[term], term, table);
    } else {
        markUnitByUnit(index.units, terms, table);
    }

    std::vector<double> bestWeights(terms.size(), 0.0);
    const SearchUnit* bestUnit = nullptr;
    std::size_t bestCount = 0;
    for (std::size_t position = 0; position < index.units.size(); ++position) {
        const SearchUnit& unit = index.units[position];
        if (unit.field == MeetingSearchField::document)
            continue;
        std::size_t matched = 0;
        for (std::size_t term = 0; term < terms.size(); ++term) {
            if (!table.marked(position, term))
                continue;
            ++matched;
            bestWeights[term] = std::max(bestWeights[term], weight(unit.field));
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
    MeetingSearchHit hit{index.id, bestUnit->field, snippet(bestUnit->text, texts, snippetLength), bestUnit->time,
                         sum / double(terms.size())};
    return DatedHit{std::move(hit), index.date};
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

} // namespace

std::vector<MeetingSearchHit> search(const QString& query, const std::vector<SearchIndex>& indexes,
                                     const SearchBoost& boost)
{
    const std::vector<QueryTerm> terms = queryTerms(query);
    if (terms.empty())
        return {};
    QStringList texts;
    for (const QueryTerm& term : terms)
        texts.append(term.text);
    MatchTable table(terms.size());
    std::vector<DatedHit> hits;
    for (const SearchIndex& index : indexes) {
        if (auto hit = hitOf(index, terms, texts, table))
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
