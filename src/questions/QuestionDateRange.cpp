#include "questions/QuestionDateRange.h"

#include <QHash>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace tessaro {

namespace {

using Period = QuestionDateRange::Period;
using Match = QuestionDateRange::Match;

struct Phrase {
    QStringList words;
    Period period;
};

const QHash<QString, int>& numberWords()
{
    static const QHash<QString, int> words = {
        {u"un"_s, 1},     {u"uno"_s, 1},   {u"una"_s, 1},    {u"one"_s, 1},   {u"dos"_s, 2},   {u"two"_s, 2},
        {u"tres"_s, 3},   {u"three"_s, 3}, {u"cuatro"_s, 4}, {u"four"_s, 4},  {u"cinco"_s, 5}, {u"five"_s, 5},
        {u"seis"_s, 6},   {u"six"_s, 6},   {u"siete"_s, 7},  {u"seven"_s, 7}, {u"ocho"_s, 8},  {u"eight"_s, 8},
        {u"nueve"_s, 9},  {u"nine"_s, 9},  {u"diez"_s, 10},  {u"ten"_s, 10},
    };
    return words;
}

std::vector<Phrase> phraseTable()
{
    using K = Period::Kind;
    std::vector<Phrase> table = {
        {{u"hoy"_s}, Period::of(K::today)},
        {{u"today"_s}, Period::of(K::today)},
        {{u"ayer"_s}, Period::of(K::yesterday)},
        {{u"yesterday"_s}, Period::of(K::yesterday)},
        {{u"esta"_s, u"semana"_s}, Period::of(K::thisWeek)},
        {{u"this"_s, u"week"_s}, Period::of(K::thisWeek)},
        {{u"la"_s, u"semana"_s, u"pasada"_s}, Period::of(K::lastWeek)},
        {{u"semana"_s, u"pasada"_s}, Period::of(K::lastWeek)},
        {{u"last"_s, u"week"_s}, Period::of(K::lastWeek)},
        {{u"previous"_s, u"week"_s}, Period::of(K::lastWeek)},
        {{u"la"_s, u"ultima"_s, u"semana"_s}, Period::days(7)},
        {{u"ultima"_s, u"semana"_s}, Period::days(7)},
        {{u"past"_s, u"week"_s}, Period::days(7)},
        {{u"este"_s, u"mes"_s}, Period::of(K::thisMonth)},
        {{u"this"_s, u"month"_s}, Period::of(K::thisMonth)},
        {{u"el"_s, u"mes"_s, u"pasado"_s}, Period::of(K::lastMonth)},
        {{u"mes"_s, u"pasado"_s}, Period::of(K::lastMonth)},
        {{u"last"_s, u"month"_s}, Period::of(K::lastMonth)},
        {{u"previous"_s, u"month"_s}, Period::of(K::lastMonth)},
        {{u"el"_s, u"ultimo"_s, u"mes"_s}, Period::months(1)},
        {{u"ultimo"_s, u"mes"_s}, Period::months(1)},
        {{u"past"_s, u"month"_s}, Period::months(1)},
        {{u"este"_s, u"ano"_s}, Period::of(K::thisYear)},
        {{u"this"_s, u"year"_s}, Period::of(K::thisYear)},
        {{u"el"_s, u"ano"_s, u"pasado"_s}, Period::of(K::lastYear)},
        {{u"ano"_s, u"pasado"_s}, Period::of(K::lastYear)},
        {{u"last"_s, u"year"_s}, Period::of(K::lastYear)},
        {{u"previous"_s, u"year"_s}, Period::of(K::lastYear)},
        {{u"el"_s, u"ultimo"_s, u"ano"_s}, Period::months(12)},
        {{u"ultimo"_s, u"ano"_s}, Period::months(12)},
        {{u"past"_s, u"year"_s}, Period::months(12)},
    };
    const QStringList spanishDays = {u"domingo"_s, u"lunes"_s,   u"martes"_s, u"miercoles"_s,
                                     u"jueves"_s,  u"viernes"_s, u"sabado"_s};
    const QStringList englishDays = {u"sunday"_s,   u"monday"_s, u"tuesday"_s, u"wednesday"_s,
                                     u"thursday"_s, u"friday"_s, u"saturday"_s};
    for (int w = 1; w <= 7; ++w) {
        const QString spanish = spanishDays[w - 1];
        const QString english = englishDays[w - 1];
        table.push_back({{spanish}, Period::weekday(w, false)});
        table.push_back({{spanish, u"pasado"_s}, Period::weekday(w, true)});
        table.push_back({{english}, Period::weekday(w, false)});
        table.push_back({{u"last"_s, english}, Period::weekday(w, true)});
    }
    return table;
}

// The phrase table, longest phrases first; equal lengths keep the table order.
const std::vector<Phrase>& phrasesByLength()
{
    static const std::vector<Phrase> phrases = [] {
        std::vector<Phrase> table = phraseTable();
        std::ranges::stable_sort(table, std::ranges::greater(), [](const Phrase& p) { return p.words.size(); });
        return table;
    }();
    return phrases;
}

std::optional<int> countOf(const QString& token)
{
    bool ok = false;
    const int value = token.toInt(&ok);
    if (ok)
        return value;
    const auto word = numberWords().constFind(token);
    if (word != numberWords().constEnd())
        return *word;
    return std::nullopt;
}

std::optional<Period> countedPeriod(const QString& unit, int n)
{
    if (unit == u"dia" || unit == u"dias" || unit == u"day" || unit == u"days")
        return Period::days(n);
    if (unit == u"semana" || unit == u"semanas" || unit == u"week" || unit == u"weeks")
        return Period::days(7 * n);
    if (unit == u"mes" || unit == u"meses" || unit == u"month" || unit == u"months")
        return Period::months(n);
    return std::nullopt;
}

} // namespace

std::optional<Match> QuestionDateRange::parse(const QStringList& tokens)
{
    for (qsizetype i = 0; i + 2 < tokens.size(); ++i) {
        const QString& lead = tokens[i];
        if (lead != u"ultimos" && lead != u"ultimas" && lead != u"last" && lead != u"past")
            continue;
        const std::optional<int> n = countOf(tokens[i + 1]);
        if (!n || *n < 1 || *n > 3650)
            continue;
        if (const std::optional<Period> period = countedPeriod(tokens[i + 2], *n))
            return Match{i, i + 3, *period};
    }

    for (const Phrase& phrase : phrasesByLength()) {
        const qsizetype length = phrase.words.size();
        for (qsizetype j = 0; j + length <= tokens.size(); ++j) {
            if (std::equal(phrase.words.cbegin(), phrase.words.cend(), tokens.cbegin() + j))
                return Match{j, j + length, phrase.period};
        }
    }
    return std::nullopt;
}

} // namespace tessaro
