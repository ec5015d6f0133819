#include "processing/view/ProcessingStagesModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using enum ProcessingStage;
using State = ProcessingStageRow::State;
using Rows = std::vector<ProcessingStageRow>;

const QDateTime clockStart = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);

Rows runningAt(ProcessingStage stage, std::optional<double> fraction = std::nullopt)
{
    return ProcessingSnapshot{stage, fraction, std::nullopt, std::nullopt}.stageRows(false);
}

Rows failedAt(ProcessingStage stage)
{
    return ProcessingSnapshot{minutesMissing, std::nullopt, std::nullopt, std::nullopt}.stageRows(false, stage);
}

class ProcessingStagesModelTest : public ::testing::Test {
protected:
    QDateTime m_now = clockStart;
    ProcessingStagesModel m_model{[this] { return m_now; }};
};

struct ShownCase {
    std::string name;
    Rows rows;
    std::optional<AIRunSteps> aiSteps;
    std::optional<QString> failureReason;
    bool asksToKeepAppOpen = false;
    bool isCompact = false;
    QString step;
    QString part;
    QString hint;
    QString failure;
    QString accessibilityValue;
};

class ProcessingStagesModelShown : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ProcessingStagesModelShown, ProcessingStagesModel_Texts_FollowTheRows)
{
    // Given a view with these inputs
    const ShownCase& given = GetParam();
    ProcessingStagesModel model(&QDateTime::currentDateTimeUtc);
    model.setAiSteps(given.aiSteps);
    model.setFailureReason(given.failureReason);
    model.setAsksToKeepAppOpen(given.asksToKeepAppOpen);
    model.setCompact(given.isCompact);
    // When it shows the rows
    model.setRows(given.rows);
    // Then its counters, hint, failure text and spoken value are these
    EXPECT_EQ(model.stepText(), given.step);
    EXPECT_EQ(model.partText(), given.part);
    EXPECT_EQ(model.hint(), given.hint);
    EXPECT_EQ(model.failureText(), given.failure);
    EXPECT_EQ(model.accessibilityValue(), given.accessibilityValue);
}

Rows currentAndFailed()
{
    Rows rows = runningAt(transcribing, 0.5);
    rows[2].state = State::failed;
    return rows;
}

const QString transcribingHint = u"Transcribing takes about half the meeting length."_s;
const QString minutesHint = u"Generating minutes can take a few minutes for long meetings."_s;

INSTANTIATE_TEST_SUITE_P(Cases, ProcessingStagesModelShown, ::testing::Values(
    ShownCase{"NoRows", {}, AIRunSteps{1, 3}, u"Reason"_s, true, false, {}, {}, {}, {}, {}},
    ShownCase{"Transcribing", runningAt(transcribing, 0.4), std::nullopt, std::nullopt, false, false,
              u"Step 1 of 6"_s, {}, transcribingHint, {}, u"Step 1 of 6: Transcribing, 40%"_s},
    ShownCase{"WritingMinutesWithParts", runningAt(writingMinutes), AIRunSteps{2, 5}, std::nullopt, false, false,
              u"Step 3 of 6"_s, u"Part 3 of 5"_s, minutesHint, {},
              u"Step 3 of 6: Writing summary and minutes, Part 3 of 5"_s},
    ShownCase{"PartNeverPastTheTotal", runningAt(writingMinutes, 0.25), AIRunSteps{6, 6}, std::nullopt, false, false,
              u"Step 3 of 6"_s, u"Part 6 of 6"_s, minutesHint, {},
              u"Step 3 of 6: Writing summary and minutes, Part 6 of 6, 25%"_s},
    ShownCase{"NoPartWithoutATotal", runningAt(writingMinutes), AIRunSteps{0, 0}, std::nullopt, false, false,
              u"Step 3 of 6"_s, {}, minutesHint, {}, u"Step 3 of 6: Writing summary and minutes"_s},
    ShownCase{"NoPartOutsideTheMinutes", runningAt(extractingTasks), AIRunSteps{1, 4}, std::nullopt, false, false,
              u"Step 4 of 6"_s, {}, minutesHint, {}, u"Step 4 of 6: Extracting tasks and decisions"_s},
    ShownCase{"TimelineHint", runningAt(buildingTimeline), std::nullopt, std::nullopt, false, false,
              u"Step 5 of 6"_s, {}, minutesHint, {}, u"Step 5 of 6: Building the timeline"_s},
    ShownCase{"SpeakersHaveNoHint", runningAt(identifyingSpeakers), std::nullopt, std::nullopt, false, false,
              u"Step 2 of 6"_s, {}, {}, {}, u"Step 2 of 6: Identifying speakers"_s},
    ShownCase{"CompactHasNoCounters", runningAt(writingMinutes), AIRunSteps{0, 2}, std::nullopt, false, true,
              {}, {}, minutesHint, {}, u"Step 3 of 6: Writing summary and minutes, Part 1 of 2"_s},
    ShownCase{"KeepOpenWhileRunning", runningAt(transcribing), std::nullopt, std::nullopt, true, false,
              u"Step 1 of 6"_s, {}, u"Keep Velmora open so it can finish."_s, {}, u"Step 1 of 6: Transcribing"_s},
    ShownCase{"KeepOpenNeedsARunningStage", failedAt(writingMinutes), std::nullopt, u"The model failed."_s, true,
              false, {}, {}, {}, u"The model failed."_s, u"Failed: Writing summary and minutes"_s},
    ShownCase{"FailedWithoutReason", failedAt(transcribing), std::nullopt, std::nullopt, false, false,
              {}, {}, {}, {}, u"Failed: Transcribing"_s},
    ShownCase{"ReasonWithoutFailedRowIsHidden", runningAt(transcribing), std::nullopt, u"Reason"_s, false, false,
              u"Step 1 of 6"_s, {}, transcribingHint, {}, u"Step 1 of 6: Transcribing"_s},
    ShownCase{"FailedAndCurrentTogether", currentAndFailed(), std::nullopt, u"Reason"_s, false, false,
              u"Step 1 of 6"_s, {}, transcribingHint, u"Reason"_s, u"Failed: Writing summary and minutes"_s},
    ShownCase{"AllDone", ProcessingSnapshot{ready, std::nullopt, std::nullopt, std::nullopt}.stageRows(true),
              std::nullopt, std::nullopt, true, false, {}, {}, {}, {}, u"Minutes ready"_s}),
    [](const auto& info) { return info.param.name; });

