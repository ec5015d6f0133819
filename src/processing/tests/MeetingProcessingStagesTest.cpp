#include "processing/view/MeetingProcessingStages.h"

#include "processing/PipelineErrorDetail.h"
#include "processing/ProcessingCoordinator.h"
#include "processing/tests/doubles/ProcessingHarness.h"

#include <QTest>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using State = ProcessingStageRow::State;

class MeetingProcessingStagesTest : public ::testing::Test {
protected:
    std::vector<ProcessingStageRow> rowsAt(ProcessingStage stage, std::optional<double> fraction = std::nullopt)
    {
        return ProcessingSnapshot{stage, fraction, std::nullopt, std::nullopt}.stageRows(false);
    }

    ProcessingHarness harness;
};

TEST_F(MeetingProcessingStagesTest, FollowsTheCoordinatorsSnapshotOfItsMeeting)
{
    // Given a meeting waiting for transcription, with no run yet
    auto meeting = harness.addRecordedMeeting();
    auto other = harness.addRecordedMeeting();
    MeetingProcessingStages stages(harness.coordinator(), meeting, &QDateTime::currentDateTimeUtc);
    ProcessingStagesModel& shown = *stages.stages();
    // Then its status gives the rows, without clock or cancel
    EXPECT_TRUE(stages.hasRows());
    EXPECT_EQ(shown.rows()->rows(), rowsAt(ProcessingStage::transcribing));
    EXPECT_FALSE(shown.showsElapsed());
    EXPECT_FALSE(shown.canCancel());

    // When the coordinator publishes a snapshot for it, and another for a different meeting
    harness.coordinator().publishSnapshot(
        ProcessingSnapshot{ProcessingStage::writingMinutes, 0.5, std::nullopt, std::nullopt}, meeting->id);
    harness.coordinator().publishSnapshot(
        ProcessingSnapshot{ProcessingStage::buildingTimeline, std::nullopt, std::nullopt, std::nullopt}, other->id);
    // Then the view follows its own meeting's only
    EXPECT_EQ(shown.rows()->rows(), rowsAt(ProcessingStage::writingMinutes, 0.5));

    // When only an outcome is held, Then the status speaks again
    harness.coordinator().publishSnapshot(
        ProcessingSnapshot{ProcessingStage::ready, std::nullopt, std::nullopt, std::nullopt}, meeting->id);
    EXPECT_EQ(shown.rows()->rows(), rowsAt(ProcessingStage::transcribing));
}

TEST_F(MeetingProcessingStagesTest, ARunningTaskShowsItsClockAndCancelsThroughTheCoordinator)
{
    // Given a meeting whose transcription runs and waits
    auto meeting = harness.addRecordedMeeting();
    MeetingProcessingStages stages(harness.coordinator(), meeting, &QDateTime::currentDateTimeUtc);
    harness.transcription.hold();
    harness.coordinator().process(meeting);
    ASSERT_TRUE(QTest::qWaitFor([&] { return harness.transcription.isWaiting(); }, 5000));
    // Then the clock runs from the run's start and the cancel button is offered
    ProcessingStagesModel& shown = *stages.stages();
    EXPECT_TRUE(shown.showsElapsed());
    EXPECT_TRUE(shown.canCancel());
    EXPECT_EQ(shown.rows()->rows().front().state, State::current);

    // When the user cancels from the view
    shown.cancel();
    ASSERT_TRUE(harness.waitUntilIdle(meeting->id));
    harness.transcription.release();
    stages.refresh();
    // Then the run ended as cancelled: no cancel button, no clock, and no stored stage to show
    EXPECT_EQ(meeting->status, MeetingStatus::failed);
    EXPECT_FALSE(shown.canCancel());
    EXPECT_FALSE(shown.showsElapsed());
    EXPECT_FALSE(stages.hasRows());
}

TEST_F(MeetingProcessingStagesTest, AFailedMeetingShowsTheStageItsDetailNames)
{
    // Given a meeting whose minutes failed
    auto meeting = harness.addRecordedMeeting();
    meeting->status = MeetingStatus::failed;
    meeting->failureReason = u"The minutes could not be written."_s;
    PipelineErrorDetail detail;
    detail.stage = PipelineErrorStage::ai;
    meeting->errorDetailStorage = detail.encoded();
    // When its screen shows it
    MeetingProcessingStages stages(harness.coordinator(), meeting, &QDateTime::currentDateTimeUtc);
    // Then the minutes row is failed and nothing runs
    ASSERT_TRUE(stages.hasRows());
    EXPECT_EQ(stages.stages()->rows()->rows().at(2).state, State::failed);
    EXPECT_EQ(stages.stages()->accessibilityValue(), u"Failed: Writing summary and minutes"_s);
    EXPECT_FALSE(stages.stages()->canCancel());
}

} // namespace
} // namespace tessaro
