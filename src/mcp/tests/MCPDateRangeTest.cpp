#include "mcp/MCPDateRange.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

/// The user's zone of these tests, with summer time, so that the start of a day is local.
QTimeZone userZone()
{
    return QTimeZone(QByteArrayLiteral("America/New_York"));
}

QDateTime local(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), userZone());
}

JSONValue window(std::optional<QString> from, std::optional<QString> to)
{
    JSONValue::Object arguments;
    if (from)
        arguments.emplace(u"from"_s, *from);
    if (to)
        arguments.emplace(u"to"_s, *to);
    return JSONValue(std::move(arguments));
}

TEST(MCPDateRange_Reading, DatesAloneAndInternetDateTimes)
{
    ASSERT_TRUE(userZone().isValid());
    struct Case {
        const char* name;
        JSONValue arguments;
        MCPDateRange expected;
    };
    const Case cases[] = {
        {"nothing", JSONValue::Object{}, {std::nullopt, std::nullopt, true}},
        {"null and blank", JSONValue::object({{u"from"_s, JSONValue()}, {u"to"_s, u"  "_s}}),
         {std::nullopt, std::nullopt, true}},
        {"a date as from is the start of that day", window(u"2025-06-18"_s, std::nullopt),
         {local(2025, 6, 18, 0, 0), std::nullopt, true}},
        {"a date as to runs up to the next day", window(std::nullopt, u"2025-06-18"_s),
         {std::nullopt, local(2025, 6, 19, 0, 0), false}},
        {"a date-time as to stays inclusive", window(std::nullopt, u"2025-06-18T12:00:00Z"_s),
         {std::nullopt, QDateTime(QDate(2025, 6, 18), QTime(12, 0), Qt::UTC), true}},
        {"an offset", window(u"2025-06-18T12:00:00+02:00"_s, std::nullopt),
         {QDateTime(QDate(2025, 6, 18), QTime(10, 0), Qt::UTC), std::nullopt, true}},
        {"fractional seconds", window(u"2025-06-18T12:00:00.250Z"_s, std::nullopt),
         {QDateTime(QDate(2025, 6, 18), QTime(12, 0, 0, 250), Qt::UTC), std::nullopt, true}},
        {"the last day of a leap February", window(u"2024-02-29"_s, u"2024-02-29"_s),
         {local(2024, 2, 29, 0, 0), local(2024, 3, 1, 0, 0), false}},
    };
    for (const Case& c : cases) {
        const auto range = MCPDateRange::fromArguments(c.arguments, userZone());

        ASSERT_TRUE(range.has_value()) << c.name << ": " << range.error().message.toStdString();
        EXPECT_EQ(*range, c.expected) << c.name;
    }
}

TEST(MCPDateRange_Reading, RefusesTextsThatAreNeitherADateNorAZonedDateTime)
{
    const QString fromMessage = u"from must be an ISO 8601 date (YYYY-MM-DD) or date-time"_s;
    const QString toMessage = u"to must be an ISO 8601 date (YYYY-MM-DD) or date-time"_s;
    struct Case {
        const char* name;
        JSONValue arguments;
        QString message;
    };
    const Case cases[] = {
        {"a day that does not exist", window(u"2025-02-30"_s, std::nullopt), fromMessage},
        {"one-digit month", window(u"2025-6-18"_s, std::nullopt), fromMessage},
        {"a date-time without a zone", window(u"2025-06-18T10:00:00"_s, std::nullopt), fromMessage},
        {"a month 13", window(u"2025-13-01"_s, std::nullopt), fromMessage},
        {"words", window(std::nullopt, u"yesterday"_s), toMessage},
        {"a time that does not exist", window(std::nullopt, u"2025-06-18T25:00:00Z"_s), toMessage},
        {"both bad: from is reported", window(u"nope"_s, u"nope"_s), fromMessage},
        {"not a string", JSONValue::object({{u"from"_s, 20250618}}), u"from must be a string"_s},
    };
    for (const Case& c : cases) {
        const auto range = MCPDateRange::fromArguments(c.arguments, userZone());

        ASSERT_FALSE(range.has_value()) << c.name;
        EXPECT_EQ(range.error(), (MCPError{-32602, c.message})) << c.name;
    }
}

TEST(MCPDateRange_Containment, WholeDaysAndExactInstants)
{
    ASSERT_TRUE(userZone().isValid());
    struct Case {
        const char* name;
        JSONValue arguments;
        QDateTime start;
        bool inside;
    };
    const Case cases[] = {
        {"to a date: 23:59 that day is inside", window(std::nullopt, u"2025-06-18"_s), local(2025, 6, 18, 23, 59), true},
        {"to a date: midnight after is outside", window(std::nullopt, u"2025-06-18"_s), local(2025, 6, 19, 0, 0), false},
        {"to an instant: that instant is inside", window(std::nullopt, u"2025-06-18T12:00:00Z"_s),
         QDateTime(QDate(2025, 6, 18), QTime(12, 0), Qt::UTC), true},
        {"to an instant: a second later is outside", window(std::nullopt, u"2025-06-18T12:00:00Z"_s),
         QDateTime(QDate(2025, 6, 18), QTime(12, 0, 1), Qt::UTC), false},
        {"from a date: 23:59 the day before is outside", window(u"2025-06-18"_s, std::nullopt),
         local(2025, 6, 17, 23, 59), false},
        {"from a date: its midnight is inside", window(u"2025-06-18"_s, std::nullopt), local(2025, 6, 18, 0, 0), true},
        {"no bounds", JSONValue::Object{}, local(1999, 1, 1, 0, 0), true},
    };
    for (const Case& c : cases) {
        const auto range = MCPDateRange::fromArguments(c.arguments, userZone());

        ASSERT_TRUE(range.has_value()) << c.name;
        EXPECT_EQ(range->contains(c.start), c.inside) << c.name;
    }
}

} // namespace
} // namespace tessaro
