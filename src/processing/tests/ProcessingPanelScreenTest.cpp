#include "platform/testing/ScreenTesting.h"
#include "processing/tests/ProcessingPanelFixture.h"
#include "processing/view/ProcessingPanelEntryModel.h"
#include "processing/view/ProcessingTrayIcon.h"
#include "processing/view/QuickProcessingPanelWindow.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

/// The panel's screens under the offscreen platform: an engine with the processing module, the
/// controller of the fixture, warnings recorded.
class ProcessingPanelScreenFixture : public ProcessingPanelFixture {
protected:
    static void SetUpTestSuite() { testing::prepareScreenTests(); }

    void SetUp() override
    {
        ProcessingPanelFixture::SetUp();
        m_warnings = std::make_unique<testing::WarningRecorder>();
        engine.addImportPath(u"qrc:/"_s);
    }

    void TearDown() override
    {
        m_root.reset();
        m_window.reset();
        EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
        m_warnings.reset();
    }

    /// The meetings of a named scene: "transcribing" (one meeting at 0.4), "two" (one transcribing,
    /// one writing its minutes) or "failed" (one whose minutes are missing, one ready).
    void enterScene(const QString& scene)
    {
        if (scene == u"transcribing"_s) {
            controller->update(addMeeting(u"Quarterly budget review"_s), at(ProcessingStage::transcribing, 0.4));
        } else if (scene == u"two"_s) {
            controller->update(addMeeting(u"Release planning"_s), at(ProcessingStage::transcribing, 0.72));
            controller->update(addMeeting(u"Customer survey debrief"_s), at(ProcessingStage::writingMinutes));
        } else {
            const QUuid failed = addMeeting(u"Schedule check-in"_s);
            const QUuid ready = addMeeting(u"Design sync"_s);
            controller->update(failed, at(ProcessingStage::writingMinutes));
            controller->update(ready, at(ProcessingStage::buildingTimeline));
            controller->update(failed, at(ProcessingStage::minutesMissing, std::nullopt,
                                          u"The on-device model is not available.\n\nInstall a language model in "
                                          u"Settings, then retry."_s));
            controller->update(ready, at(ProcessingStage::ready));
        }
    }

    /// Shows QML `content` (an item taking `controller`) on the window background, as tall as it needs.
    void show(const QByteArray& content, const QString& appearance)
    {
        const QByteArray qml = R"(
import QtQuick
import Tessaro.DesignSystem
import Tessaro.Processing

Rectangle {
    id: pane
    required property ProcessingPanelController controller
    color: Theme.colors.auroraBackground
)" + content + "\n}\n";
        testing::setAppearance(engine, appearance);
        auto shown = testing::showScreen(engine, qml, QUrl(u"qrc:/Tessaro/Processing/tests/Pane.qml"_s),
                                         {{u"controller"_s, QVariant::fromValue(controller.get())}}, QSize(320, 620));
        m_window = std::move(shown.window);
        m_root = std::move(shown.root);
        ASSERT_TRUE(m_root);
    }

    /// Saves a picture of the window, cropped to `height`, and checks its texts read clearly.
    void screenshot(const QString& name, int height)
    {
        const QImage image = testing::grabWhenStill(*m_window, m_root.get());
        ASSERT_FALSE(image.isNull());
        testing::keepScreenshot(image.copy(0, 0, image.width(), height), name + u".png"_s, 30);
        EXPECT_EQ(testing::lowContrastReport(testing::textContrasts(image, m_root.get()), 3.0), QString())
            << name.toStdString();
    }

    QQmlEngine engine;
    std::unique_ptr<testing::WarningRecorder> m_warnings;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_root;
};

const QByteArray panelContent = R"(
    ProcessingPanelView {
        objectName: "panelView"
        width: pane.width
        entries: pane.controller.entries
        onOpenRequested: meetingID => pane.controller.openMeeting(meetingID)
    }
)";

struct SceneCase {
    const char* scene;
    const char* appearance;
    int cards;
};

class ProcessingPanelScreenTest : public ProcessingPanelScreenFixture,
                                  public ::testing::WithParamInterface<SceneCase> {};

