#include "app/LaunchMode.h"
#include "app/TessaroApp.h"
#include "platform/testing/ScreenTesting.h"

#include "store/ModelContainerStore.h"

#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

/// The real application over a library in the test's private data folder.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile::remove(ModelContainerStore::defaultDatabasePath());
        QFile::remove(ModelContainerStore::defaultDatabasePath() + u"-wal"_s);
        QFile::remove(ModelContainerStore::defaultDatabasePath() + u"-shm"_s);
    }

    void addMeetings(int count)
    {
        auto files = FileStore::create().value();
        auto store = ModelContainerStore::open(files, {}).value();
        const QDateTime start(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
        for (int n = 0; n < count; ++n) {
            const QDateTime at = start.addDays(n);
            auto meeting = std::make_shared<Meeting>(QUuid::createUuid(), u"Meeting %1"_s.arg(n + 1), at,
                                                     at.addSecs(1800), MeetingMode::inPerson, MeetingStatus::ready,
                                                     std::nullopt, std::nullopt, std::nullopt, false);
            store->context().insert(meeting);
        }
        ASSERT_TRUE(store->save().has_value());
    }

    /// Starts the application, waits for its first frame and returns the window.
    QQuickWindow* start()
    {
        m_app = std::make_unique<TessaroApp>(LaunchMode{});
        EXPECT_TRUE(m_app->showMainWindow());
        auto* window = qobject_cast<QQuickWindow*>(QGuiApplication::topLevelWindows().value(0));
        if (!window)
            return nullptr;
        QSignalSpy frame(window, &QQuickWindow::frameSwapped);
        EXPECT_TRUE(frame.wait(10000));
        return window;
    }

    static QQuickItem* item(QQuickWindow* window, const QString& name)
    {
        return testing::visibleItem(window->contentItem(), name);
    }

    static QStringList recentCards(QQuickWindow* window)
    {
        return testing::visibleNames(window->contentItem(), u"home.recent."_s);
    }

    static void click(QQuickWindow* window, QQuickItem* target)
    {
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    }

    static void saveScreenshot(QQuickWindow* window, const QString& name)
    {
        const QString folder = testing::screenshotFolder();
        const QImage image = window->grabWindow();
        ASSERT_FALSE(image.isNull());
        ASSERT_TRUE(image.save(folder + u'/' + name));
    }

    std::unique_ptr<TessaroApp> m_app;
};

TEST_F(MainWindowTest, OpensOnTheHomeScreenWithTheFiveNewestMeetings)
{
    // Given a library of seven meetings
    addMeetings(7);

    // When the application starts
    QQuickWindow* window = start();

    // Then its window shows the home screen with the five newest meetings
    ASSERT_TRUE(window);
    EXPECT_EQ(window->title(), u"Velmora"_s);
    EXPECT_EQ(window->size(), QSize(1100, 720));
    EXPECT_TRUE(item(window, u"home"_s));
    EXPECT_EQ(recentCards(window).size(), 5);
    saveScreenshot(window, u"main-window.png"_s);
}

TEST_F(MainWindowTest, EmptyLibraryInvitesTheFirstRecording)
{
    QQuickWindow* window = start();

    ASSERT_TRUE(window);
    EXPECT_TRUE(item(window, u"home.recentEmpty"_s));
    EXPECT_TRUE(recentCards(window).isEmpty());
    saveScreenshot(window, u"main-window-empty.png"_s);
}

TEST_F(MainWindowTest, SettingsShowReleaseNotesAndLeadToDiagnostics)
{
    QQuickWindow* window = start();
    ASSERT_TRUE(window);

    // When the user picks Settings in the sidebar
    QQuickItem* settings = item(window, u"root.section.settings"_s);
    ASSERT_TRUE(settings);
    click(window, settings);

    // Then the settings page is shown, and its diagnostics row opens the diagnostics screen
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(window, u"settings.page"_s) != nullptr; }, 5000));
    QSignalSpy frame(window, &QQuickWindow::frameSwapped);
    ASSERT_TRUE(frame.wait(5000));
    saveScreenshot(window, u"main-window-settings.png"_s);
    QQuickItem* whatsNewRow = item(window, u"settings.about.whatsNew"_s);
    ASSERT_TRUE(whatsNewRow);
    click(window, whatsNewRow);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(window, u"whatsNew.continue"_s) != nullptr; }, 5000));
    ASSERT_TRUE(frame.wait(5000));
    saveScreenshot(window, u"main-window-whats-new.png"_s);
    click(window, item(window, u"whatsNew.continue"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(window, u"whatsNew.continue"_s) == nullptr; }, 5000));

    QQuickItem* diagnostics = item(window, u"settings.diagnostics"_s);
    ASSERT_TRUE(diagnostics);
    click(window, diagnostics);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(window, u"diagnostics.screen"_s) != nullptr; }, 5000));
}

TEST_F(MainWindowTest, RecordSectionShowsTheLauncher)
{
    QQuickWindow* window = start();
    ASSERT_TRUE(window);

    click(window, item(window, u"root.record"_s));

    ASSERT_TRUE(QTest::qWaitFor([&] { return item(window, u"record.section"_s) != nullptr; }, 5000));
    QSignalSpy frame(window, &QQuickWindow::frameSwapped);
    ASSERT_TRUE(frame.wait(5000));
    saveScreenshot(window, u"main-window-record.png"_s);
}

} // namespace
} // namespace tessaro
