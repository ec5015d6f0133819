#pragma once

#include <QStringList>

#include <optional>

namespace tessaro {

/// The period a question across meetings names ("last week", "los últimos 10 días", "el lunes
/// pasado"), found in the question's search tokens. English and Spanish.
struct QuestionDateRange {

/// A named period.
struct Period {
    enum class Kind {
        days,      ///< the last `count` days
        months,    ///< the last `count` months
        weekday,   ///< the weekday `count` (1 Sunday … 7 Saturday); `previous` after "pasado"/"last"
        today,
        yesterday,
        thisWeek,
        lastWeek,
        thisMonth,
        lastMonth,
        thisYear,
        lastYear,
    };

    Kind kind = Kind::today;
    int count = 0;
    bool previous = false;

    static Period days(int n) { return {Kind::days, n, false}; }
    static Period months(int n) { return {Kind::months, n, false}; }
    static Period weekday(int w, bool previous) { return {Kind::weekday, w, previous}; }
    static Period of(Kind kind) { return {kind, 0, false}; }

    bool operator==(const Period&) const = default;
};

/// Where a period stands in the tokens: the half-open token range and the period.
struct Match {
    qsizetype start = 0;
    qsizetype end = 0; ///< exclusive
    Period period;
    bool operator==(const Match&) const = default;
};

/// The period the tokens name: a counted expression ("last 3 days", "ultimos dos meses") first,
/// else the longest fixed phrase found (equal lengths in table order) at its leftmost place.
/// `tokens` are search tokens: folded to lower case without diacritics.
static std::optional<Match> parse(const QStringList& tokens);
};
} // namespace tessaro