TEST_F(ProcessingStagesModelTest, Announcements_OnlyOnChangesAfterTheFirstRows)
{
    QSignalSpy announced(&m_model, &ProcessingStagesModel::announced);
    m_model.setFailureReason(u"The model could not answer."_s);
    const struct {
        const char* name;
        Rows rows;
        QStringList said;
    } steps[] = {
        {"first appearance", runningAt(transcribing, 0.1), {}},
        {"same stage, more progress", runningAt(transcribing, 0.6), {}},
        {"next stage", runningAt(identifyingSpeakers), {u"Identifying speakers"_s}},
        {"minutes fail", failedAt(writingMinutes), {u"Writing summary and minutes. The model could not answer."_s}},
        {"still failed", failedAt(writingMinutes), {}},
        {"no rows", {}, {}},
        {"running again", runningAt(transcribing), {u"Transcribing"_s}},
    };
    for (const auto& step : steps) {
        // When the rows change
        announced.clear();
        m_model.setRows(step.rows);
        // Then exactly these texts are spoken
        EXPECT_EQ(announced.count(), step.said.size()) << step.name;
        if (!step.said.isEmpty()) {
            EXPECT_EQ(m_model.announcement(), step.said.last()) << step.name;
        }
    }
}

TEST_F(ProcessingStagesModelTest, ElapsedClock_CountsFromTheStartAndHidesWithout)
{
    // Given no start, Then there is no clock
    EXPECT_FALSE(m_model.showsElapsed());
    EXPECT_EQ(m_model.elapsedText(), QString());
    // When a run started 2 min 5 s ago
    m_now = clockStart.addSecs(125);
    m_model.setStartedAt(clockStart);
    // Then the clock shows it
    EXPECT_TRUE(m_model.showsElapsed());
    EXPECT_EQ(m_model.elapsedText(), u"Elapsed: 2:05"_s);
    // And it moves on by itself as time passes
    QSignalSpy ticked(&m_model, &ProcessingStagesModel::elapsedTextChanged);
    m_now = clockStart.addSecs(3725);
    ASSERT_TRUE(ticked.wait(3000));
    EXPECT_EQ(m_model.elapsedText(), u"Elapsed: 1:02:05"_s);
    // When the start is withdrawn, Then the clock hides
    m_model.setStartedAt(std::nullopt);
    EXPECT_FALSE(m_model.showsElapsed());
}

TEST(ProcessingStagesModel, TimerText_MinutesThenHours)
{
    const std::pair<qint64, QString> cases[] = {
        {0, u"0:00"_s}, {9, u"0:09"_s}, {61, u"1:01"_s}, {3599, u"59:59"_s}, {3600, u"1:00:00"_s},
        {36061, u"10:01:01"_s}, {-5, u"0:00"_s},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(ProcessingStagesModel::timerText(seconds), text) << seconds;
}

TEST_F(ProcessingStagesModelTest, Actions_ShownOnlyWhenHandedIn)
{
    // Given no actions, Then no button shows and the verbs do nothing
    EXPECT_FALSE(m_model.canRetry());
    EXPECT_FALSE(m_model.canCancel());
    m_model.retry();
    m_model.cancel();
    // When the owner hands both in
    int retries = 0;
    int cancels = 0;
    m_model.setOnRetry([&retries] { ++retries; });
    m_model.setOnCancel([&cancels] { ++cancels; });
    // Then both show and each verb runs its own action once, changing nothing else
    m_model.setRows(runningAt(transcribing));
    EXPECT_TRUE(m_model.canRetry());
    EXPECT_TRUE(m_model.canCancel());
    m_model.cancel();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(retries, 0);
    m_model.retry();
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(m_model.rows()->rows(), runningAt(transcribing));
}

QVariant roleOf(const ProcessingStageRowListModel& rows, int row, ProcessingStageRowListModel::Roles role)
{
    return rows.data(rows.index(row), role);
}

TEST_F(ProcessingStagesModelTest, RowList_PresentsEachRowForTheLookAndDensity)
{
    using R = ProcessingStageRowListModel;
    QAbstractItemModelTester tester(m_model.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Given the minutes run at part 2 of 4 with the stage at 30 %
    m_model.setAiSteps(AIRunSteps{1, 4});
    m_model.setRows(runningAt(writingMinutes, 0.3));
    const R& rows = *m_model.rows();
    ASSERT_EQ(rows.rowCount(), 6);
    // Then, in the classic full form, the current row alone is emphasised and shows its progress
    EXPECT_EQ(roleOf(rows, 2, R::StageRole).toString(), u"writingMinutes"_s);
    EXPECT_EQ(roleOf(rows, 2, R::TitleRole).toString(), u"Writing summary and minutes"_s);
    EXPECT_EQ(roleOf(rows, 2, R::StateRole).toString(), u"current"_s);
    EXPECT_TRUE(roleOf(rows, 2, R::EmphasizedRole).toBool());
    EXPECT_FALSE(roleOf(rows, 0, R::EmphasizedRole).toBool());
    EXPECT_TRUE(roleOf(rows, 2, R::ShowsProgressRole).toBool());
    EXPECT_DOUBLE_EQ(roleOf(rows, 2, R::FractionRole).toDouble(), 0.3);
    EXPECT_EQ(roleOf(rows, 2, R::PercentTextRole).toString(), u"30%"_s);
    EXPECT_TRUE(roleOf(rows, 3, R::SecondaryRole).toBool());
    EXPECT_FALSE(roleOf(rows, 0, R::SecondaryRole).toBool());
    EXPECT_EQ(roleOf(rows, 2, R::PartTextRole).toString(), QString());

    // When the look turns cristal, Then done rows are emphasised too, pending ones still not
    m_model.setStyle(ProcessingVisualStyle::cristal);
    EXPECT_TRUE(roleOf(rows, 0, R::EmphasizedRole).toBool());
    EXPECT_FALSE(roleOf(rows, 3, R::EmphasizedRole).toBool());
    EXPECT_EQ(roleOf(rows, 2, R::PartTextRole).toString(), QString());

    // When it is compact too, Then the part line moves under the current title and the bar goes
    m_model.setCompact(true);
    EXPECT_EQ(roleOf(rows, 2, R::PartTextRole).toString(), u"Part 2 of 4"_s);
    EXPECT_EQ(roleOf(rows, 1, R::PartTextRole).toString(), QString());
    EXPECT_FALSE(roleOf(rows, 2, R::ShowsProgressRole).toBool());

    // When the compact form is classic, Then no part is shown at all
    m_model.setStyle(ProcessingVisualStyle::classic);
    EXPECT_EQ(roleOf(rows, 2, R::PartTextRole).toString(), QString());
}

TEST_F(ProcessingStagesModelTest, RowList_NoBarWithoutAFraction)
{
    m_model.setRows(runningAt(transcribing));
    EXPECT_FALSE(m_model.rows()->data(m_model.rows()->index(0), ProcessingStageRowListModel::ShowsProgressRole).toBool());
}

} // namespace
} // namespace tessaro
