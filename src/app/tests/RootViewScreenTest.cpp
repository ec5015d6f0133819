#include "app/tests/HomeFixture.h"
#include "app/view/RootViewModel.h"
#include "processing/view/ProcessingPanelController.h"
#include "designsystem/view/Theme.h"
#include "platform/testing/ScreenTesting.h"

#include <QDir>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using Phase = RecordingSessionState::Phase;

/// The main window's content as the application places it, with the home screen as the one
/// section drawn; every other section shows its placeholder.
const QByteArray windowContent = R"(
import QtQuick
import Tessaro.DesignSystem
import Tessaro.App
import Tessaro.Processing

Item {
    id: window
    required property RootViewModel viewModel
    required property HomeViewModel home
    property ProcessingPanelController processingPanel: null
    Rectangle { anchors.fill: parent; color: Theme.colors.auroraBackground }
    RootView {
        anchors.fill: parent
        viewModel: window.viewModel
        processingPanel: window.processingPanel
        screens: ({ home: homeScreen })
    }
    Component {
        id: homeScreen
        HomeView { viewModel: window.home }
    }
}
)";

/// The main window's frame over the home screen's world, with a recording the test runs and a
/// quit the test counts.
class RootViewScreenTest : public testing::HomeFixture {
protected:
    static void SetUpTestSuite()
    {
        testing::prepareScreenTests();
    }

    void SetUp() override
    {
        HomeFixture::SetUp();
        entrances.insert(u"home"_s);
        m_warnings = std::make_unique<testing::WarningRecorder>();
        m_engine.addImportPath(u"qrc:/"_s);
        m_theme = testing::designTheme(m_engine);
        ASSERT_TRUE(m_theme);
        m_theme->settings()->setAppearance(u"light"_s);
        m_home = makeHome();
        m_root = std::make_unique<RootViewModel>(*appState, false, [this] { ++quits; });
        auto shown = testing::showScreen(m_engine, windowContent, QUrl(u"qrc:/Tessaro/App/tests/RootWindow.qml"_s),
                                         {{u"viewModel"_s, QVariant::fromValue(m_root.get())},
                                          {u"home"_s, QVariant::fromValue(m_home.get())}},
                                         QSize(1100, 720));
        m_item = std::move(shown.root);
        m_window = std::move(shown.window);
        ASSERT_TRUE(m_item);
        m_window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    void TearDown() override
    {
        m_item.reset();
        m_window.reset();
        appState->setActiveRecording(nullptr);
        EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u'\n').toStdString();
        m_warnings.reset();
    }

    void setPhase(Phase phase)
    {
        session.current = phase;
        appState->setActiveRecording(&session);
        appState->noteRecordingPhaseChanged();
    }

    QQuickItem* visible(const QString& name) const { return testing::visibleItem(m_window->contentItem(), name); }

    void click(QQuickItem* target)
    {
        ASSERT_TRUE(target);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());
    }

    /// Saves "<name>.png" in the light appearance and "<name>-dark.png" in the dark one, each a
    /// full drawing.
    void capture(const QString& name)
    {
        for (const QString& appearance : {u"light"_s, u"dark"_s}) {
            m_theme->settings()->setAppearance(appearance);
            QTest::qWait(400); // the colours cross-fade
            const QImage image = m_window->grabWindow();
            ASSERT_FALSE(image.isNull());
            EXPECT_GT(testing::distinctColours(image), 100) << name.toStdString();
            const QString file = name + (appearance == u"dark"_s ? u"-dark.png"_s : u".png"_s);
            EXPECT_TRUE(image.save(QDir(testing::screenshotFolder()).filePath(file))) << file.toStdString();
        }
        m_theme->settings()->setAppearance(u"light"_s);
    }

    int quits = 0;
    QQmlEngine m_engine;
    Theme* m_theme = nullptr;
    std::unique_ptr<HomeViewModel> m_home;
    std::unique_ptr<RootViewModel> m_root;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_item;
    std::unique_ptr<testing::WarningRecorder> m_warnings;
};

TEST_F(RootViewScreenTest, RecordingIndicator_ShowsOnEverySectionAndLeadsToTheRecording)
{
    // Given no recording, then a running one
    EXPECT_FALSE(visible(u"root.recordingIndicator"_s));
    setPhase(Phase::recording);

    // Then the sidebar shows it whatever section is shown
    for (const SidebarSection section :
         {SidebarSection::home, SidebarSection::meetings, SidebarSection::calendar, SidebarSection::settings}) {
        appState->setSidebarSelection(section);
        QQuickItem* indicator = visible(u"root.recordingIndicator"_s);
        ASSERT_TRUE(indicator) << rawValue(section).toStdString();
        EXPECT_EQ(indicator->property("text").toString(), u"Recording"_s);
    }
    appState->setSidebarSelection(SidebarSection::home);
    capture(u"sidebar-recording-home"_s);
    appState->setSidebarSelection(SidebarSection::meetings);
    setPhase(Phase::paused);
    EXPECT_EQ(visible(u"root.recordingIndicator"_s)->property("text").toString(), u"Recording paused"_s);
    capture(u"sidebar-recording-paused"_s);

    // When the user clicks it, the record section shows
    click(visible(u"root.recordingIndicator"_s));
    EXPECT_EQ(appState->sidebarSelection(), SidebarSection::record);

    // And once the recording is over the indicator goes
    setPhase(Phase::finished);
    EXPECT_FALSE(visible(u"root.recordingIndicator"_s));
}

TEST_F(RootViewScreenTest, ProcessingEntry_ShowsWhileMeetingsAreProcessedAndNoTrayIconShowsThem)
{
    // Given the processing panel's controller with nothing to show
    QSettings defaults;
    int panelRequests = 0;
    ProcessingPanelController panel(
        store(), defaults,
        [&](ProcessingPanelController&) {
            ++panelRequests;
            return std::unique_ptr<ProcessingPanelWindow>();
        },
        [](std::chrono::milliseconds) -> QCoro::Task<> { co_return; }, [](const QUuid&) {});
    m_item->setProperty("processingPanel", QVariant::fromValue(&panel));
    EXPECT_FALSE(visible(u"processingMenu.mainWindowEntry"_s));

    // When a meeting starts processing
    ProcessingSnapshot transcribing;
    transcribing.stage = ProcessingStage::transcribing;
    transcribing.fraction = 0.4;
    panel.update(QUuid::createUuid(), transcribing);

    // Then the sidebar leads to the panel, and a click asks for it
    QQuickItem* entry = visible(u"processingMenu.mainWindowEntry"_s);
    ASSERT_TRUE(entry);
    capture(u"sidebar-processing"_s);
    const int shownByTheRun = panelRequests;
    click(entry);
    EXPECT_EQ(panelRequests, shownByTheRun + 1);

    // And once a tray icon shows the meetings the entry goes
    panel.setTrayIconShowsMeetings(true);
    EXPECT_FALSE(visible(u"processingMenu.mainWindowEntry"_s));
    m_item->setProperty("processingPanel", QVariant());
}

TEST_F(RootViewScreenTest, CtrlQ_QuitsAtOnceWithoutARecording)
{
    QTest::keyClick(m_window.get(), Qt::Key_Q, Qt::ControlModifier);

    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(visible(u"root.quitConfirmation"_s));
}

TEST_F(RootViewScreenTest, CtrlQ_AsksFirstWhileRecording)
{
    // Given a running recording
    setPhase(Phase::recording);

    // When the user presses Ctrl+Q, then Escape
    QTest::keyClick(m_window.get(), Qt::Key_Q, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return visible(u"root.quitConfirmation.confirm"_s) != nullptr; }, 5000));
    capture(u"quit-while-recording"_s);
    QTest::keyClick(m_window.get(), Qt::Key_Escape);

    // Then the question closes and the recording goes on
    ASSERT_TRUE(QTest::qWaitFor([&] { return visible(u"root.quitConfirmation.confirm"_s) == nullptr; }, 5000));
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(session.stopRequests, 0);

    // When the user asks again and confirms
    QTest::keyClick(m_window.get(), Qt::Key_Q, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return visible(u"root.quitConfirmation.confirm"_s) != nullptr; }, 5000));
    click(visible(u"root.quitConfirmation.confirm"_s));

    // Then the recording is stopped and the application ends
    EXPECT_EQ(session.stopRequests, 1);
    EXPECT_EQ(quits, 1);
}

TEST_F(RootViewScreenTest, Escape_OnARootPageGoesNowhere)
{
    appState->setSidebarSelection(SidebarSection::meetings);

    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    QTest::keyClick(m_window.get(), Qt::Key_Left, Qt::AltModifier);

    EXPECT_EQ(appState->sidebarSelection(), SidebarSection::meetings);
}

} // namespace
} // namespace tessaro
