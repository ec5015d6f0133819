#include "app/tests/HomeFixture.h"
#include "platform/testing/ScreenTesting.h"

#include <QDir>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>



namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using testing::CalendarFolder;

// Every warning while the screen loads or draws is a fault of the screen.
/// The home screen filling the window.
const QByteArray windowContent = R"(
import QtQuick
import Tessaro.DesignSystem
import Tessaro.App

Item {
    id: window
    required property HomeViewModel viewModel
    HomeView { anchors.fill: parent; viewModel: window.viewModel }
}
)";

struct ScreenCase {
    const char* name;
    const char* appearance;
    bool withContent; ///< seven meetings, a calendar, the AI banner and an imminent meeting
};

class HomeScreenTest : public testing::HomeFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    static void SetUpTestSuite()
    {
        testing::prepareScreenTests();
    }

    void SetUp() override
    {
        HomeFixture::SetUp();
        m_warnings = std::make_unique<testing::WarningRecorder>();
        m_engine.addImportPath(u"qrc:/"_s);
    }

    void TearDown() override { m_warnings.reset(); }

    /// The meetings, calendar, model status and imminent meeting of a busy morning.
    void fillTheWorld()
    {
        const char* titles[] = {"Quarterly planning", "Design review", "Customer call: Acme", "1:1 with Marta",
                                "Hiring sync",        "Retro",         "Kick-off"};
        const MeetingStatus statuses[] = {MeetingStatus::ready,  MeetingStatus::processingAI, MeetingStatus::ready,
                                          MeetingStatus::failed, MeetingStatus::ready,        MeetingStatus::ready,
                                          MeetingStatus::ready};
        for (int i = 0; i < 7; ++i)
            addMeeting(QString::fromUtf8(titles[i]), local(1, 8).addDays(-i).addSecs(-i * 3600), 25 + 10 * i,
                       i % 3 == 1 ? MeetingMode::inPerson : MeetingMode::videoCall, statuses[i]);

        const QString zoom = u"LOCATION:https://acme.zoom.us/j/42"_s;
        const QString people = u"ATTENDEE;CN=Ana:mailto:ana@example.com\r\nATTENDEE;CN=Luis:mailto:luis@example.com"_s;
        ASSERT_TRUE(calendarFolder.writeCalendar(
            u"work.ics"_s, u"X-WR-CALNAME:Work\r\nX-APPLE-CALENDAR-COLOR:#3A7BFFFF"_s,
            CalendarFolder::event(u"a"_s, u"Product standup"_s, CalendarFolder::span(u"20260401T090000"_s, u"20260401T100000"_s), people)
                + CalendarFolder::event(u"b"_s, u"Design review"_s, CalendarFolder::span(u"20260401T113000"_s, u"20260401T123000"_s), zoom + u"\r\n"_s + people)
                + CalendarFolder::event(u"c"_s, u"Budget with finance"_s, CalendarFolder::span(u"20260402T150000"_s, u"20260402T160000"_s), people)
                + CalendarFolder::event(u"d"_s, u"Roadmap workshop"_s, CalendarFolder::span(u"20260403T100000"_s, u"20260403T120000"_s), zoom)));
        ASSERT_TRUE(calendarFolder.writeCalendar(
            u"personal.ics"_s, u"X-WR-CALNAME:Personal\r\nCOLOR:mediumseagreen"_s,
            CalendarFolder::event(u"e"_s, u"Call with the architect"_s, CalendarFolder::span(u"20260401T093500"_s, u"20260401T100000"_s), people)));
        calendar.chooseFolder(calendarFolder.path());
        intelligence.status = IntelligenceStatus::modelDownloading();
        const QDateTime start = local(1, 9, 35);
        appState->setImminentEvent(
            UpcomingEvent{u"e"_s, u"Call with the architect"_s, start, start.addSecs(1500), u"Personal"_s, {}, std::nullopt});
    }

    /// Shows the home screen in a window of the given size and the appearance of the case.
    std::unique_ptr<QQuickWindow> show(HomeViewModel& home, const QString& appearance, QSize size)
    {
        auto shown = testing::showInAppWindow(m_engine, appearance, windowContent,
                                              QUrl(u"qrc:/Tessaro/App/tests/HomeWindow.qml"_s),
                                              {{u"viewModel"_s, QVariant::fromValue(&home)}}, size);
        m_root = std::move(shown.root);
        return std::move(shown.window);
    }

    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_root;
    std::unique_ptr<testing::WarningRecorder> m_warnings;
};