TEST_P(ProcessingPanelScreenTest, Panel_DrawsOneCardPerMeeting)
{
    // Given the meetings of the scene
    const SceneCase& c = GetParam();
    enterScene(QString::fromLatin1(c.scene));
    testing::setReduceMotion(engine, true);

    // When the panel's cards are shown
    show(panelContent, QString::fromLatin1(c.appearance));

    // Then one card per meeting is drawn, each with its title and stage
    const auto cards = testing::namedItems(m_root.get(), u"processingPanel.meeting"_s);
    ASSERT_EQ(cards.size(), c.cards);
    const QQuickItem* view = testing::visibleItem(m_root.get(), u"panelView"_s);
    ASSERT_TRUE(view);
    screenshot(u"processing-panel-%1-%2"_s.arg(QString::fromLatin1(c.scene), QString::fromLatin1(c.appearance)),
               int(view->implicitHeight()));
}

const SceneCase sceneCases[] = {
    {"transcribing", "light", 1}, {"transcribing", "dark", 1}, {"two", "light", 2},
    {"two", "dark", 2},           {"failed", "light", 2},      {"failed", "dark", 2},
};

INSTANTIATE_TEST_SUITE_P(Scenes, ProcessingPanelScreenTest, ::testing::ValuesIn(sceneCases), [](const auto& info) {
    return std::string(info.param.scene) + "_" + info.param.appearance;
});

class ProcessingPanelScreenCardTest : public ProcessingPanelScreenFixture {};

TEST_F(ProcessingPanelScreenCardTest, TranscribingCard_ShowsStepPercentageBarAndTurningStep)
{
    // Given one meeting transcribing at 0.4, with motion on
    enterScene(u"transcribing"_s);
    show(panelContent, u"light"_s);

    // Then its card shows the step counter, the stage, 40 % and six steps
    const auto text = [this](const QString& name) {
        const QQuickItem* item = testing::visibleItem(m_root.get(), name);
        return item ? item->property("text").toString() : QString();
    };
    EXPECT_EQ(text(u"processingPanel.title"_s), u"Quarterly budget review"_s);
    EXPECT_EQ(text(u"processingPanel.stepText"_s), u"Step 1 of 5"_s);
    EXPECT_EQ(text(u"processingPanel.stage"_s), u"Transcribing"_s);
    EXPECT_EQ(text(u"processingPanel.percent"_s), QLocale().toString(40) + QLocale().percent());
    EXPECT_EQ(testing::namedItems(m_root.get(), u"processingPanel.step"_s).size(), 5);
    // And the bar is filled to 1.4/6 of its width
    const QQuickItem* track = testing::visibleItem(m_root.get(), u"processingPanel.progressTrack"_s);
    const QQuickItem* fill = testing::visibleItem(m_root.get(), u"processingPanel.progressFill"_s);
    ASSERT_TRUE(track && fill);
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::abs(fill->width() - track->width() * 1.4 / 6) < 0.5; }));
    // And only the current step's icon turns
    const auto icons = testing::namedItems(m_root.get(), u"processingPanel.stepIcon"_s);
    ASSERT_EQ(icons.size(), 5);
    const double before = icons[0]->rotation();
    ASSERT_TRUE(QTest::qWaitFor([&] { return icons[0]->rotation() != before; }));
    EXPECT_EQ(icons[1]->rotation(), 0);
}

TEST_F(ProcessingPanelScreenCardTest, ReducedMotion_CurrentStepStandsStill)
{
    // Given reduced motion and a meeting transcribing
    testing::setReduceMotion(engine, true);
    enterScene(u"transcribing"_s);
    show(panelContent, u"dark"_s);

    // Then the current step's icon does not turn
    const auto icons = testing::namedItems(m_root.get(), u"processingPanel.stepIcon"_s);
    ASSERT_EQ(icons.size(), 5);
    QTest::qWait(100);
    EXPECT_EQ(icons[0]->rotation(), 0);
    screenshot(u"processing-panel-reduced-motion-dark"_s, 260);
}

