#include "app/AppState.h"
#include "app/LaunchMode.h"
#include "app/TessaroApp.h"
#include "app/view/RootViewModel.h"
#include "designsystem/view/Theme.h"
#include "platform/testing/ScreenTesting.h"

#include "store/ModelContainerStore.h"
#include "store/VocabularyTerm.h"
#include "transcription/PersonalVocabulary.h"
#include "transcription/SpeechModelStore.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QtMath>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>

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
        QDir(SpeechModelStore::defaultFolder()).removeRecursively();
        QSettings().clear();
    }

    void TearDown() override
    {
        m_app.reset();
        QDir(SpeechModelStore::defaultFolder()).removeRecursively();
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

    void addVocabularyTerm(const QString& term, const QString& hint)
    {
        auto files = FileStore::create().value();
        auto store = ModelContainerStore::open(files, {}).value();
        store->context().insert(std::make_shared<VocabularyTerm>(QUuid::createUuid(), term, hint,
                                                                 QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC)));
        ASSERT_TRUE(store->save().has_value());
    }

    /// Puts a file of the model's published size where the application looks for installed
    /// models; sparse, so it costs no disk.
    static void installSpeechModel(const QString& id)
    {
        QSettings defaults;
        const SpeechModelStore store(defaultSpeechModels(defaults));
        const auto model = speechModel(store.models(), id);
        ASSERT_TRUE(model);
        ASSERT_TRUE(QDir().mkpath(store.folder()));
        QFile file(store.path(*model));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(model->sizeBytes));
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

    static void openSettings(QQuickWindow* window)
    {
        QQuickItem* settings = item(window, u"root.section.settings"_s);
        ASSERT_TRUE(settings);
        click(window, settings);
        ASSERT_TRUE(QTest::qWaitFor([&] { return item(window, u"settings.page"_s) != nullptr; }, 5000));
    }

    /// Scrolls the settings page until `target` is in view, as the user would before clicking it.
    static void scrollTo(QQuickWindow* window, QQuickItem* target)
    {
        QQuickItem* overview = item(window, u"settings.overview"_s);
        ASSERT_TRUE(overview && target);
        auto* content = overview->property("contentItem").value<QQuickItem*>();
        ASSERT_TRUE(content);
        const qreal bottom = std::max(0.0, overview->property("contentHeight").toReal() - overview->height());
        const qreal top = target->mapToItem(content, QPointF(0, 0)).y() - 24;
        overview->setProperty("contentY", std::clamp(top, 0.0, bottom));
    }

    static qreal sceneTop(QQuickItem* target) { return target->mapToScene(QPointF(0, 0)).y(); }

    /// Types ASCII text into the focused item, one key at a time.
    static void typeText(QWindow* window, const char* text)
    {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(window, *c);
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

TEST_F(MainWindowTest, RefusedSaveIsTakenBackAndShownUntilDismissed)
{
    // Given a meeting, and a library that refuses links to calendar events
    addMeetings(1);
    QQuickWindow* window = start();
    ASSERT_TRUE(window);
    QQuickItem* rootView = item(window, u"root.view"_s);
    ASSERT_TRUE(rootView);
    auto* viewModel = rootView->property("viewModel").value<RootViewModel*>();
    ASSERT_TRUE(viewModel);
    AppState& state = *viewModel->appState();
    const auto meeting = state.store().fetchMeetings().value().front();
    sqlite3* db = nullptr;
    sqlite3_open(ModelContainerStore::defaultDatabasePath().toUtf8().constData(), &db);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TRIGGER refuse BEFORE INSERT ON CalendarEventRef "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    // When the meeting is linked to an event
    state.attachCalendarEvent(*meeting, UpcomingEvent{u"EV-1"_s, u"Board review"_s, {}, {}, std::nullopt, {}, {}});

    // Then the link is taken back and the window says so, readable in both appearances
    EXPECT_EQ(meeting->title, u"Meeting 1"_s);
    EXPECT_FALSE(meeting->calendarRef);
    EXPECT_FALSE(state.store().context().hasChanges());
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(window, u"root.saveError"_s) != nullptr; }, 5000));
    auto* theme = qmlEngine(rootView)->singletonInstance<Theme*>(qmlTypeId("Tessaro.DesignSystem", 1, 0, "Theme"));
    ASSERT_TRUE(theme);
    for (const QString& appearance : QStringList{u"light"_s, u"dark"_s}) {
        theme->settings()->setAppearance(appearance);
        QSignalSpy frame(window, &QQuickWindow::frameSwapped);
        window->update();
        EXPECT_TRUE(frame.wait(5000));
        saveScreenshot(window, u"main-window-save-error-%1.png"_s.arg(appearance));
    }

    // And the message goes when dismissed
    state.dismissSaveError();
    EXPECT_TRUE(QTest::qWaitFor([&] { return item(window, u"root.saveError"_s) == nullptr; }, 5000));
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
    scrollTo(window, whatsNewRow);
    click(window, whatsNewRow);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(window, u"whatsNew.continue"_s) != nullptr; }, 5000));
    ASSERT_TRUE(frame.wait(5000));
    saveScreenshot(window, u"main-window-whats-new.png"_s);
    click(window, item(window, u"whatsNew.continue"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(window, u"whatsNew.continue"_s) == nullptr; }, 5000));

    QQuickItem* diagnostics = item(window, u"settings.diagnostics"_s);
    ASSERT_TRUE(diagnostics);
    scrollTo(window, diagnostics);
    click(window, diagnostics);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(window, u"diagnostics.screen"_s) != nullptr; }, 5000));
}

