#include "questions/QuestionDateRange.h"

#include "transcription/SearchTokens.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using Match = QuestionDateRange::Match;
using Period = QuestionDateRange::Period;
using K = Period::Kind;

struct PeriodRow {
    const char* name;
    QString question;
    std::optional<Match> expected;
};

std::ostream& operator<<(std::ostream& out, const PeriodRow& row) { return out << row.name; }

class QuestionDateRangeParseTest : public ::testing::TestWithParam<PeriodRow> {};

TEST_P(QuestionDateRangeParseTest, FindsThePeriod)
{
    EXPECT_EQ(QuestionDateRange::parse(searchTokens(GetParam().question)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Counted, QuestionDateRangeParseTest,
    ::testing::Values(
        PeriodRow{"lastThreeDays", u"What happened in the last 3 days?"_s, Match{4, 7, Period::days(3)}},
        PeriodRow{"ultimosDosMeses", u"los últimos dos meses"_s, Match{1, 4, Period::months(2)}},
        PeriodRow{"pastTwoWeeks", u"past 2 weeks"_s, Match{0, 3, Period::days(14)}},
        PeriodRow{"ultimasDosSemanas", u"Tareas de las últimas 2 semanas"_s, Match{3, 6, Period::days(14)}},
        PeriodRow{"numberWord", u"last three days"_s, Match{0, 3, Period::days(3)}},
        PeriodRow{"upperBound", u"last 3650 days"_s, Match{0, 3, Period::days(3650)}},
        PeriodRow{"overUpperBound", u"last 3651 days"_s, std::nullopt},
        PeriodRow{"zero", u"last 0 days"_s, std::nullopt},
        PeriodRow{"tooManyThenPhrase", u"last 4000 days of last week"_s, Match{4, 6, Period::of(K::lastWeek)}},
        PeriodRow{"unknownUnitThenPhrase", u"last 3 apples from last year"_s, Match{4, 6, Period::of(K::lastYear)}},
        PeriodRow{"unitMissingAtEnd", u"tasks of the last 3"_s, std::nullopt},
        PeriodRow{"hugeNumber", u"last 99999999999999999999 days"_s, std::nullopt}));

INSTANTIATE_TEST_SUITE_P(
    Phrases, QuestionDateRangeParseTest,
    ::testing::Values(
        PeriodRow{"hoy", u"¿Qué se decidió hoy?"_s, Match{3, 4, Period::of(K::today)}},
        PeriodRow{"yesterday", u"yesterday"_s, Match{0, 1, Period::of(K::yesterday)}},
        PeriodRow{"ayer", u"Ayer"_s, Match{0, 1, Period::of(K::yesterday)}},
        PeriodRow{"estaSemana", u"esta semana"_s, Match{0, 2, Period::of(K::thisWeek)}},
        PeriodRow{"lastWeek", u"last week"_s, Match{0, 2, Period::of(K::lastWeek)}},
        PeriodRow{"laSemanaPasada", u"la semana pasada"_s, Match{0, 3, Period::of(K::lastWeek)}},
        PeriodRow{"thePastWeek", u"the past week"_s, Match{1, 3, Period::days(7)}},
        PeriodRow{"ultimaSemana", u"última semana"_s, Match{0, 2, Period::days(7)}},
        PeriodRow{"laUltimaSemana", u"la última semana"_s, Match{0, 3, Period::days(7)}},
        PeriodRow{"esteMes", u"este mes"_s, Match{0, 2, Period::of(K::thisMonth)}},
        PeriodRow{"elMesPasado", u"el mes pasado"_s, Match{0, 3, Period::of(K::lastMonth)}},
        PeriodRow{"mesPasado", u"mes pasado"_s, Match{0, 2, Period::of(K::lastMonth)}},
        PeriodRow{"previousMonth", u"previous month"_s, Match{0, 2, Period::of(K::lastMonth)}},
        PeriodRow{"elUltimoMes", u"el último mes"_s, Match{0, 3, Period::months(1)}},
        PeriodRow{"thisYear", u"this year"_s, Match{0, 2, Period::of(K::thisYear)}},
        PeriodRow{"esteAno", u"este año"_s, Match{0, 2, Period::of(K::thisYear)}},
        PeriodRow{"elAnoPasado", u"el año pasado"_s, Match{0, 3, Period::of(K::lastYear)}},
        PeriodRow{"pastYear", u"past year"_s, Match{0, 2, Period::months(12)}},
        PeriodRow{"friday", u"friday"_s, Match{0, 1, Period::weekday(6, false)}},
        PeriodRow{"viernesPasado", u"viernes pasado"_s, Match{0, 2, Period::weekday(6, true)}},
        PeriodRow{"elLunesPasado", u"el lunes pasado"_s, Match{1, 3, Period::weekday(2, true)}},
        PeriodRow{"lastMonday", u"last monday"_s, Match{0, 2, Period::weekday(2, true)}},
        PeriodRow{"miercoles", u"el miércoles"_s, Match{1, 2, Period::weekday(4, false)}},
        PeriodRow{"sabadoPasado", u"sábado pasado"_s, Match{0, 2, Period::weekday(7, true)}},
        PeriodRow{"sunday", u"on Sunday"_s, Match{1, 2, Period::weekday(1, false)}},
        PeriodRow{"longerBeatsEarlier", u"today and last week"_s, Match{2, 4, Period::of(K::lastWeek)}},
        PeriodRow{"longerBeatsLater", u"last week and today"_s, Match{0, 2, Period::of(K::lastWeek)}},
        PeriodRow{"fixedBeforeWeekday", u"last monday or last week"_s, Match{3, 5, Period::of(K::lastWeek)}},
        PeriodRow{"leftmostOccurrence", u"today or today"_s, Match{0, 1, Period::of(K::today)}},
        PeriodRow{"noPeriod", u"What was decided about the budget?"_s, std::nullopt},
        PeriodRow{"empty", QString(), std::nullopt}));

} // namespace
} // namespace tessaro