TEST_F(ProcessingPanelScreenCardTest, ReadyAndMissingCards_ShowNoBarOrSteps)
{
    // Given one meeting ready and one whose minutes are missing
    enterScene(u"failed"_s);
    show(panelContent, u"light"_s);

    // Then neither card shows a bar, a step counter or a step list; the failure reason shows
    EXPECT_TRUE(testing::visibleNames(m_root.get(), u"processingPanel.progress"_s).isEmpty());
    EXPECT_TRUE(testing::visibleNames(m_root.get(), u"processingPanel.stepText"_s).isEmpty());
    EXPECT_TRUE(testing::visibleNames(m_root.get(), u"processingPanel.step"_s).isEmpty());
    const QQuickItem* failure = testing::visibleItem(m_root.get(), u"processingPanel.failure"_s);
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->property("text").toString().startsWith(u"The on-device model"_s));
}

TEST_F(ProcessingPanelScreenCardTest, ClickOnACard_OpensItsMeeting)
{
    // Given two meetings on the panel
    enterScene(u"two"_s);
    show(panelContent, u"light"_s);
    const auto cards = testing::namedItems(m_root.get(), u"processingPanel.meeting"_s);
    ASSERT_EQ(cards.size(), 2);

    // When the second card is clicked
    const QPointF centre = cards[1]->mapToScene(QPointF(cards[1]->width() / 2, cards[1]->height() / 2));
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());

    // Then its meeting is opened
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front(), controller->session().meetingIDs[1]);
}

struct TrayCase {
    const char* appearance;
};

class ProcessingPanelTrayScreenTest : public ProcessingPanelScreenFixture,
                                      public ::testing::WithParamInterface<TrayCase> {};

TEST_P(ProcessingPanelTrayScreenTest, TrayPopup_ShowsHeadingCardsAndShowPanel)
{
    // Given two meetings being processed, with the panel hidden
    enterScene(u"two"_s);
    controller->hidePanel();
    testing::setReduceMotion(engine, true);
    testing::setAppearance(engine, QString::fromLatin1(GetParam().appearance));

    // When the tray popup is opened
    QQmlComponent component(&engine, QUrl(u"qrc:/Tessaro/Processing/qml/ProcessingTrayPopup.qml"_s));
    std::unique_ptr<QQuickWindow> popup(qobject_cast<QQuickWindow*>(
        component.createWithInitialProperties({{u"controller"_s, QVariant::fromValue(controller.get())}})));
    ASSERT_TRUE(popup) << component.errorString().toStdString();
    popup->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup.get()));

    // Then it lists both cards and offers "Show panel"
    QQuickItem* content = popup->contentItem();
    EXPECT_EQ(testing::namedItems(content, u"processingPanel.meeting"_s).size(), 2);
    QQuickItem* showPanel = testing::visibleItem(content, u"processingMenu.showPanel"_s);
    ASSERT_TRUE(showPanel);
    const QImage image = testing::grabWhenStill(*popup);
    testing::keepScreenshot(image, u"processing-tray-popup-%1.png"_s.arg(QString::fromLatin1(GetParam().appearance)),
                            30);
    EXPECT_EQ(testing::lowContrastReport(testing::textContrasts(image, content), 3.0), QString());

    // When "Show panel" is clicked
    const QPointF centre = showPanel->mapToScene(QPointF(showPanel->width() / 2, showPanel->height() / 2));
    QTest::mouseClick(popup.get(), Qt::LeftButton, {}, centre.toPoint());

    // Then the floating panel is shown and the popup closed
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->shown);
    EXPECT_FALSE(popup->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Appearances, ProcessingPanelTrayScreenTest,
                         ::testing::Values(TrayCase{"light"}, TrayCase{"dark"}),
                         [](const auto& info) { return std::string(info.param.appearance); });