TEST_F(MainWindowTest, SettingsShowTranscriptionAndTheVocabularyOfTheLibrary)
{
    // Given a library with a vocabulary term, and the base speech model in the data folder
    addVocabularyTerm(u"Kubernetes"_s, u"Container platform we deploy on"_s);
    installSpeechModel(u"base"_s);
    QQuickWindow* window = start();
    ASSERT_TRUE(window);

    // When the user opens Settings
    openSettings(window);

    // Then the transcription card lists the models as installed on this computer, and the
    // vocabulary card the library's term, both above About and Troubleshooting
    QQuickItem* transcription = item(window, u"settings.transcription"_s);
    QQuickItem* vocabulary = item(window, u"settings.vocabulary"_s);
    QQuickItem* about = item(window, u"settings.about.whatsNew"_s);
    QQuickItem* diagnostics = item(window, u"settings.diagnostics"_s);
    ASSERT_TRUE(transcription && vocabulary && about && diagnostics);
    EXPECT_LT(sceneTop(transcription), sceneTop(vocabulary));
    EXPECT_LT(sceneTop(vocabulary), sceneTop(about));
    EXPECT_LT(sceneTop(about), sceneTop(diagnostics));
    EXPECT_EQ(testing::visibleNames(window->contentItem(), u"speechModel.remove."_s),
              QStringList{u"speechModel.remove.base"_s});
    QStringList installable = testing::visibleNames(window->contentItem(), u"speechModel.install."_s);
    installable.sort();
    EXPECT_EQ(installable, (QStringList{u"speechModel.install.small"_s, u"speechModel.install.tiny"_s}));
    EXPECT_EQ(testing::visibleNames(window->contentItem(), u"settings.vocabulary.row."_s),
              QStringList{u"settings.vocabulary.row.0"_s});

    // And the whole page, in a window tall enough for it, draws both cards
    auto* overview = qobject_cast<QQuickItem*>(item(window, u"settings.overview"_s));
    ASSERT_TRUE(overview);
    window->resize(window->width(), qCeil(overview->property("contentHeight").toReal()));
    QSignalSpy frame(window, &QQuickWindow::frameSwapped);
    ASSERT_TRUE(frame.wait(5000));
    saveScreenshot(window, u"main-window-settings-transcription.png"_s);
}

TEST_F(MainWindowTest, VocabularyTermAddedInSettingsIsKeptInTheLibrary)
{
    // Given the settings of an empty library
    QQuickWindow* window = start();
    ASSERT_TRUE(window);
    openSettings(window);
    QQuickItem* term = item(window, u"settings.vocabulary.term"_s);
    ASSERT_TRUE(term);

    // When a term is typed and entered
    term->forceActiveFocus();
    typeText(window, "Orvanta");
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return item(window, u"settings.vocabulary.row.0"_s) != nullptr; }, 5000));

    // Then the library holds it, and the next start shows it again
    m_app.reset();
    {
        auto files = FileStore::create().value();
        auto store = ModelContainerStore::open(files, {}).value();
        const auto terms = fetchVocabularyTerms(store->context());
        ASSERT_EQ(terms.size(), 1u);
        EXPECT_EQ(terms.front()->term, u"Orvanta"_s);
    }
    window = start();
    ASSERT_TRUE(window);
    openSettings(window);
    EXPECT_EQ(testing::visibleNames(window->contentItem(), u"settings.vocabulary.row."_s),
              QStringList{u"settings.vocabulary.row.0"_s});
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