TEST_P(HomeScreenTest, Appearance_DrawsTheWholeScreen)
{
    // Given the store, calendar and model status of the case, and cards that have entered already
    const ScreenCase& c = GetParam();
    if (c.withContent)
        fillTheWorld();
    entrances.insert(u"home"_s);
    const auto home = makeHome();

    // When the screen is shown and drawn
    const auto window = show(*home, QString::fromLatin1(c.appearance), QSize(1100, 1250));
    ASSERT_TRUE(window);
    const QImage image = window->grabWindow();

    // Then it draws a full picture with the sections of the case, without a single warning
    testing::keepScreenshot(image, u"home-%1.png"_s.arg(QString::fromLatin1(c.name)), 150);
    const QStringList shown = testing::visibleNames(m_root.get(), u"home."_s);
    EXPECT_TRUE(shown.contains(u"home.record"_s)) << shown.join(u", "_s).toStdString();
    EXPECT_TRUE(shown.contains(u"home.greeting"_s));
    const qsizetype recentCards = std::count_if(shown.begin(), shown.end(), [](const QString& name) {
        return name.startsWith(u"home.recent."_s);
    });
    if (c.withContent) {
        EXPECT_EQ(recentCards, 5);
        EXPECT_TRUE(shown.contains(u"home.intelligenceBanner"_s));
        EXPECT_TRUE(shown.contains(u"home.imminent"_s));
        EXPECT_FALSE(shown.contains(u"home.recentEmpty"_s));
        EXPECT_FALSE(shown.contains(u"home.calendarNotice"_s));
    } else {
        EXPECT_EQ(recentCards, 0);
        EXPECT_TRUE(shown.contains(u"home.recentEmpty"_s));
        EXPECT_TRUE(shown.contains(u"home.calendarNotice"_s));
        EXPECT_FALSE(shown.contains(u"home.intelligenceBanner"_s));
        EXPECT_FALSE(shown.contains(u"home.imminent"_s));
    }
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(HomeScreens, HomeScreenTest,
                         ::testing::Values(ScreenCase{"light", "light", true}, ScreenCase{"dark", "dark", true},
                                           ScreenCase{"empty-light", "light", false},
                                           ScreenCase{"empty-dark", "dark", false}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

class HomeImminentCardTest : public HomeScreenTest {};

TEST_P(HomeImminentCardTest, ImminentCard_AppearsWithinOneMonitorTick)
{
    // Given the home screen with the monitor running over an empty calendar folder
    const ScreenCase& c = GetParam();
    std::function<void()> tick;
    appState->setEventMonitorSource({
        .calendar = &calendar,
        .now = [this] { return now; },
        .repeat =
            [&tick](std::chrono::milliseconds, std::function<void()> monitorTick) {
                tick = std::move(monitorTick);
                return std::make_unique<QObject>();
            },
    });
    calendar.chooseFolder(calendarFolder.path());
    appState->startEventMonitor();
    ASSERT_TRUE(tick);
    entrances.insert(u"home"_s);
    const auto home = makeHome();
    const auto window = show(*home, QString::fromLatin1(c.appearance), QSize(1100, 900));
    ASSERT_TRUE(window);
    EXPECT_FALSE(testing::visibleNames(m_root.get(), u"home."_s).contains(u"home.imminent"_s));

    // When the calendar gains a meeting four minutes after the next tick, and the monitor ticks
    ASSERT_TRUE(calendarFolder.writeCalendar(
        u"work.ics"_s, u"X-WR-CALNAME:Work"_s,
        CalendarFolder::event(u"s"_s, u"Design review"_s, CalendarFolder::span(u"20260401T093500"_s, u"20260401T100000"_s),
                              u"ATTENDEE;CN=Ana:mailto:ana@example.com"_s)));
    now = now.addSecs(60);
    tick();

    // Then the red imminent-meeting card shows the meeting
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return testing::visibleNames(m_root.get(), u"home."_s).contains(u"home.imminent"_s); }, 5000));
    const QImage image = window->grabWindow();
    ASSERT_FALSE(image.isNull());
    const QString file = QDir(testing::screenshotFolder()).filePath(u"home-imminent-%1.png"_s.arg(QString::fromLatin1(c.name)));
    EXPECT_TRUE(image.save(file)) << file.toStdString();
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(HomeScreens, HomeImminentCardTest,
                         ::testing::Values(ScreenCase{"light", "light", false}, ScreenCase{"dark", "dark", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro
