#include "platform/testing/ScreenTesting.h"
#include "processing/view/ProcessingStagesModel.h"

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using enum ProcessingStage;

const QByteArray stagesContent = R"(
import QtQuick
import Tessaro.DesignSystem
import Tessaro.Processing

// The view on a card of the meeting screen.
Item {
    id: host
    required property ProcessingStagesModel model
    Rectangle {
        anchors.fill: stages
        anchors.margins: -24
        radius: 18
        color: Theme.colors.surface
        border.color: Theme.colors.border
    }
    ProcessingStagesView {
        id: stages
        objectName: "stages"
        x: 48
        y: 40
        width: host.width - 96
        model: host.model
    }
}
)";

const QDateTime runStart = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);

/// One state of the stages view as a screen shows it.
struct StagesCase {
    const char* name;
    ProcessingSnapshot snapshot;
    std::optional<ProcessingStage> failedStage = std::nullopt;
    bool alwaysShowsWatchStage = false;
    ProcessingVisualStyle style = ProcessingVisualStyle::classic;
    bool isCompact = false;
    std::optional<AIRunSteps> aiSteps = std::nullopt;
    bool running = true; ///< clock and cancel button
    bool failed = false; ///< failure reason and Retry
};

const QString failureReason =
    u"The minutes could not be written.\n\nTry again in a moment; your transcript is safe."_s;

const StagesCase stagesCases[] = {
    {"transcribing", {transcribing, 0.42, std::nullopt, std::nullopt}, std::nullopt},
    {"writing-minutes", {writingMinutes, 0.3, std::nullopt, std::nullopt}, std::nullopt, false,
     ProcessingVisualStyle::classic, false, AIRunSteps{1, 4}},
    {"failed", {minutesMissing, std::nullopt, std::nullopt, std::nullopt}, writingMinutes, false,
     ProcessingVisualStyle::classic, false, std::nullopt, false, true},
    {"ready", {ready, std::nullopt, std::nullopt, std::nullopt}, std::nullopt, false,
     ProcessingVisualStyle::classic, false, std::nullopt, false},
    {"cristal", {identifyingSpeakers, std::nullopt, std::nullopt, std::nullopt}, std::nullopt, true,
     ProcessingVisualStyle::cristal},
    {"cristal-compact", {writingMinutes, 0.5, std::nullopt, std::nullopt}, std::nullopt, false,
     ProcessingVisualStyle::cristal, true, AIRunSteps{2, 5}},
    {"cristal-failed", {minutesMissing, std::nullopt, std::nullopt, std::nullopt}, transcribing, false,
     ProcessingVisualStyle::cristal, false, std::nullopt, false, true},
};

class ProcessingProgressScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::prepareScreenTests(); }

    void SetUp() override
    {
        QSettings().clear();
        m_warnings = std::make_unique<testing::WarningRecorder>();
        m_engine.addImportPath(u"qrc:/"_s);
    }

    void TearDown() override
    {
        m_root.reset();
        m_window.reset();
        m_warnings.reset();
        QSettings().clear();
    }

    void configure(const StagesCase& c)
    {
        m_model.setStyle(c.style);
        m_model.setCompact(c.isCompact);
        m_model.setAiSteps(c.aiSteps);
        m_model.setRows(c.snapshot.stageRows(c.alwaysShowsWatchStage, c.failedStage));
        m_model.setStartedAt(c.running ? std::optional(runStart) : std::nullopt);
        m_model.setOnCancel(c.running ? ProcessingStagesModel::Action([this] { ++m_cancels; }) : nullptr);
        m_model.setFailureReason(c.failed ? std::optional(failureReason) : std::nullopt);
        m_model.setOnRetry(c.failed ? ProcessingStagesModel::Action([this] { ++m_retries; }) : nullptr);
    }

    bool show(const QString& appearance, bool reduceMotion)
    {
        testing::setReduceMotion(m_engine, reduceMotion);
        auto shown = testing::showInAppWindow(m_engine, appearance, stagesContent,
                                              QUrl(u"qrc:/Tessaro/Processing/tests/Stages.qml"_s),
                                              {{u"model"_s, QVariant::fromValue(&m_model)}}, QSize(560, 640));
        m_window = std::move(shown.window);
        m_root = std::move(shown.root);
        return m_root != nullptr;
    }

    QQuickItem* shownItem(const QString& name) const { return testing::visibleItem(m_root.get(), name); }

    void click(const QString& name)
    {
        QQuickItem* item = shownItem(name);
        ASSERT_TRUE(item) << name.toStdString();
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());
    }

    /// Keeps a screenshot once the texts stand still and checks that they read clearly.
    void keepReadableScreenshot(const QString& fileName)
    {
        QQuickItem* stages = shownItem(u"stages"_s);
        ASSERT_TRUE(stages);
        // The last row has no spinner: it stands still once the rows have come in.
        const QImage image = testing::grabWhenStill(*m_window, shownItem(u"processing.row.ready"_s));
        ASSERT_FALSE(image.isNull());
        testing::keepScreenshot(image, fileName);
        // The secondary text colour of pending rows reads at 3.9:1 on the card, as elsewhere in the app.
        const QString report = testing::lowContrastReport(testing::textContrasts(image, stages), 3.0);
        EXPECT_TRUE(report.isEmpty()) << fileName.toStdString() << "\n" << report.toStdString();
    }

    QDateTime m_now = runStart.addSecs(83);
    ProcessingStagesModel m_model{[this] { return m_now; }};
    int m_cancels = 0;
    int m_retries = 0;
    std::unique_ptr<testing::WarningRecorder> m_warnings;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_root;
};

TEST_F(ProcessingProgressScreenTest, StagesView_EachState_LightDarkAndReducedMotion)
{
    for (const char* appearance : {"light", "dark"}) {
        for (const bool reduceMotion : {false, true}) {
            for (const StagesCase& c : stagesCases) {
                // Reduced motion is shown for the states with motion of their own.
                if (reduceMotion && !c.running)
                    continue;
                SCOPED_TRACE(std::string(c.name) + " " + appearance + (reduceMotion ? " reduced" : ""));
                // Given the view in one state
                configure(c);
                ASSERT_TRUE(show(QString::fromLatin1(appearance), reduceMotion));

                // Then it draws the rows, and the counters, clock, hint and buttons its model asks for
                for (const ProcessingStageRow& row : m_model.rows()->rows())
                    EXPECT_TRUE(shownItem(u"processing.row."_s + rawValue(row.stage))) << rawValue(row.stage).toStdString();
                EXPECT_EQ(shownItem(u"meeting.processing.step"_s) != nullptr, !m_model.stepText().isEmpty());
                EXPECT_EQ(shownItem(u"meeting.processing.part"_s) != nullptr, !m_model.partText().isEmpty());
                EXPECT_EQ(shownItem(u"meeting.processing.elapsed"_s) != nullptr, c.running);
                EXPECT_EQ(shownItem(u"meeting.processing.cancel"_s) != nullptr, c.running);
                EXPECT_EQ(shownItem(u"meeting.processing.retry"_s) != nullptr, c.failed);
                EXPECT_EQ(shownItem(u"meeting.processing.failure"_s) != nullptr, c.failed);
                keepReadableScreenshot(u"processing-stages-%1-%2%3.png"_s.arg(QString::fromLatin1(c.name),
                                                                            QString::fromLatin1(appearance),
                                                                            reduceMotion ? u"-reduced"_s : QString()));
                EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
                m_root.reset();
                m_window.reset();
            }
        }
    }
}

TEST_F(ProcessingProgressScreenTest, StagesView_Buttons_RunTheHandedInActions)
{
    // Given a failed run offering Retry and, for the sake of the test, Cancel too
    configure(stagesCases[2]);
    m_model.setOnCancel([this] { ++m_cancels; });
    ASSERT_TRUE(show(u"light"_s, false));
    // When each button is pressed, Then its own action runs once and the rows stay
    click(u"meeting.processing.retry"_s);
    EXPECT_EQ(m_retries, 1);
    EXPECT_EQ(m_cancels, 0);
    click(u"meeting.processing.cancel"_s);
    EXPECT_EQ(m_cancels, 1);
    EXPECT_EQ(m_model.rows()->rowCount(), 6);
}

TEST_F(ProcessingProgressScreenTest, StagesView_Texts_ComeFromTheModel)
{
    // Given a run at the minutes, 1 min 23 s in
    configure(stagesCases[1]);
    ASSERT_TRUE(show(u"light"_s, true));
    // Then the counters, the clock and the current row read as the model says
    EXPECT_EQ(shownItem(u"meeting.processing.step"_s)->property("text").toString(), u"Step 3 of 6"_s);
    EXPECT_EQ(shownItem(u"meeting.processing.part"_s)->property("text").toString(), u"Part 2 of 4"_s);
    EXPECT_EQ(shownItem(u"meeting.processing.elapsed"_s)->property("text").toString(), u"Elapsed: 1:23"_s);
    EXPECT_EQ(shownItem(u"processing.row.percent"_s)->property("text").toString(), u"30%"_s);
    // When the run moves on, Then the view follows and speaks the new stage
    m_model.setRows(ProcessingSnapshot{extractingTasks, std::nullopt, std::nullopt, std::nullopt}.stageRows(false));
    EXPECT_EQ(shownItem(u"meeting.processing.step"_s)->property("text").toString(), u"Step 4 of 6"_s);
    EXPECT_FALSE(shownItem(u"meeting.processing.part"_s));
    QQuickItem* announcement = testing::namedItems(m_root.get(), u"meeting.processing.announcement"_s).value(0);
    ASSERT_TRUE(announcement);
    EXPECT_TRUE(announcement->isVisible());
    EXPECT_EQ(m_model.announcement(), u"Extracting tasks and decisions"_s);
}

TEST_F(ProcessingProgressScreenTest, StagesView_Counters_RollToTheNewValue)
{
    // Given a run at the minutes, with motion
    configure(stagesCases[1]);
    ASSERT_TRUE(show(u"light"_s, false));
    QQuickItem* step = shownItem(u"meeting.processing.step"_s);
    ASSERT_TRUE(step);
    // When the run moves on, Then the step counter rolls to the new step and ends fully shown
    m_model.setRows(ProcessingSnapshot{extractingTasks, std::nullopt, std::nullopt, std::nullopt}.stageRows(false));
    ASSERT_TRUE(QTest::qWaitFor([&] { return step->property("text").toString() == u"Step 4 of 6"_s; }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return step->opacity() == 1 && step->property("topPadding").toReal() == 0; }, 2000));
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
}

} // namespace
} // namespace tessaro
