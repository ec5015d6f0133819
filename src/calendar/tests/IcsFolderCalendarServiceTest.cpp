#include "calendar/IcsFolderCalendarService.h"
#include "calendar/tests/doubles/CalendarFolder.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

QDateTime utc(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 4, day), QTime(hour, minute), Qt::UTC);
}

QString event(const QString& uid, const QString& summary, const QString& times, const QString& extra = {})
{
    return testing::CalendarFolder::event(uid, summary, times, extra);
}

QString span(const QString& start, const QString& end)
{
    return testing::CalendarFolder::span(start, end);
}

const QString attendee = u"ATTENDEE;CN=Ana Ruiz:mailto:ana@example.com"_s;

/// Wednesday 1 April 2026, 09:30 UTC, in a folder of calendar files written by the test.
class IcsFolderCalendarServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        QSettings().remove(IcsFolderCalendarService::folderSettingsKey());
        service.chooseFolder(m_folder.path());
    }

    void writeFile(const QString& name, const QByteArray& content)
    {
        ASSERT_TRUE(m_folder.writeFile(name, content));
    }

    void writeCalendar(const QString& name, const QString& header, const QString& events)
    {
        ASSERT_TRUE(m_folder.writeCalendar(name, header, events));
    }

    static QStringList titles(const std::vector<UpcomingEvent>& events)
    {
        QStringList result;
        for (const UpcomingEvent& e : events)
            result.append(e.title);
        return result;
    }

    testing::CalendarFolder m_folder;
    QDateTime now = utc(1, 9, 30);
    IcsFolderCalendarService service{[this] { return now; }};
};

TEST_F(IcsFolderCalendarServiceTest, Access_FollowsTheChosenFolder)
{
    writeFile(u"plain-file.ics"_s, "not a folder");
    struct Case {
        const char* name;
        std::optional<QString> folder;
        CalendarAccess expected;
    };
    const Case cases[] = {
        {"nothing chosen", std::nullopt, CalendarAccess::notDetermined},
        {"readable folder", m_folder.path(), CalendarAccess::granted},
        {"missing folder", m_folder.filePath(u"gone"_s), CalendarAccess::denied},
        {"a file instead of a folder", m_folder.filePath(u"plain-file.ics"_s), CalendarAccess::denied},
    };
    for (const Case& c : cases) {
        // Given
        QSettings().remove(IcsFolderCalendarService::folderSettingsKey());
        if (c.folder)
            service.chooseFolder(*c.folder);

        // Then
        EXPECT_EQ(service.access(), c.expected) << c.name;
    }
}

TEST_F(IcsFolderCalendarServiceTest, ChooseFolder_IsRememberedInTheSettings)
{
    service.chooseFolder(u"/srv/calendars"_s);

    EXPECT_EQ(QSettings().value(u"calendar.folder"_s).toString(), u"/srv/calendars"_s);
}

TEST_F(IcsFolderCalendarServiceTest, UpcomingEvents_KeepsTimedMeetingsOverlappingTheWindowInStartOrder)
{
    // Given a calendar with meetings, events that are not meetings and events outside the window
    writeCalendar(u"work.ics"_s, u"X-WR-CALNAME:Work"_s,
                  event(u"design"_s, u"Design review"_s, span(u"20260402T150000Z"_s, u"20260402T160000Z"_s),
                        u"LOCATION:https://us02web.zoom.us/j/123"_s)
                      + event(u"planning"_s, u"Planning"_s, span(u"20260401T090000Z"_s, u"20260401T100000Z"_s),
                              attendee)
                      + event(u"standup"_s, u"Standup"_s, span(u"20260401T100000Z"_s, u"20260401T101500Z"_s),
                              attendee + u"\r\nATTENDEE:mailto:luis@example.com"_s)
                      + event(u"focus"_s, u"Focus time"_s, span(u"20260401T110000Z"_s, u"20260401T120000Z"_s))
                      + event(u"offsite"_s, u"Offsite"_s,
                              u"DTSTART;VALUE=DATE:20260401\r\nDTEND;VALUE=DATE:20260402"_s, attendee)
                      + event(u"early"_s, u"Breakfast call"_s, span(u"20260401T070000Z"_s, u"20260401T093000Z"_s),
                              attendee)
                      + event(u"later"_s, u"Quarterly review"_s,
                              span(u"20260409T090000Z"_s, u"20260409T100000Z"_s), attendee));

    // When
    const auto week = service.upcomingEvents(168);
    const auto day = service.upcomingEvents(24);

    // Then
    EXPECT_EQ(titles(week), (QStringList{u"Planning"_s, u"Standup"_s, u"Design review"_s}));
    EXPECT_EQ(titles(day), (QStringList{u"Planning"_s, u"Standup"_s}));
}

