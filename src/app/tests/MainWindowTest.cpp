#include "app/AppState.h"
#include "app/AppVersion.h"
#include "app/LaunchMode.h"
#include "app/TessaroApp.h"
#include "app/tests/StartedApplication.h"
#include "app/view/RootViewModel.h"
#include "platform/testing/ScreenTesting.h"
#include "store/PipelineErrorLog.h"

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
#include <QScopeGuard>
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
        return testing::startApplication(m_app);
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
        QQuickItem* settings = item(window, u"sidebar.settings"_s);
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

    /// Opens the diagnostics from the settings overview, as the user does.
    static void openDiagnostics(QQuickWindow* window)
    {
        QQuickItem* row = item(window, u"settings.diagnostics"_s);
        ASSERT_TRUE(row);
        scrollTo(window, row);
        click(window, row);
        ASSERT_TRUE(QTest::qWaitFor([&] { return item(window, u"diagnostics.back"_s) != nullptr; }, 5000));
        ASSERT_TRUE(settled(window));
    }

    /// Whether the settings' pages have stopped moving: they take no clicks while they slide.
    static bool settled(QQuickWindow* window)
    {
        return QTest::qWaitFor(
            [&] {
                QQuickItem* page = item(window, u"settings.page"_s);
                return page && !page->property("busy").toBool();
            },
            5000);
    }

    /// Whether the settings overview shows again, the diagnostics gone.
    static bool backOnTheOverview(QQuickWindow* window)
    {
        return QTest::qWaitFor(
                   [&] { return item(window, u"diagnostics.screen"_s) == nullptr && item(window, u"settings.overview"_s); },
                   5000)
            && settled(window);
    }

    /// Draws the window in the stored appearance ("light" or "dark").
    static void setAppearance(QQuickWindow* window, const QString& appearance)
    {
        QQmlEngine* engine = qmlEngine(window);
        ASSERT_TRUE(engine);
        testing::setAppearance(*engine, appearance);
    }

    /// Saves "<name>.png" in the light appearance and "<name>-dark.png" in the dark one.
    static void saveInBothAppearances(QQuickWindow* window, const QString& name)
    {
        for (const QString& appearance : {u"light"_s, u"dark"_s}) {
            setAppearance(window, appearance);
            QSignalSpy frame(window, &QQuickWindow::frameSwapped);
            ASSERT_TRUE(frame.wait(5000));
            QTest::qWait(300); // the colours cross-fade
            saveScreenshot(window, name + (appearance == u"dark"_s ? u"-dark.png"_s : u".png"_s));
        }
        setAppearance(window, u"light"_s);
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

    // And each sidebar row is identified by its section's raw value
    QStringList rows = testing::visibleNames(window->contentItem(), u"sidebar."_s);
    rows.sort();
    EXPECT_EQ(rows, (QStringList{u"sidebar.calendar"_s, u"sidebar.home"_s, u"sidebar.meetings"_s, u"sidebar.record"_s,
                                 u"sidebar.settings"_s}));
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
    for (const QString& appearance : QStringList{u"light"_s, u"dark"_s}) {
        setAppearance(window, appearance);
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
    QQuickItem* settings = item(window, u"sidebar.settings"_s);
    ASSERT_TRUE(settings);
    click(window, settings);

    // Then the settings page is shown, and its diagnostics row opens the diagnostics screen
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(window, u"settings.page"_s) != nullptr; }, 5000));
    QSignalSpy frame(window, &QQuickWindow::frameSwapped);
    ASSERT_TRUE(frame.wait(5000));
    saveScreenshot(window, u"main-window-settings.png"_s);
    // With nothing managed the Organization card stays, without rows and without the managed label
    EXPECT_TRUE(item(window, u"settings.organization"_s));
    EXPECT_TRUE(testing::visibleNames(window->contentItem(), u"settings.managed"_s).isEmpty());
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

