#include "app/tests/HomeFixture.h"
#include "app/view/RootViewModel.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testing::CalendarFolder;

const QString attendees = u"ATTENDEE;CN=Ana:mailto:ana@example.com"_s;

/// The central state with its imminent-event monitor over the fixture's calendar folder, a clock
/// the test moves and a timer whose ticks the test gives.
class ImminentEventMonitorTest : public testing::HomeFixture {
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        appState->setEventMonitorSource({
            .calendar = &calendar,
            .now = [this] { return now; },
            .repeat =
                [this](std::chrono::milliseconds interval, std::function<void()> tick) {
                    m_intervals.push_back(interval);
                    m_tick = std::move(tick);
                    return std::make_unique<QObject>();
                },
        });
    }

    /// Writes one calendar of meetings given as {uid, title, start, end} in floating local time.
    void writeMeetings(const std::vector<std::array<QString, 4>>& meetings)
    {
        QString events;
        for (const auto& [uid, title, start, end] : meetings)
            events += CalendarFolder::event(uid, title, CalendarFolder::span(start, end), attendees);
        ASSERT_TRUE(calendarFolder.writeCalendar(u"work.ics"_s, u"X-WR-CALNAME:Work"_s, events));
    }

    std::vector<std::chrono::milliseconds> m_intervals;
    std::function<void()> m_tick;
};

struct ImminentCase {
    const char* name;
    std::vector<std::array<QString, 4>> meetings;
    std::optional<QString> chosen; ///< the uid of the imminent event
};

class ImminentEventChoice : public ImminentEventMonitorTest, public ::testing::WithParamInterface<ImminentCase> {};

TEST_P(ImminentEventChoice, Refresh_ChoosesTheFirstEventStartingWithinTenMinutesOrUnderWay)
{
    // Given the case's meetings in a readable calendar, at 09:30
    const ImminentCase& c = GetParam();
    writeMeetings(c.meetings);
    calendar.chooseFolder(calendarFolder.path());

    // When the state checks
    appState->refreshImminentEvent();

    // Then the case's event is the imminent one
    const auto& imminent = appState->imminentEvent();
    EXPECT_EQ(imminent ? std::optional(imminent->eventIdentifier) : std::nullopt, c.chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Calendars, ImminentEventChoice,
    ::testing::Values(
        ImminentCase{"startsInNineMinutesFiftyNine",
                     {{u"a"_s, u"Standup"_s, u"20260401T093959"_s, u"20260401T100000"_s}},
                     u"a"_s},
        ImminentCase{"startsInExactlyTenMinutes",
                     {{u"a"_s, u"Standup"_s, u"20260401T094000"_s, u"20260401T100000"_s}},
                     std::nullopt},
        ImminentCase{"startsNow", {{u"a"_s, u"Standup"_s, u"20260401T093000"_s, u"20260401T100000"_s}}, u"a"_s},
        ImminentCase{"endedExactlyNow", {{u"a"_s, u"Standup"_s, u"20260401T090000"_s, u"20260401T093000"_s}},
                     std::nullopt},
        ImminentCase{"underWayBeforeStartingSoon",
                     {{u"a"_s, u"Planning"_s, u"20260401T090000"_s, u"20260401T100000"_s},
                      {u"b"_s, u"Standup"_s, u"20260401T093500"_s, u"20260401T094500"_s}},
                     u"a"_s},
        ImminentCase{"laterToday", {{u"a"_s, u"Review"_s, u"20260401T113000"_s, u"20260401T123000"_s}},
                     std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImminentEventMonitorTest, Refresh_WithoutCalendarAccessClearsTheEvent)
{
    // Given an imminent event from an earlier check, and no calendar chosen any more
    appState->setImminentEvent(UpcomingEvent{u"a"_s, u"Standup"_s, now.addSecs(120), now.addSecs(900), {}, {}, {}});

    // When the state checks
    appState->refreshImminentEvent();

    // Then there is no imminent event
    EXPECT_FALSE(appState->imminentEvent());
}

TEST_F(ImminentEventMonitorTest, RootStart_StartsOneMonitorThatChecksAtOnceAndEveryMinute)
{
    // Given a calendar whose next meeting starts at 09:45, fifteen minutes away
    writeMeetings({{u"a"_s, u"Standup"_s, u"20260401T094500"_s, u"20260401T100000"_s}});
    calendar.chooseFolder(calendarFolder.path());
    RootViewModel root(*appState, false, [] {});

    // When the window's content is put on screen twice
    root.start();
    root.start();

    // Then one monitor ticks every 60 seconds, and its first check found nothing yet
    EXPECT_EQ(m_intervals, std::vector<std::chrono::milliseconds>{60s});
    EXPECT_FALSE(appState->imminentEvent());

    // And the tick after the meeting comes within ten minutes finds it
    now = now.addSecs(60);
    m_tick();
    EXPECT_FALSE(appState->imminentEvent());
    now = now.addSecs(5 * 60);
    m_tick();
    ASSERT_TRUE(appState->imminentEvent());
    EXPECT_EQ(appState->imminentEvent()->title, u"Standup"_s);
}

} // namespace
} // namespace tessaro