TEST_F(IcsFolderCalendarServiceTest, UpcomingEvents_MapsTheEventFields)
{
    writeCalendar(u"work.ics"_s, u"X-WR-CALNAME:Work"_s,
                  event(u"standup"_s, u"Standup"_s, span(u"20260401T100000Z"_s, u"20260401T101500Z"_s),
                        attendee + u"\r\nATTENDEE:mailto:luis@example.com"_s)
                      + event(u"design"_s, u"Design review"_s,
                              u"DTSTART:20260402T150000Z\r\nDURATION:PT45M"_s,
                              u"LOCATION:https://us02web.zoom.us/j/123"_s));
    writeCalendar(u"personal.ics"_s, {},
                  event(u"lunch"_s, u"Lunch"_s, span(u"20260401T120000Z"_s, u"20260401T130000Z"_s), attendee));

    const auto events = service.upcomingEvents(168);

    ASSERT_EQ(events.size(), 3u);
    const UpcomingEvent standup{u"standup"_s, u"Standup"_s, utc(1, 10), utc(1, 10, 15), u"Work"_s,
                                {u"Ana Ruiz"_s, u"luis@example.com"_s}, std::nullopt};
    EXPECT_EQ(events[0], standup);
    EXPECT_EQ(events[1].calendarTitle, u"personal"_s) << "a calendar without a name is named after its file";
    EXPECT_EQ(events[2].eventIdentifier, u"design"_s);
    EXPECT_EQ(events[2].end, utc(2, 15, 45));
    EXPECT_EQ(events[2].platform, MeetingPlatform::zoom);
    EXPECT_TRUE(events[2].attendees.isEmpty());
}

TEST_F(IcsFolderCalendarServiceTest, UpcomingEvents_ExpandsRecurringEventsInsideTheWindow)
{
    // Given a daily meeting since Monday with one day excluded and one occurrence moved
    writeCalendar(u"team.ics"_s, {},
                  event(u"daily"_s, u"Daily"_s, span(u"20260330T083000Z"_s, u"20260330T090000Z"_s),
                        u"RRULE:FREQ=DAILY;COUNT=6\r\nEXDATE:20260402T083000Z\r\n"
                        u"DESCRIPTION:Join https://teams.microsoft.com/l/meetup-join/1"_s)
                      + event(u"daily"_s, u"Daily (moved)"_s, span(u"20260403T160000Z"_s, u"20260403T163000Z"_s),
                              u"RECURRENCE-ID:20260403T083000Z\r\n" + attendee));

    const auto events = service.upcomingEvents(168);

    // Then: Monday to Wednesday are over, Thursday is excluded, Friday moved, Saturday stays
    EXPECT_EQ(titles(events), (QStringList{u"Daily (moved)"_s, u"Daily"_s}));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].start, utc(3, 16));
    EXPECT_EQ(events[1].start, utc(4, 8, 30));
    EXPECT_EQ(events[1].end, utc(4, 9));
    EXPECT_EQ(events[1].platform, MeetingPlatform::teams);
    EXPECT_NE(events[0].eventIdentifier, events[1].eventIdentifier) << "each occurrence is its own row";
}

TEST_F(IcsFolderCalendarServiceTest, UpcomingEvents_ReadsZonedAndFloatingTimes)
{
    writeCalendar(u"travel.ics"_s, {},
                  event(u"madrid"_s, u"Madrid call"_s,
                        u"DTSTART;TZID=Europe/Madrid:20260401T170000\r\nDTEND;TZID=Europe/Madrid:20260401T180000"_s,
                        attendee)
                      + event(u"floating"_s, u"Wall clock"_s, span(u"20260402T110000"_s, u"20260402T113000"_s),
                              attendee));

    const auto events = service.upcomingEvents(168);

    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].start, utc(1, 15)) << "Madrid is two hours ahead of UTC in April";
    EXPECT_EQ(events[1].start, QDateTime(QDate(2026, 4, 2), QTime(11, 0), Qt::LocalTime));
}

