#include "processing/internal/DueDateDetector.h"

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

// Wednesday, 12 March 2025.
const QDate today(2025, 3, 12);

struct DateCase {
    const char* name;
    QString text;
    std::optional<QDate> expected;
};

void PrintTo(const DateCase& c, std::ostream* out)
{
    *out << c.name;
}

class DueDateDetectorTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(DueDateDetectorTest, FindsTheFirstDate)
{
    const DateCase& c = GetParam();
    EXPECT_EQ(DueDateDetector::firstDate(c.text, today), c.expected) << c.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DueDateDetectorTest,
    ::testing::Values(
        DateCase{"IsoDate", u"2025-04-03"_s, QDate(2025, 4, 3)},
        DateCase{"IsoDateInASentence", u"Deliver by 2025-04-03 at the latest"_s, QDate(2025, 4, 3)},
        DateCase{"ImpossibleIsoDate", u"2025-02-30"_s, std::nullopt},
        DateCase{"SlashedDayFirst", u"3/4/2025"_s, QDate(2025, 4, 3)},
        DateCase{"SlashedMonthFirstWhenOnlyThatReads", u"4/23/2025"_s, QDate(2025, 4, 23)},
        DateCase{"SlashedWithoutYearLaterThisYear", u"20/3"_s, QDate(2025, 3, 20)},
        DateCase{"SlashedWithoutYearAlreadyPassedIsNextYear", u"1/2"_s, QDate(2026, 2, 1)},
        DateCase{"DottedNeedsAYear", u"14.05.2025"_s, QDate(2025, 5, 14)},
        DateCase{"DecimalIsNoDate", u"about 3.5 hours"_s, std::nullopt},
        DateCase{"EnglishMonthDay", u"March 14th"_s, QDate(2025, 3, 14)},
        DateCase{"EnglishMonthDayYear", u"April 2, 2026"_s, QDate(2026, 4, 2)},
        DateCase{"EnglishDayOfMonth", u"the 5th of May"_s, QDate(2025, 5, 5)},
        DateCase{"SpanishDayMonth", u"el 14 de marzo"_s, QDate(2025, 3, 14)},
        DateCase{"SpanishDayMonthYear", u"3 de abril de 2026"_s, QDate(2026, 4, 3)},
        DateCase{"PortugueseAccentedMonth", u"até 20 de Março"_s, QDate(2025, 3, 20)},
        DateCase{"AbbreviatedMonth", u"due 7 Sept."_s, QDate(2025, 9, 7)},
        DateCase{"Today", u"today"_s, today},
        DateCase{"Tomorrow", u"Tomorrow morning"_s, QDate(2025, 3, 13)},
        DateCase{"SpanishTomorrowWithAccent", u"mañana"_s, QDate(2025, 3, 13)},
        DateCase{"PortugueseDayAfterTomorrow", u"depois de amanhã"_s, QDate(2025, 3, 14)},
        DateCase{"EnglishDayAfterTomorrow", u"the day after tomorrow"_s, QDate(2025, 3, 14)},
        DateCase{"WeekdayLaterThisWeek", u"by Friday"_s, QDate(2025, 3, 14)},
        DateCase{"WeekdayEarlierIsNextWeek", u"next Monday"_s, QDate(2025, 3, 17)},
        DateCase{"WeekdaySameDayIsToday", u"miércoles"_s, today},
        DateCase{"PortugueseWeekday", u"sexta-feira"_s, QDate(2025, 3, 14)},
        DateCase{"FirstOfTwoDatesWins", u"Friday or else 2025-06-01"_s, QDate(2025, 3, 14)},
        DateCase{"NoDate", u"as soon as possible"_s, std::nullopt},
        DateCase{"NumberWithoutMonth", u"within 3 weeks"_s, std::nullopt},
        DateCase{"SetIsNoMonth", u"set 5 reminders"_s, std::nullopt},
        DateCase{"Empty", QString(), std::nullopt}));

TEST(DueDateDetectorDueDateTest, GivesNoonOfTheDateAndNothingForAnEmptyText)
{
    const auto date = DueDateDetector::dueDate(u"2030-01-15"_s);
    ASSERT_TRUE(date);
    EXPECT_EQ(date->date(), QDate(2030, 1, 15));
    EXPECT_EQ(date->time(), QTime(12, 0));
    EXPECT_FALSE(DueDateDetector::dueDate(std::nullopt));
    EXPECT_FALSE(DueDateDetector::dueDate(u"   "_s));
    EXPECT_FALSE(DueDateDetector::dueDate(u"soon"_s));
}

} // namespace
