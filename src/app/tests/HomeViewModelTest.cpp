#include "ai/testing/GgufBytes.h"
#include "app/internal/LanguageModelIntelligenceStatus.h"
#include "app/tests/HomeFixture.h"
#include "app/view/HomeTexts.h"
#include "app/view/RecentMeetingsModel.h"
#include "meetingviews/view/MeetingCardData.h"
#include "store/Meeting.h"

#include <QAbstractItemModelTester>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using testing::CalendarFolder;

const QString attendee = u"ATTENDEE;CN=Ana Ruiz:mailto:ana@example.com"_s;

/// A floating (local wall-clock) event on a day of April 2026.
QString localEvent(const QString& uid, const QString& title, int day, const QString& start, const QString& end,
                   const QString& extra = attendee)
{
    const QString date = u"202604%1T"_s.arg(day, 2, 10, QLatin1Char('0'));
    return CalendarFolder::event(uid, title, CalendarFolder::span(date + start, date + end), extra);
}

QStringList column(const QAbstractItemModel& model, const QByteArray& role)
{
    const int roleId = model.roleNames().key(role);
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values.append(model.data(model.index(row, 0), roleId).toString());
    return values;
}

QVariant cell(const QAbstractItemModel& model, int row, const QByteArray& role)
{
    return model.data(model.index(row, 0), model.roleNames().key(role));
}

int rowWithTitle(const QAbstractItemModel& model, const QString& title)
{
    return int(column(model, "title").indexOf(title));
}

// ---------------------------------------------------------------------------------------------
// Greeting, date and record card

class HomeViewModelTest : public testing::HomeFixture {};

TEST_F(HomeViewModelTest, Greeting_FollowsTheHourOfTheClock)
{
    struct Case {
        const char* name;
        QTime time;
        const char* expected;
    };
    const Case cases[] = {
        {"04:59", QTime(4, 59), "Good evening"},     {"05:00", QTime(5, 0), "Good morning"},
        {"11:59", QTime(11, 59), "Good morning"},    {"12:00", QTime(12, 0), "Good afternoon"},
        {"19:59", QTime(19, 59), "Good afternoon"},  {"20:00", QTime(20, 0), "Good evening"},
        {"midnight", QTime(0, 0), "Good evening"},   {"23:59", QTime(23, 59), "Good evening"},
    };
    for (const Case& c : cases) {
        now = QDateTime(QDate(2026, 4, 1), c.time);
        const auto home = makeHome();
        EXPECT_EQ(home->greeting(), QString::fromLatin1(c.expected)) << c.name;
    }
}

TEST_F(HomeViewModelTest, Greeting_ChangesWhenTheClockCrossesAnHour)
{
    // Given the screen at 04:59
    now = local(1, 4, 59);
    const auto home = makeHome();
    QSignalSpy greeting(home.get(), &HomeViewModel::greetingChanged);
    QSignalSpy date(home.get(), &HomeViewModel::dateTextChanged);

    // When the minute turns
    now = local(1, 5, 0);
    home->refreshTime();

    // Then the greeting changes and the date does not
    EXPECT_EQ(home->greeting(), u"Good morning"_s);
    EXPECT_EQ(greeting.count(), 1);
    EXPECT_EQ(date.count(), 0);
}