void expectColour(const CalendarInfo& calendar, const QList<double>& expected, const char* name)
{
    ASSERT_TRUE(calendar.colorComponents) << name;
    ASSERT_EQ(calendar.colorComponents->size(), expected.size()) << name;
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(calendar.colorComponents->at(i), expected.at(i), 1e-6) << name;
}

TEST_F(IcsFolderCalendarServiceTest, Calendars_OnePerFileWithItsColour)
{
    writeCalendar(u"b-work.ics"_s, u"X-WR-CALNAME:Work\r\nX-APPLE-CALENDAR-COLOR:#FF2968FF"_s, {});
    writeCalendar(u"a-home.ics"_s, u"X-WR-CALNAME:Home\r\nCOLOR:turquoise\r\nX-APPLE-CALENDAR-COLOR:#000000"_s, {});
    writeCalendar(u"c-plain.ics"_s, {}, {});
    writeFile(u"d-broken.ics"_s, "this is not a calendar");
    writeFile(u"notes.txt"_s, "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n");

    const auto calendars = service.calendars();

    ASSERT_EQ(calendars.size(), 3u);
    EXPECT_EQ(calendars[0].id, u"a-home.ics"_s);
    EXPECT_EQ(calendars[0].title, u"Home"_s);
    EXPECT_FALSE(calendars[0].sourceTitle);
    expectColour(calendars[0], {64 / 255.0, 224 / 255.0, 208 / 255.0}, "COLOR wins over the Apple colour");
    EXPECT_EQ(calendars[1].title, u"Work"_s);
    expectColour(calendars[1], {1.0, 0x29 / 255.0, 0x68 / 255.0}, "the Apple colour without its opacity");
    EXPECT_EQ(calendars[2].title, u"c-plain"_s);
    EXPECT_FALSE(calendars[2].colorComponents);
}

TEST_F(IcsFolderCalendarServiceTest, WithoutAccess_EverythingIsEmpty)
{
    writeCalendar(u"work.ics"_s, {},
                  event(u"standup"_s, u"Standup"_s, span(u"20260401T100000Z"_s, u"20260401T101500Z"_s), attendee));
    service.chooseFolder(m_folder.filePath(u"missing"_s));

    EXPECT_TRUE(service.upcomingEvents(168).empty());
    EXPECT_TRUE(service.calendars().empty());
    EXPECT_FALSE(service.bestMatchingEvent(utc(1, 10), utc(1, 10, 15)));
}

TEST_F(IcsFolderCalendarServiceTest, BestMatchingEvent_PicksTheLongestPositiveOverlap)
{
    // Given overlapping events, one all-day, none needing attendees
    writeCalendar(u"work.ics"_s, {},
                  event(u"a"_s, u"A 09-10"_s, span(u"20260401T090000Z"_s, u"20260401T100000Z"_s))
                      + event(u"b"_s, u"B 09:30-11"_s, span(u"20260401T093000Z"_s, u"20260401T110000Z"_s))
                      + event(u"c"_s, u"C 10-11"_s, span(u"20260401T100000Z"_s, u"20260401T110000Z"_s))
                      + event(u"d"_s, u"D all day"_s, u"DTSTART;VALUE=DATE:20260401\r\nDTEND;VALUE=DATE:20260402"_s)
                      + event(u"e"_s, u"E 14-15"_s, span(u"20260401T140000Z"_s, u"20260401T150000Z"_s)));
    struct Case {
        const char* name;
        QDateTime start;
        QDateTime end;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"longest overlap wins", utc(1, 9, 45), utc(1, 10, 30), u"B 09:30-11"_s},
        {"tie goes to the earlier event", utc(1, 10), utc(1, 11), u"B 09:30-11"_s},
        {"single overlap", utc(1, 9), utc(1, 9, 20), u"A 09-10"_s},
        {"touching is no overlap", utc(1, 13), utc(1, 14), std::nullopt},
        {"all-day events never match", utc(1, 16), utc(1, 17), std::nullopt},
        {"later event inside the window", utc(1, 14, 50), utc(1, 16), u"E 14-15"_s},
    };
    for (const Case& c : cases) {
        const auto match = service.bestMatchingEvent(c.start, c.end);
        EXPECT_EQ(match ? std::optional<QString>(match->title) : std::nullopt, c.expected) << c.name;
    }
}

} // namespace
} // namespace tessaro
