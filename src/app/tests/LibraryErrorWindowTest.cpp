// A library that cannot be opened is shown, not crashed on: the application over a damaged, empty
// or unwritable library, in the test's private data folder, with the library's bytes checked.
#include "app/tests/StartedApplication.h"
#include "platform/testing/ScreenTesting.h"
#include "store/FileStore.h"
#include "store/ModelContainerStore.h"
#include "store/tests/doubles/LibraryDamage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

QString libraryPath()
{
    return ModelContainerStore::defaultDatabasePath();
}

void removeLibrary()
{
    for (const QString& suffix : {u""_s, u"-wal"_s, u"-shm"_s})
        QFile::remove(libraryPath() + suffix);
}

/// Writes a closed library of `meetings` finished meetings with their tracks, the newest left
/// `recording` as a crash leaves it.
void writeLibrary(int meetings)
{
    auto files = FileStore::create().value();
    auto store = ModelContainerStore::open(files, {}).value();
    testing::addMeetingsWithTracks(*store, meetings);
    auto newest = store->fetchMeetings(1).value().front();
    newest->set(&Meeting::status, MeetingStatus::recording);
    ASSERT_TRUE(store->save().has_value());
}

class LibraryErrorWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::prepareScreenTests();
        removeLibrary();
    }

    void TearDown() override
    {
        m_app.reset();
        removeLibrary();
    }

    /// Starts the application and waits for the first frame of its one window.
    QQuickWindow* start()
    {
        return testing::startApplication(m_app);
    }

    static QQuickItem* item(QQuickWindow* window, const QString& name)
    {
        return testing::visibleItem(window->contentItem(), name);
    }

    /// Saves "<name>-light.png" and "<name>-dark.png", and checks that every text below `checked`
    /// (the whole window by default) reads in both.
    static void saveInBothAppearances(QQuickWindow* window, const QString& name, QQuickItem* checked = nullptr)
    {
        for (const QString& appearance : {u"light"_s, u"dark"_s}) {
            testing::setAppearance(*qmlEngine(window), appearance);
            QSignalSpy frame(window, &QQuickWindow::frameSwapped);
            window->update();
            ASSERT_TRUE(frame.wait(5000));
            QTest::qWait(300); // the colours cross-fade
            const QImage image = window->grabWindow();
            ASSERT_FALSE(image.isNull());
            ASSERT_TRUE(image.save(QDir(testing::screenshotFolder()).filePath(u"%1-%2.png"_s.arg(name, appearance))));
            const QString report =
                testing::lowContrastReport(testing::textContrasts(image, checked ? checked : window->contentItem()));
            EXPECT_TRUE(report.isEmpty()) << name.toStdString() << " " << appearance.toStdString() << ":\n"
                                          << report.toStdString();
        }
        testing::setAppearance(*qmlEngine(window), u"light"_s);
    }

    std::unique_ptr<TessaroApp> m_app;
};

struct UnreadableCase {
    const char* name;
    bool (*damage)(const QString& path);
};

class LibraryErrorWindow_Unreadable : public LibraryErrorWindowTest,
                                      public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(LibraryErrorWindow_Unreadable, ShowsTheErrorWithThePathAndLeavesTheFileAsItWas)
{
    // Given a library damaged the case's way
    writeLibrary(6);
    ASSERT_TRUE(GetParam().damage(libraryPath()));
    const QByteArray before = testing::fileChecksum(libraryPath());

    // When the application starts
    QQuickWindow* window = start();

    // Then its window says, in plain words, that the library is damaged and where it is
    ASSERT_TRUE(window);
    ASSERT_TRUE(item(window, u"libraryError.screen"_s));
    EXPECT_FALSE(item(window, u"root.view"_s));
    EXPECT_EQ(item(window, u"libraryError.title"_s)->property("text").toString(),
              u"Velmora can't open your meeting library"_s);
    EXPECT_TRUE(item(window, u"libraryError.explanation"_s)->property("text").toString().contains(u"damaged"_s));
    EXPECT_EQ(item(window, u"libraryError.path"_s)->property("text").toString(), libraryPath());
    EXPECT_TRUE(item(window, u"libraryError.showInFiles"_s));
    EXPECT_TRUE(item(window, u"libraryError.quit"_s));
    saveInBothAppearances(window, u"library-error-%1"_s.arg(QLatin1String(GetParam().name)));

    // And, the application closed, not one byte of the library changed
    m_app.reset();
    EXPECT_EQ(testing::fileChecksum(libraryPath()), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, LibraryErrorWindow_Unreadable,
                         ::testing::Values(UnreadableCase{"truncated", testing::truncateToHalf},
                                           UnreadableCase{"garbage_first_page", testing::overwriteFirstPage}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LibraryErrorWindowTest, FolderThatCannotBeCreatedShowsTheErrorWindow)
{
    // Given a file where the library's folder of recordings belongs, so that it cannot be created
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString blocker = appData + u"/Tessaro"_s;
    QDir(blocker).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(appData));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const auto removeBlocker = qScopeGuard([&] { QFile::remove(blocker); });

    // When the application starts
    QQuickWindow* window = start();

    // Then its window says the folder cannot be written to, with the library's path
    ASSERT_TRUE(window);
    ASSERT_TRUE(item(window, u"libraryError.screen"_s));
    EXPECT_TRUE(item(window, u"libraryError.explanation"_s)->property("text").toString().contains(u"can't write"_s));
    EXPECT_EQ(item(window, u"libraryError.path"_s)->property("text").toString(), libraryPath());
    saveInBothAppearances(window, u"library-error-not-writable"_s);
}

TEST_F(LibraryErrorWindowTest, LibraryFailingTheCheckOpensReadOnlyWithANoticeAndRecoveryWritesNothing)
{
    // Given a library with an interrupted recording and one broken page in its track table
    writeLibrary(6);
    ASSERT_TRUE(testing::damageTable(libraryPath(), u"AudioTrack"_s));
    const QByteArray before = testing::fileChecksum(libraryPath());

    // When the application starts
    QQuickWindow* window = start();

    // Then the main window shows the meetings, under a notice that the library is read-only
    ASSERT_TRUE(window);
    ASSERT_TRUE(item(window, u"root.view"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(window, u"root.libraryNotice"_s) != nullptr; }, 5000));
    EXPECT_TRUE(testing::visibleNames(window->contentItem(), u"home.recent."_s).size() > 0);
    saveInBothAppearances(window, u"main-window-library-read-only"_s, item(window, u"root.libraryNotice"_s));

    // And, the application closed, recovery and the launch wrote nothing to it
    m_app.reset();
    EXPECT_EQ(testing::fileChecksum(libraryPath()), before);
}

TEST_F(LibraryErrorWindowTest, EmptyLibraryFileBesideMeetingFoldersOpensAsANewLibraryAndKeepsTheFolders)
{
    // Given an empty library file beside a meeting folder that holds audio
    auto files = FileStore::create().value();
    const QString folder = files.directory(QUuid::createUuid()).value();
    const auto removeFolder = qScopeGuard([&] { QDir(folder).removeRecursively(); });
    QFile audio(folder + u"/mic.caf"_s);
    ASSERT_TRUE(audio.open(QIODevice::WriteOnly));
    audio.write(QByteArray(96000, '\x22'));
    audio.close();
    const QByteArray audioBefore = testing::fileChecksum(audio.fileName());
    QFile empty(libraryPath());
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();

    // When the application starts
    QQuickWindow* window = start();

    // Then it opens its main window on a new library that can be written, and the audio is untouched
    ASSERT_TRUE(window);
    EXPECT_TRUE(item(window, u"root.view"_s));
    EXPECT_FALSE(item(window, u"libraryError.screen"_s));
    EXPECT_FALSE(item(window, u"root.libraryNotice"_s));
    EXPECT_TRUE(QFileInfo(libraryPath()).size() > 0);
    EXPECT_EQ(testing::fileChecksum(audio.fileName()), audioBefore);
}

} // namespace
} // namespace tessaro