TEST(HomeTexts, DayTitle_IsWeekdayDayAndMonthInTheLocalesOrder)
{
    struct Case {
        const char* name;
        QLocale locale;
        QString expected;
    };
    const Case cases[] = {
        {"American English", QLocale(QLocale::English, QLocale::UnitedStates), u"Wednesday, April 1"_s},
        {"British English", QLocale(QLocale::English, QLocale::UnitedKingdom), u"Wednesday, 1 April"_s},
        {"Spanish", QLocale(QLocale::Spanish, QLocale::Spain), u"miércoles, 1 de abril"_s},
        {"German", QLocale(QLocale::German, QLocale::Germany), u"Mittwoch, 1. April"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dayTitle(QDate(2026, 4, 1), c.locale), c.expected) << c.name;
}

TEST(HomeTexts, ShortTime_HasHoursAndMinutesOnly)
{
    struct Case {
        const char* name;
        QLocale locale;
        QString expected;
    };
    const Case cases[] = {
        {"C locale, which shows seconds", QLocale::c(), u"09:05"_s},
        {"American English", QLocale(QLocale::English, QLocale::UnitedStates), u"9:05 AM"_s},
        {"German", QLocale(QLocale::German, QLocale::Germany), u"09:05"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shortTime(QTime(9, 5, 30), c.locale), c.expected) << c.name;
}

TEST_F(HomeViewModelTest, RecordMode_IsAVideoCallUntilTheUserChoosesAndIsRemembered)
{
    // Given no stored choice
    const auto home = makeHome();
    QSignalSpy changed(home.get(), &HomeViewModel::recordModeChanged);
    EXPECT_EQ(home->recordMode(), u"videoCall"_s);
    EXPECT_EQ(home->recordModeDescription(),
              u"Captures your microphone and the meeting audio (Meet, Teams, Zoom) in separate tracks."_s);

    // When the user picks in person, then something that is no meeting type
    home->chooseRecordMode(u"inPerson"_s);
    home->chooseRecordMode(u"podcast"_s);

    // Then the choice is stored under its raw value and a later screen starts with it
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(QSettings().value(u"homeRecordMode"_s).toString(), u"inPerson"_s);
    EXPECT_EQ(makeHome()->recordMode(), u"inPerson"_s);
    EXPECT_EQ(home->recordModeDescription(),
              u"Records the room using only your microphone. Ideal for face-to-face meetings."_s);
}

TEST_F(HomeViewModelTest, RecordMode_UnknownStoredValueReadsAsVideoCall)
{
    QSettings().setValue(u"homeRecordMode"_s, u"webinar"_s);

    EXPECT_EQ(makeHome()->storedRecordMode(), MeetingMode::videoCall);
}

TEST_F(HomeViewModelTest, RecordButton_ReadsBackToTheRecordingWhileOneIsInProgress)
{
    const auto home = makeHome();
    QSignalSpy changed(home.get(), &HomeViewModel::isRecordingChanged);
    EXPECT_EQ(home->recordButtonText(), u"Record"_s);
    EXPECT_EQ(home->recordButtonHint(), u"Starts recording right away"_s);

    setRecording(true);

    EXPECT_TRUE(home->isRecording());
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(home->recordButtonText(), u"Back to the recording"_s);
    EXPECT_EQ(home->recordButtonHint(), u"Opens the recording in progress"_s);
}

TEST_F(HomeViewModelTest, CardEntrance_PlaysOnlyOnTheFirstAppearanceOfTheRun)
{
    // Given two home screens sharing the application's record of first appearances
    const auto first = makeHome();
    const auto second = makeHome();
    QSignalSpy entrance(first.get(), &HomeViewModel::cardEntranceActiveChanged);
    EXPECT_FALSE(first->cardEntranceActive()) << "nothing animates before the screen appears";

    // When the first appears, then the screen appears again (the user came back to the section)
    first->appear();
    const bool firstAnimates = first->cardEntranceActive();
    second->appear();

    // Then only the first appearance animates its cards in
    EXPECT_TRUE(firstAnimates);
    EXPECT_EQ(entrance.count(), 1);
    EXPECT_FALSE(second->cardEntranceActive());
}

// ---------------------------------------------------------------------------------------------
// Recording requests from every button of the screen

TEST_F(HomeViewModelTest, RecordingRequests_HandTheEventAndModeUnlessARecordingIsInProgress)
{
    ASSERT_TRUE(calendarFolder.writeCalendar(u"work.ics"_s, {},
                                             localEvent(u"standup"_s, u"Standup"_s, 1, u"100000"_s, u"101500"_s)));
    calendar.chooseFolder(calendarFolder.path());
    const UpcomingEvent imminent{u"imminent"_s, u"Board"_s, local(1, 9, 35), local(1, 10), std::nullopt, {}, std::nullopt};

    struct Case {
        const char* name;
        std::function<void(HomeViewModel&)> click;
        std::optional<QString> eventTitle; ///< the event handed on, by title
        MeetingMode mode;
    };
    const Case cases[] = {
        {"record button with in person chosen",
         [](HomeViewModel& home) {
             home.chooseRecordMode(u"inPerson"_s);
             home.record();
         },
         std::nullopt, MeetingMode::inPerson},
        {"record button with the default type", [](HomeViewModel& home) { home.record(); }, std::nullopt,
         MeetingMode::videoCall},
        {"imminent meeting card", [](HomeViewModel& home) { home.imminent()->record(); }, u"Board"_s,
         MeetingMode::videoCall},
        {"event row", [](HomeViewModel& home) { home.upcoming()->today()->record(0); }, u"Standup"_s,
         MeetingMode::videoCall},
    };
    for (const bool recording : {false, true}) {
        for (const Case& c : cases) {
            // Given a stale request from earlier and the screen on home
            SetUp();
            calendar.chooseFolder(calendarFolder.path());
            const UpcomingEvent stale{u"stale"_s, u"Stale"_s, local(1, 8), local(1, 9), std::nullopt, {}, std::nullopt};
            appState->setPendingEvent(stale);
            appState->setImminentEvent(imminent);
            const auto home = makeHome();
            home->activate();
            setRecording(recording);
            std::optional<QString> eventAtModeChange = u"unset"_s;
            QObject::connect(appState.get(), &AppState::quickRecordModeChanged, home.get(), [&] {
                eventAtModeChange = appState->pendingEvent() ? std::optional(appState->pendingEvent()->title)
                                                             : std::nullopt;
            });

            // When
            c.click(*home);

            // Then
            const std::string name = std::string(c.name) + (recording ? " while recording" : "");
            EXPECT_EQ(appState->sidebarSelection(), SidebarSection::record) << name;
            if (recording) {
                EXPECT_EQ(appState->pendingEvent(), stale) << name << ": untouched";
                EXPECT_FALSE(appState->quickRecordMode()) << name << ": untouched";
            } else {
                EXPECT_EQ(appState->quickRecordMode(), c.mode) << name;
                EXPECT_EQ(eventAtModeChange, c.eventTitle) << name << ": the event is in place before the mode";
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Recent meetings

TEST_F(HomeViewModelTest, RecentMeetings_ShowTheFiveNewestAndFollowTheStore)
{
    // Given an empty store and the screen watching it
    const auto home = makeHome();
    RecentMeetingsModel& recent = *home->recent();
    QAbstractItemModelTester tester(&recent, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy emptiness(&recent, &RecentMeetingsModel::isEmptyChanged);
    EXPECT_TRUE(recent.isEmpty());

    // When seven meetings are saved in no particular order
    std::vector<std::shared_ptr<Meeting>> meetings;
    for (int day : {3, 7, 1, 6, 2, 5, 4})
        meetings.push_back(addMeeting(u"Day %1"_s.arg(day), QDateTime(QDate(2026, 3, day), QTime(10, 0)), 30));

    // Then the five newest show, newest first
    EXPECT_FALSE(recent.isEmpty());
    EXPECT_EQ(emptiness.count(), 1);
    EXPECT_EQ(column(recent, "title"),
              (QStringList{u"Day 7"_s, u"Day 6"_s, u"Day 5"_s, u"Day 4"_s, u"Day 3"_s}));

    // When a shown meeting is deleted, the next one takes its place
    ASSERT_TRUE(appState->deleteMeeting(meetings[3]).has_value()); // "Day 6"
    EXPECT_EQ(column(recent, "title"),
              (QStringList{u"Day 7"_s, u"Day 5"_s, u"Day 4"_s, u"Day 3"_s, u"Day 2"_s}));

    // When every meeting is deleted, the empty state returns
    for (const auto& meeting : meetings) {
        if (!meeting->isDeleted()) {
            ASSERT_TRUE(appState->deleteMeeting(meeting).has_value());
        }
    }
    EXPECT_TRUE(recent.isEmpty());
    EXPECT_EQ(emptiness.count(), 2);
}

TEST_F(HomeViewModelTest, RecentMeetings_CardShowsTheLengthInHoursAndMinutes)
{
    struct Case {
        const char* name;
        qint64 seconds;
        QString text; ///< empty: no length shown
    };
    const Case cases[] = {
        {"nothing recorded", 0, QString()},
        {"a few seconds", 12, u"0 min"_s},
        {"one minute", 60, u"1 min"_s},
        {"minutes and seconds", 150, u"2 min"_s},
        {"under an hour", 42 * 60, u"42 min"_s},
        {"hours and minutes", 65 * 60, u"1 hr, 5 min"_s},
    };
    QDateTime start = local(1, 8, 0);
    for (const Case& c : cases) {
        // Each meeting starts after the ones before it, so its card comes first
        start = start.addSecs(3600);
        addMeetingLasting(QString::fromLatin1(c.name), start, c.seconds);

        const auto home = makeHome();

        ASSERT_GE(home->recent()->rowCount(), 1);
        const auto card = cell(*home->recent(), 0, "card").value<MeetingCardData>();
        EXPECT_EQ(card.title(), QString::fromLatin1(c.name));
        EXPECT_EQ(card.metaParts().size(), c.text.isEmpty() ? 2 : 3) << c.name;
        if (!c.text.isEmpty())
            EXPECT_EQ(card.metaParts().last(), c.text) << c.name;
    }
}

TEST_F(HomeViewModelTest, RecentMeetings_CardShowsTitleModeStatusAndMoments)
{
    const QDateTime start = local(1, 8, 0);
    const auto budget = addMeeting(u"Budget"_s, start, 65, MeetingMode::inPerson, MeetingStatus::processingTranscription);
    addMeeting({}, start.addSecs(-86400), 42, MeetingMode::videoCall, MeetingStatus::failed);
    budget->markersStorage.append(std::make_shared<MeetingMarker>());
    ASSERT_TRUE(store().save().has_value());

    const auto home = makeHome();
    const RecentMeetingsModel& recent = *home->recent();

    ASSERT_EQ(recent.rowCount(), 2);
    const auto first = cell(recent, 0, "card").value<MeetingCardData>();
    EXPECT_EQ(cell(recent, 0, "title").toString(), u"Budget"_s);
    EXPECT_EQ(first.modeSymbol(), u"person.2"_s);
    EXPECT_EQ(first.statusText(), u"Transcribing"_s);
    EXPECT_EQ(first.statusToken(), u"warning"_s);
    EXPECT_EQ(first.momentsText(), u"1 moment"_s);
    const auto second = cell(recent, 1, "card").value<MeetingCardData>();
    EXPECT_EQ(second.title(), u"Untitled meeting"_s);
    EXPECT_EQ(second.modeSymbol(), u"video"_s);
    EXPECT_EQ(second.statusText(), u"Failed"_s);
    EXPECT_EQ(second.markerCount(), 0);
}

TEST_F(HomeViewModelTest, RecentMeetings_OpeningACardOpensItFromTheMeetingsRoot)
{
    const auto meeting = addMeeting(u"Retro"_s, local(1, 8), 30);
    const auto home = makeHome();
    appState->setMeetingToOpen(QUuid::createUuid()); // another meeting is open
    const QUuid navigation = appState->navigationResetID();

    home->recent()->open(0);

    EXPECT_EQ(appState->sidebarSelection(), SidebarSection::meetings);
    EXPECT_NE(appState->navigationResetID(), navigation);
    EXPECT_EQ(appState->meetingToOpen(), meeting->id);
    EXPECT_EQ(cell(*home->recent(), 0, "meetingId").toString(), meeting->id.toString(QUuid::WithoutBraces).toUpper());
}

// ---------------------------------------------------------------------------------------------
// Upcoming meetings

class HomeUpcomingTest : public testing::HomeFixture {
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        calendar.chooseFolder(calendarFolder.path());
    }

    void writeEvents(const QString& events, const QString& header = u"X-WR-CALNAME:Work"_s)
    {
        ASSERT_TRUE(calendarFolder.writeCalendar(u"work.ics"_s, header, events));
    }
};

TEST_F(HomeUpcomingTest, Grouping_TodayThenLaterDaysInAscendingOrder)
{
    // Given today's meetings, meetings on later days written out of order, and no-meeting events
    writeEvents(localEvent(u"f"_s, u"Friday review"_s, 3, u"160000"_s, u"170000"_s)
                + localEvent(u"a"_s, u"Planning"_s, 1, u"090000"_s, u"100000"_s)
                + localEvent(u"b"_s, u"Design sync"_s, 1, u"140000"_s, u"150000"_s,
                             u"LOCATION:https://acme.zoom.us/j/1"_s)
                + localEvent(u"c"_s, u"Thursday 1:1"_s, 2, u"110000"_s, u"113000"_s)
                + localEvent(u"d"_s, u"Thursday demo"_s, 2, u"150000"_s, u"160000"_s,
                             attendee + u"\r\nATTENDEE;CN=Luis:mailto:luis@example.com"_s
                                 + u"\r\nATTENDEE;CN=Marta:mailto:marta@example.com"_s)
                + localEvent(u"g"_s, u"Lunch alone"_s, 1, u"120000"_s, u"130000"_s, {}));
    const auto home = makeHome();
    UpcomingEventListModel& today = *home->upcoming()->today();
    UpcomingEventListModel& later = *home->upcoming()->laterDays();
    QAbstractItemModelTester todayTester(&today, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester laterTester(&later, QAbstractItemModelTester::FailureReportingMode::Fatal);

    // When the screen appears
    home->appear();

    // Then
    const UpcomingMeetingsViewModel& upcoming = *home->upcoming();
    EXPECT_EQ(upcoming.form(), UpcomingMeetingsViewModel::Events);
    EXPECT_EQ(column(today, "title"), (QStringList{u"Planning"_s, u"Design sync"_s}));
    EXPECT_EQ(column(later, "title"), (QStringList{u"Thursday 1:1"_s, u"Thursday demo"_s, u"Friday review"_s}));
    EXPECT_EQ(column(later, "firstOfDay"), (QStringList{u"true"_s, u"false"_s, u"true"_s}));
    EXPECT_EQ(cell(later, 0, "dayTitle").toString(), dayTitle(QDate(2026, 4, 2)));
    EXPECT_EQ(cell(later, 2, "dayTitle").toString(), dayTitle(QDate(2026, 4, 3)));
    EXPECT_EQ(cell(today, 1, "platform").toString(), u"Zoom"_s);
    EXPECT_EQ(cell(today, 0, "platform").toString(), QString());
    EXPECT_EQ(cell(today, 0, "attendeeCount").toInt(), 1);
    EXPECT_EQ(cell(today, 0, "attendeesText").toString(), u"1 attendee"_s);
    EXPECT_EQ(cell(later, 1, "attendeeCount").toInt(), 3);
    EXPECT_EQ(cell(later, 1, "attendeesText").toString(), u"3 attendees"_s);
    EXPECT_EQ(cell(today, 1, "attendeesText").toString(), QString()) << "no attendees, no text";
    EXPECT_EQ(cell(today, 0, "calendarName").toString(), u"Work"_s);
    EXPECT_TRUE(upcoming.hasToday());
    EXPECT_TRUE(upcoming.hasLaterDays());
}

TEST_F(HomeUpcomingTest, Grouping_EmptyTodayAndEmptyLaterDays)
{
    struct Case {
        const char* name;
        QString events;
        bool hasToday;
        bool hasLaterDays;
    };
    const Case cases[] = {
        {"no events at all", {}, false, false},
        {"only later days", localEvent(u"c"_s, u"Thursday 1:1"_s, 2, u"110000"_s, u"113000"_s), false, true},
        {"only today", localEvent(u"a"_s, u"Planning"_s, 1, u"150000"_s, u"160000"_s), true, false},
    };
    for (const Case& c : cases) {
        writeEvents(c.events);
        const auto home = makeHome();
        home->activate();
        EXPECT_EQ(home->upcoming()->hasToday(), c.hasToday) << c.name;
        EXPECT_EQ(home->upcoming()->hasLaterDays(), c.hasLaterDays) << c.name;
    }
}

TEST_F(HomeUpcomingTest, Rows_ProgressAndProminenceAtTheTimeOfDrawing)
{
    // Given a meeting from 09:00 to 10:00 and one at 10:05, loaded at 08:50
    writeEvents(localEvent(u"a"_s, u"Planning"_s, 1, u"090000"_s, u"100000"_s)
                + localEvent(u"b"_s, u"Standup"_s, 1, u"100500"_s, u"103000"_s));
    now = local(1, 8, 50);
    const auto home = makeHome();
    home->activate();
    UpcomingEventListModel& today = *home->upcoming()->today();
    QAbstractItemModelTester tester(&today, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&today, &QAbstractItemModel::modelReset);

    struct Case {
        const char* name;
        QDateTime now;
        QString title;
        bool inProgress;
        bool prominent;
    };
    const Case cases[] = {
        {"running meeting", local(1, 9, 30), u"Planning"_s, true, true},
        {"running meeting at its start", local(1, 9, 0), u"Planning"_s, true, true},
        {"meeting at its end is no longer running", local(1, 10, 0, 0), u"Planning"_s, false, false},
        {"540 seconds before the start", local(1, 9, 56), u"Standup"_s, false, true},
        {"exactly 600 seconds before the start", local(1, 9, 55, 0), u"Standup"_s, false, false},
        {"one second into the prominence", local(1, 9, 55, 1), u"Standup"_s, false, true},
        {"long before", local(1, 8, 50), u"Standup"_s, false, false},
    };
    for (const Case& c : cases) {
        // When the minute timer re-reads the clock
        now = c.now;
        home->refreshTime();

        // Then
        const int row = rowWithTitle(today, c.title);
        ASSERT_GE(row, 0) << c.name;
        EXPECT_EQ(cell(today, row, "inProgress").toBool(), c.inProgress) << c.name;
        EXPECT_EQ(cell(today, row, "recordProminent").toBool(), c.prominent) << c.name;
    }
    EXPECT_EQ(resets.count(), 0) << "the same events keep their rows as time passes";
}

TEST_F(HomeUpcomingTest, Rows_OfferNoRecordActionWhileRecording)
{
    writeEvents(localEvent(u"a"_s, u"Planning"_s, 1, u"090000"_s, u"100000"_s));
    const auto home = makeHome();
    home->activate();
    const UpcomingEventListModel& today = *home->upcoming()->today();
    EXPECT_TRUE(cell(today, 0, "canRecord").toBool());

    setRecording(true);
    EXPECT_FALSE(cell(today, 0, "canRecord").toBool());

    setRecording(false);
    EXPECT_TRUE(cell(today, 0, "canRecord").toBool());
}

TEST_F(HomeUpcomingTest, Rows_TakeTheirCalendarsColour)
{
    ASSERT_TRUE(calendarFolder.writeCalendar(
        u"a-work.ics"_s, u"X-WR-CALNAME:Work\r\nX-APPLE-CALENDAR-COLOR:#FF0000"_s,
        localEvent(u"a"_s, u"Planning"_s, 1, u"100000"_s, u"110000"_s)));
    ASSERT_TRUE(calendarFolder.writeCalendar(u"b-work-copy.ics"_s, u"X-WR-CALNAME:Work\r\nCOLOR:#0000FF"_s, {}));
    ASSERT_TRUE(calendarFolder.writeCalendar(u"c-home.ics"_s, u"X-WR-CALNAME:Home"_s,
                                             localEvent(u"b"_s, u"Plumber"_s, 1, u"120000"_s, u"130000"_s)));
    const auto home = makeHome();
    home->activate();
    const UpcomingEventListModel& today = *home->upcoming()->today();

    ASSERT_EQ(today.rowCount(), 2);
    EXPECT_TRUE(cell(today, 0, "hasCalendarColor").toBool());
    EXPECT_EQ(cell(today, 0, "calendarColor").value<QColor>(), QColor(255, 0, 0)) << "the first calendar of a title wins";
    EXPECT_FALSE(cell(today, 1, "hasCalendarColor").toBool());
    EXPECT_EQ(cell(today, 1, "calendarName").toString(), u"Home"_s);
}

TEST_F(HomeUpcomingTest, Notices_FollowCalendarAccess)
{
    struct Case {
        const char* name;
        std::optional<QString> folder;
        UpcomingMeetingsViewModel::Form form;
        QString title;
        QString action;
    };
    const Case cases[] = {
        {"no folder chosen", std::nullopt, UpcomingMeetingsViewModel::Connect, u"See your upcoming meetings here"_s,
         u"Continue"_s},
        {"chosen folder is gone", calendarFolder.filePath(u"gone"_s), UpcomingMeetingsViewModel::AccessOff,
         u"Calendar access is off"_s, u"Open Settings"_s},
        {"readable folder", calendarFolder.path(), UpcomingMeetingsViewModel::Events, {}, {}},
    };
    for (const Case& c : cases) {
        QSettings().remove(IcsFolderCalendarService::folderSettingsKey());
        if (c.folder)
            calendar.chooseFolder(*c.folder);
        const auto home = makeHome();
        home->activate();
        EXPECT_EQ(home->upcoming()->form(), c.form) << c.name;
        EXPECT_EQ(home->upcoming()->noticeTitle(), c.title) << c.name;
        EXPECT_EQ(home->upcoming()->noticeActionTitle(), c.action) << c.name;
    }
}

TEST_F(HomeUpcomingTest, Continue_GrantsAccessToTheChosenFolderAndLoads)
{
    // Given no folder chosen yet
    writeEvents(localEvent(u"a"_s, u"Planning"_s, 1, u"100000"_s, u"110000"_s));
    QSettings().remove(IcsFolderCalendarService::folderSettingsKey());
    const auto home = makeHome();
    home->activate();
    QSignalSpy form(home->upcoming(), &UpcomingMeetingsViewModel::formChanged);
    ASSERT_EQ(home->upcoming()->form(), UpcomingMeetingsViewModel::Connect);

    // When the user picks the folder in the chooser
    home->upcoming()->chooseFolder(QUrl::fromLocalFile(calendarFolder.path()));

    // Then the panel shows its meetings and the folder is remembered
    EXPECT_EQ(form.count(), 1);
    EXPECT_EQ(home->upcoming()->form(), UpcomingMeetingsViewModel::Events);
    EXPECT_EQ(column(*home->upcoming()->today(), "title"), QStringList{u"Planning"_s});
    EXPECT_EQ(QSettings().value(IcsFolderCalendarService::folderSettingsKey()).toString(), calendarFolder.path());
}

TEST_F(HomeUpcomingTest, AccessOff_KeepsTheLastMeetingsAndOpensTheSettings)
{
    writeEvents(localEvent(u"a"_s, u"Planning"_s, 1, u"100000"_s, u"110000"_s));
    const auto home = makeHome();
    home->activate();

    calendar.chooseFolder(calendarFolder.filePath(u"gone"_s));
    home->activate();
    home->upcoming()->openSettings();

    EXPECT_EQ(home->upcoming()->form(), UpcomingMeetingsViewModel::AccessOff);
    EXPECT_EQ(home->upcoming()->today()->rowCount(), 1) << "the load leaves the lists as they were";
    EXPECT_EQ(appState->sidebarSelection(), SidebarSection::settings);
}

// ---------------------------------------------------------------------------------------------
// Imminent meeting card and the on-device AI banner

TEST_F(HomeViewModelTest, ImminentCard_FollowsTheImminentEventAndTheRecording)
{
    const auto home = makeHome();
    const ImminentMeetingViewModel& card = *home->imminent();
    QSignalSpy visible(&card, &ImminentMeetingViewModel::visibleChanged);
    EXPECT_FALSE(card.visible());

    const QDateTime start = local(1, 10, 5);
    appState->setImminentEvent(UpcomingEvent{u"x"_s, u"Board meeting"_s, start, start.addSecs(3600), std::nullopt,
                                             {}, MeetingPlatform::teams});
    EXPECT_TRUE(card.visible());
    EXPECT_EQ(card.title(), u"Board meeting"_s);
    EXPECT_EQ(card.startText(), shortTime(QTime(10, 5)));
    EXPECT_TRUE(card.canRecord());

    setRecording(true);
    EXPECT_FALSE(card.canRecord());

    appState->setImminentEvent(std::nullopt);
    EXPECT_FALSE(card.visible());
    EXPECT_EQ(visible.count(), 2);
}

TEST_F(HomeViewModelTest, IntelligenceBanner_ShowsWhyMinutesCannotBeWritten)
{
    struct Case {
        const char* name;
        IntelligenceStatus status;
        bool installable; ///< the application can install the model
        bool visible;
        bool button;
        QString message;
    };
    const Case cases[] = {
        {"ready", IntelligenceStatus::ready(), true, false, false, {}},
        {"not enabled", IntelligenceStatus::notEnabled(), true, true, true,
         u"Install it in Settings > On-device AI. The model may take a few minutes to download."_s},
        {"not enabled, nothing to install yet", IntelligenceStatus::notEnabled(), false, true, false,
         u"The language model that writes minutes can't be installed in this version yet. Recording and "
         u"transcription still work."_s},
        {"downloading", IntelligenceStatus::modelDownloading(), true, true, false,
         u"You can continue — minutes will be available once the download finishes."_s},
        {"not eligible", IntelligenceStatus::deviceNotEligible(), true, true, false,
         u"Velmora needs a computer with a 64-bit ARM processor, or an x86-64 processor with AVX2, to generate "
         u"minutes. Recording and transcription still work."_s},
        {"unknown, reason not shown", IntelligenceStatus::unknown(u"llama: tensor mismatch"_s), true, true, false,
         u"Recording and transcription work; minutes will be generated once it is available."_s},
    };
    for (const Case& c : cases) {
        intelligence.status = c.status;
        intelligence.installable = c.installable;
        const auto home = makeHome();
        EXPECT_FALSE(home->intelligence()->visible()) << c.name << ": no banner before the screen appears";

        home->activate();

        EXPECT_EQ(home->intelligence()->visible(), c.visible) << c.name;
        EXPECT_EQ(home->intelligence()->showsSettingsButton(), c.button) << c.name;
        EXPECT_EQ(home->intelligence()->message(), c.message) << c.name;
    }
}

TEST_F(HomeViewModelTest, IntelligenceBanner_FollowsTheInstalledLanguageModel)
{
    // Given the application's own language model status over a model folder of this test
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QSettings defaults;
    const QByteArray file = testing::GgufBytes{.architecture = "qwen2"}.bytes();
    const LanguageModelEntry entry{{u"tiny"_s, u"Tiny"_s, u"tiny.gguf"_s, file.size(), {}, QCryptographicHash::Sha256, {}},
                                   LanguageModelKind::textGeneration,
                                   {u"en"_s}};
    const ModelStore store = languageModelStore({entry.file}, folder.path());
    bool installing = false;
    const LanguageModelAvailability availability({entry}, store, true, [&] { return installing; });
    LanguageModelIntelligenceStatus thisBuild(availability, defaults, [] {});
    auto home = std::make_unique<HomeViewModel>(*appState, calendar, thisBuild, entrances, [this] { return now; });

    // When no model is installed, the banner leads to the settings where one is installed
    home->activate();
    EXPECT_EQ(thisBuild.current(), IntelligenceStatus::notEnabled());
    EXPECT_TRUE(home->intelligence()->visible());
    EXPECT_TRUE(home->intelligence()->showsSettingsButton());
    EXPECT_TRUE(home->intelligence()->message().contains(u"Settings > On-device AI"_s));

    // While one downloads, the banner says minutes come once it finishes
    installing = true;
    home->activate();
    EXPECT_EQ(thisBuild.current(), IntelligenceStatus::modelDownloading());
    EXPECT_FALSE(home->intelligence()->showsSettingsButton());

    // Once it is installed and chosen, the model is ready and the banner is gone
    installing = false;
    ASSERT_TRUE(testing::writeFile(store.path(entry.file), file));
    store.choose(u"tiny"_s, defaults);
    home->activate();
    EXPECT_EQ(thisBuild.current(), IntelligenceStatus::ready());
    EXPECT_FALSE(home->intelligence()->visible());
    defaults.clear();
}

TEST_F(HomeViewModelTest, IntelligenceBanner_DisappearsWhenTheModelBecomesReadyOnTheNextActivation)
{
    intelligence.status = IntelligenceStatus::notEnabled();
    const auto home = makeHome();
    home->activate();
    QSignalSpy visible(home->intelligence(), &IntelligenceBannerViewModel::visibleChanged);

    home->intelligence()->openSettings();
    intelligence.status = IntelligenceStatus::ready();
    EXPECT_TRUE(home->intelligence()->visible()) << "not while the screen stays in front";
    home->activate();

    EXPECT_EQ(intelligence.settingsOpened, 1);
    EXPECT_FALSE(home->intelligence()->visible());
    EXPECT_EQ(visible.count(), 1);
}

} // namespace
} // namespace tessaro