TEST_F(MainWindowTest, EveryScreenNamesTheProductVelmora)
{
    // Given the application on its home screen
    QQuickWindow* window = start();
    ASSERT_TRUE(window);
    auto textsShown = [&] {
        QStringList texts;
        for (QQuickItem* shown : testing::visibleItems(window->contentItem())) {
            const QString text = shown->property("text").toString();
            if (!text.isEmpty())
                texts << text;
        }
        return texts;
    };
    QSignalSpy frame(window, &QQuickWindow::frameSwapped);

    // When the user visits every section of the sidebar
    const QStringList sections = testing::visibleNames(window->contentItem(), u"sidebar."_s);
    ASSERT_GE(sections.size(), 4);
    for (const QString& section : sections) {
        click(window, item(window, section));
        ASSERT_TRUE(frame.wait(5000));

        // Then no text on it calls the product by its code name
        for (const QString& text : textsShown())
            EXPECT_FALSE(text.contains(u"Tessaro"_s, Qt::CaseInsensitive)) << section.toStdString() << ": " << text.toStdString();
    }

    // And the release notes open under "What's new in version" and the running version, naming Velmora
    openSettings(window);
    QQuickItem* whatsNewRow = item(window, u"settings.about.whatsNew"_s);
    ASSERT_TRUE(whatsNewRow);
    scrollTo(window, whatsNewRow);
    click(window, whatsNewRow);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(window, u"whatsNew.continue"_s) != nullptr; }, 5000));
    const QStringList sheet = textsShown();
    const QString version = AppVersion::current().shortVersion.value_or(QString());
    EXPECT_TRUE(sheet.contains(u"What's new in version %1"_s.arg(version))) << sheet.join(u" | "_s).toStdString();
    EXPECT_TRUE(std::any_of(sheet.cbegin(), sheet.cend(), [](const QString& text) { return text.contains(u"Velmora"_s); }));
    for (const QString& text : sheet)
        EXPECT_FALSE(text.contains(u"Tessaro"_s, Qt::CaseInsensitive)) << text.toStdString();
}

TEST_F(MainWindowTest, SettingsAppearanceTurnsTheWholeWindowDarkAndLight)
{
    // Given the application in its light appearance, on the settings page
    QSettings().setValue(u"appearance"_s, u"light"_s);
    QQuickWindow* window = start();
    ASSERT_TRUE(window);
    openSettings(window);
    QQuickItem* card = item(window, u"settings.appearanceCard"_s);
    ASSERT_TRUE(card);
    scrollTo(window, card);
    QQuickItem* picker = item(window, u"settings.appearance"_s);
    ASSERT_TRUE(picker);
    // The picker's indicator glides to a new selection; the screenshots show where it comes to rest.
    auto settled = [&] { return QTest::qWaitFor([&] { return !picker->property("gliding").toBool(); }, 5000); };
    ASSERT_TRUE(settled());
    const QColor lightBackground = window->grabWindow().pixelColor(window->width() - 8, window->height() - 8);
    saveScreenshot(window, u"main-window-settings-appearance-light.png"_s);

    // When the user picks "Dark"
    click(window, item(window, u"settings.appearance.dark"_s));
    ASSERT_TRUE(settled());

    // Then the choice is stored and the whole window turns dark
    EXPECT_EQ(QSettings().value(u"appearance"_s).toString(), u"dark"_s);
    const QColor darkBackground = window->grabWindow().pixelColor(window->width() - 8, window->height() - 8);
    EXPECT_LT(darkBackground.lightnessF(), 0.3) << darkBackground.name().toStdString();
    EXPECT_GT(lightBackground.lightnessF(), 0.7) << lightBackground.name().toStdString();
    saveScreenshot(window, u"main-window-settings-appearance-dark.png"_s);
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

TEST_F(MainWindowTest, DiagnosticsLeadBackToSettingsEveryWay)
{
    // Given the diagnostics opened from the settings
    QQuickWindow* window = start();
    ASSERT_TRUE(window);
    openSettings(window);
    openDiagnostics(window);
    saveInBothAppearances(window, u"main-window-diagnostics"_s);

    // Then its Back control, Escape, Alt+Left and Settings in the sidebar each return to the overview
    click(window, item(window, u"diagnostics.back"_s));
    EXPECT_TRUE(backOnTheOverview(window)) << "Back";

    openDiagnostics(window);
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(backOnTheOverview(window)) << "Escape";

    openDiagnostics(window);
    QTest::keyClick(window, Qt::Key_Left, Qt::AltModifier);
    EXPECT_TRUE(backOnTheOverview(window)) << "Alt+Left";

    openDiagnostics(window);
    click(window, item(window, u"sidebar.settings"_s));
    EXPECT_TRUE(backOnTheOverview(window)) << "Settings in the sidebar";

    // And Escape on the overview goes nowhere
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(item(window, u"settings.overview"_s));
}

TEST_F(MainWindowTest, EscapeClosesTheDiagnosticsQuestionBeforeLeavingTheScreen)
{
    // Given a logged failure, and the question before clearing the log open on the diagnostics
    PipelineErrorEvent failure;
    failure.meetingID = QUuid::createUuid();
    failure.appVersion = u"0.1.0 (1)"_s;
    failure.occurredAt = QDateTime(QDate(2026, 3, 2), QTime(9, 5), Qt::UTC);
    PipelineErrorLog::shared().append(failure);
    const auto clearLog = qScopeGuard([] { (void)PipelineErrorLog::shared().clear(); });
    QQuickWindow* window = start();
    ASSERT_TRUE(window);
    openSettings(window);
    openDiagnostics(window);
    QQuickItem* clear = item(window, u"diagnostics.clear"_s);
    ASSERT_TRUE(clear && clear->isEnabled());
    click(window, clear);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(window, u"diagnostics.clear.confirm"_s) != nullptr; }, 5000));

    // When the user presses Escape
    QTest::keyClick(window, Qt::Key_Escape);

    // Then the question closes and the diagnostics stay, until the next Escape
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(window, u"diagnostics.clear.confirm"_s) == nullptr; }, 5000));
    EXPECT_TRUE(item(window, u"diagnostics.screen"_s));
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(backOnTheOverview(window));
}