TEST_F(ProcessingPanelScreenCardTest, MainWindowEntry_LeadsToThePanelWhenNoTrayShowsIt)
{
    // Given the main window's entry while nothing is processed
    show(R"(
    ProcessingMainWindowEntry {
        x: 4; y: 4
        width: 200
        controller: pane.controller
    }
)", u"light"_s);
    QQuickItem* entry = testing::namedItems(m_root.get(), u"processingMenu.mainWindowEntry"_s).value(0);
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->isVisible());

    // When a meeting is processed with no tray icon
    controller->update(addMeeting(u"Release"_s), at(ProcessingStage::transcribing, 0.5));
    controller->hidePanel();

    // Then the entry shows the average progress
    ASSERT_TRUE(entry->isVisible());
    const QQuickItem* percent = testing::visibleItem(m_root.get(), u"processingMenu.mainWindowPercent"_s);
    ASSERT_TRUE(percent);
    EXPECT_EQ(percent->property("text").toString(), QLocale().toString(25) + QLocale().percent());
    screenshot(u"processing-main-window-entry-light"_s, int(entry->height()) + 8);

    // When it is clicked
    const QPointF centre = entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2));
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());

    // Then the panel is back
    EXPECT_TRUE(panel->shown);

    // When a tray icon takes over
    controller->setTrayIconShowsMeetings(true);

    // Then the main window no longer offers it
    EXPECT_FALSE(entry->isVisible());
}

TEST(ProcessingPanelTrayIconTest, Available_NeedsAWidgetsApplication)
{
    // The tests run a QGuiApplication, as a process without widgets does: no tray icon then.
    EXPECT_FALSE(ProcessingTrayIcon::available());
}

class ProcessingPanelWindowTest : public ProcessingPanelScreenFixture {
protected:
    std::unique_ptr<QuickProcessingPanelWindow> makeWindow()
    {
        return std::make_unique<QuickProcessingPanelWindow>(engine, *controller, defaults);
    }
};

TEST_F(ProcessingPanelWindowTest, Window_FloatsWithoutFocusAtTheTopRight)
{
    // Given the real panel window over one meeting transcribing
    enterScene(u"transcribing"_s);
    auto panelWindow = makeWindow();
    QQuickWindow* window = panelWindow->window();
    ASSERT_TRUE(window);

    // When it is ordered front
    panelWindow->orderFront();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    // Then it is a tool window on top that takes no focus, titled "Processing", 16 px from the top right
    EXPECT_TRUE(window->flags().testFlag(Qt::Tool));
    EXPECT_TRUE(window->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_EQ(window->title(), u"Processing"_s);
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(window->x() + window->width(), free.right() + 1 - 16);
    EXPECT_EQ(window->y(), free.top() + 16);
    EXPECT_EQ(window->width(), 320);
    EXPECT_TRUE(panelWindow->isShown());

    // When it is ordered out
    panelWindow->orderOut();

    // Then it is hidden
    EXPECT_FALSE(panelWindow->isShown());
}

TEST_F(ProcessingPanelWindowTest, ClosedWindow_ComesBackOnTheNextRequest)
{
    // Given the panel shown, then closed as its close button or the main window's closing does
    enterScene(u"transcribing"_s);
    auto panelWindow = makeWindow();
    ASSERT_TRUE(panelWindow->window());
    panelWindow->orderFront();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panelWindow->window()));
    panelWindow->close();
    EXPECT_FALSE(panelWindow->isShown());

    // When it is asked for again
    panelWindow->orderFront();

    // Then it shows again with its card
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panelWindow->window()));
    EXPECT_TRUE(panelWindow->isShown());
    EXPECT_EQ(testing::namedItems(panelWindow->window()->contentItem(), u"processingPanel.meeting"_s).size(), 1);
}

TEST_F(ProcessingPanelWindowTest, Window_GrowsDownwardsAndRemembersWhereTheUserLeftIt)
{
    // Given the panel shown with one card
    enterScene(u"transcribing"_s);
    auto panelWindow = makeWindow();
    QQuickWindow* window = panelWindow->window();
    ASSERT_TRUE(window);
    panelWindow->orderFront();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const int top = window->y();
    const int height = window->height();

    // When a second meeting adds a card
    controller->update(addMeeting(u"Second"_s), at(ProcessingStage::transcribing));

    // Then the panel grows downwards: its top edge stays
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->height() > height; }));
    EXPECT_EQ(window->y(), top);

    // When the user drags it elsewhere
    window->setPosition(40, 60);

    // Then the new place is remembered, and a new panel comes up there
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return defaults.value(QuickProcessingPanelWindow::frameKey).toPoint() == QPoint(40, 60); }));
    panelWindow.reset();
    auto again = makeWindow();
    again->orderFront();
    ASSERT_TRUE(again->window());
    EXPECT_EQ(again->window()->position(), QPoint(40, 60));
}

} // namespace
} // namespace tessaro