TEST_F(MainWindowTest, EscapeClosesTheWhatsNewSheet)
{
    // Given the release notes opened from the settings
    QQuickWindow* window = start();
    ASSERT_TRUE(window);
    openSettings(window);
    QQuickItem* whatsNewRow = item(window, u"settings.about.whatsNew"_s);
    ASSERT_TRUE(whatsNewRow);
    scrollTo(window, whatsNewRow);
    click(window, whatsNewRow);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(window, u"whatsNew.continue"_s) != nullptr; }, 5000));

    // When the user presses Escape
    QTest::keyClick(window, Qt::Key_Escape);

    // Then the sheet closes and the settings stay
    EXPECT_TRUE(QTest::qWaitFor([&] { return item(window, u"whatsNew.continue"_s) == nullptr; }, 5000));
    EXPECT_TRUE(item(window, u"settings.overview"_s));
}

TEST_F(MainWindowTest, VocabularySaysWhyARepeatedTermIsNotAddedAndReturnAddsInEitherField)
{
    // Given the settings of a library that knows "Orvanta"
    addVocabularyTerm(u"Orvanta"_s, QString());
    QQuickWindow* window = start();
    ASSERT_TRUE(window);
    openSettings(window);
    QQuickItem* term = item(window, u"settings.vocabulary.term"_s);
    QQuickItem* hint = item(window, u"settings.vocabulary.hint"_s);
    ASSERT_TRUE(term && hint);
    scrollTo(window, term);

    // When the same term is typed in other letters and entered
    term->forceActiveFocus();
    typeText(window, " orvanta");
    QTest::keyClick(window, Qt::Key_Return);

    // Then it is not added, and the field says why
    QQuickItem* message = item(window, u"settings.vocabulary.termMessage"_s);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->property("text").toString(), u"\u201COrvanta\u201D is already in your vocabulary."_s);
    EXPECT_FALSE(item(window, u"settings.vocabulary.add"_s)->isEnabled());
    EXPECT_EQ(testing::visibleNames(window->contentItem(), u"settings.vocabulary.row."_s).size(), 1);
    QSignalSpy frame(window, &QQuickWindow::frameSwapped);
    ASSERT_TRUE(frame.wait(5000));
    saveScreenshot(window, u"main-window-vocabulary-repeated.png"_s);

    // When a new term is typed, and Return is pressed in the note field or Enter in the term field
    term->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    typeText(window, "Kubernetes");
    EXPECT_TRUE(item(window, u"settings.vocabulary.termMessage"_s) == nullptr);
    hint->forceActiveFocus();
    typeText(window, "Platform");
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return testing::visibleNames(window->contentItem(), u"settings.vocabulary.row."_s).size() == 2; }, 5000));
    term->forceActiveFocus();
    typeText(window, "Velmora");
    QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier);

    // Then each is added, and the fields are empty again
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return testing::visibleNames(window->contentItem(), u"settings.vocabulary.row."_s).size() == 3; }, 5000));
    EXPECT_TRUE(term->property("text").toString().isEmpty());
    EXPECT_TRUE(hint->property("text").toString().isEmpty());
}

} // namespace
} // namespace tessaro
