#include "processing/internal/PipelineContext.h"
#include "processing/tests/doubles/ProcessingHarness.h"

#include <QTest>

#include <gtest/gtest.h>

#include <thread>

namespace tessaro {
namespace {

using Progress = ProcessingCoordinator::Progress;

ProcessingSnapshot transcribingAt(std::optional<double> fraction)
{
    return ProcessingSnapshot{ProcessingStage::transcribing, fraction, std::nullopt, std::nullopt};
}

MinutesProgress minutesAt(double fraction)
{
    MinutesProgress progress;
    progress.fraction = fraction;
    progress.partsDone = 1;
    progress.partsTotal = 4;
    return progress;
}

/// A run held in its transcription, so that reports can be applied to it.
class ProgressHandOverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        meeting = harness.addRecordedMeeting();
        harness.transcription.hold();
        coordinator().process(meeting);
        ASSERT_TRUE(QTest::qWaitFor([&] { return harness.transcription.isWaiting(); }, 5000));
        run = *coordinator().runOf(meeting->id);
    }
    void TearDown() override
    {
        harness.transcription.release();
        ASSERT_TRUE(harness.waitUntilIdle(meeting->id));
    }

    ProcessingCoordinator& coordinator() { return harness.coordinator(); }
    void enterAIStage()
    {
        coordinator().setProgress(meeting->id, Progress{MeetingStatus::processingAI, 0.0});
        coordinator().publishSnapshot(ProcessingSnapshot{ProcessingStage::writingMinutes, std::nullopt, std::nullopt,
                                                         std::nullopt},
                                      meeting->id);
    }

    ProcessingHarness harness;
    std::shared_ptr<Meeting> meeting;
    quint64 run = 0;
};

TEST_F(ProgressHandOverTest, TranscriptionReportsRaiseTheOverallFractionOnly)
{
    struct Report {
        const char* name;
        int track;
        double fraction;
        double expectedOverall;   ///< the snapshot's fraction after the report
        double expectedProgress;  ///< the progress entry's fraction after the report
    };
    const std::vector<Report> reports{
        {"half of the second of two tracks", 1, 0.5, 0.75, 0.5},
        {"an earlier track's report never lowers it", 0, 0.2, 0.75, 0.2},
        {"the end of the second track", 1, 1.0, 1.0, 1.0},
    };
    for (const Report& report : reports) {
        SCOPED_TRACE(report.name);
        coordinator().applyTranscriptionProgress(meeting->id, run, report.track, 2, report.fraction);
        EXPECT_EQ(coordinator().snapshot(meeting->id), transcribingAt(report.expectedOverall));
        EXPECT_EQ(coordinator().progress(meeting->id), (Progress{MeetingStatus::processingTranscription, report.expectedProgress}));
    }
}

TEST_F(ProgressHandOverTest, ASnapshotWithoutFractionTakesOnlyARisingReportAndIsCappedAtOne)
{
    coordinator().publishSnapshot(transcribingAt(std::nullopt), meeting->id);
    coordinator().applyTranscriptionProgress(meeting->id, run, 0, 1, 0.0);
    EXPECT_EQ(coordinator().snapshot(meeting->id), transcribingAt(std::nullopt));
    coordinator().applyTranscriptionProgress(meeting->id, run, 0, 1, 0.01);
    EXPECT_EQ(coordinator().snapshot(meeting->id), transcribingAt(0.01));
    coordinator().applyTranscriptionProgress(meeting->id, run, 1, 1, 0.5);
    EXPECT_EQ(coordinator().snapshot(meeting->id), transcribingAt(1.0));
}

TEST_F(ProgressHandOverTest, ALateTranscriptionReportNeverFreezesTheAIStagesProgress)
{
    coordinator().applyTranscriptionProgress(meeting->id, run, 0, 1, 0.5);
    enterAIStage();
    coordinator().applyTranscriptionProgress(meeting->id, run, 0, 1, 0.9);
    EXPECT_EQ(coordinator().progress(meeting->id), (Progress{MeetingStatus::processingAI, 0.0}));

    coordinator().applyAIProgress(meeting->id, run, minutesAt(0.4));
    EXPECT_EQ(coordinator().progress(meeting->id), (Progress{MeetingStatus::processingAI, 0.4}));
    EXPECT_EQ(coordinator().snapshot(meeting->id),
              (ProcessingSnapshot{ProcessingStage::writingMinutes, std::nullopt, std::nullopt, minutesAt(0.4)}));
    coordinator().applyAIStep(meeting->id, run, AIRunSteps{1, 3});
    EXPECT_EQ(coordinator().aiSteps(meeting->id), (AIRunSteps{1, 3}));
}

TEST_F(ProgressHandOverTest, ALateReportThroughTheReporterArrivesAsATaskAndChangesNothing)
{
    enterAIStage();
    PipelineContext context{coordinator(), meeting->id, run, {}, {}, false};
    auto report = coordinator().transcriptionProgressReporter(context, 0, 1);
    std::thread engine([&] { report(0.7); });
    engine.join();
    QCoreApplication::processEvents();
    EXPECT_EQ(coordinator().progress(meeting->id), (Progress{MeetingStatus::processingAI, 0.0}));

    auto minutes = coordinator().aiProgressReporter(context);
    std::thread model([&] { minutes(minutesAt(0.3)); });
    model.join();
    EXPECT_EQ(coordinator().progress(meeting->id), (Progress{MeetingStatus::processingAI, 0.0})); // not yet applied
    ASSERT_TRUE(QTest::qWaitFor([&] { return coordinator().progress(meeting->id)->fraction == 0.3; }, 2000));
}

TEST_F(ProgressHandOverTest, AIReportsApplyOnlyInTheAIStageAndNeverGoBack)
{
    coordinator().applyAIProgress(meeting->id, run, minutesAt(0.2));
    coordinator().applyAIStep(meeting->id, run, AIRunSteps{1, 2});
    coordinator().applyAIModel(meeting->id, run, AIProcessingModel::privateCloudCompute);
    EXPECT_EQ(coordinator().progress(meeting->id), (Progress{MeetingStatus::processingTranscription, 0.0}));
    EXPECT_FALSE(coordinator().aiSteps(meeting->id));
    EXPECT_FALSE(coordinator().aiModel(meeting->id));

    enterAIStage();
    coordinator().applyAIProgress(meeting->id, run, minutesAt(0.5));
    coordinator().applyAIProgress(meeting->id, run, minutesAt(0.5));
    coordinator().applyAIProgress(meeting->id, run, minutesAt(0.3));
    EXPECT_EQ(coordinator().progress(meeting->id), (Progress{MeetingStatus::processingAI, 0.5}));

    coordinator().applyAIStep(meeting->id, run, AIRunSteps{0, 5});
    EXPECT_EQ(coordinator().aiSteps(meeting->id), (AIRunSteps{0, 5}));
    coordinator().applyAIStep(meeting->id, run, AIRunSteps{4, 5});
    coordinator().applyAIStep(meeting->id, run, AIRunSteps{3, 6});
    EXPECT_EQ(coordinator().aiSteps(meeting->id), (AIRunSteps{4, 5}));

    coordinator().applyAIModel(meeting->id, run, AIProcessingModel::mixed);
    EXPECT_EQ(coordinator().aiModel(meeting->id), AIProcessingModel::mixed);
}

TEST_F(ProgressHandOverTest, ReportsOfAnotherRunChangeNothing)
{
    coordinator().applyTranscriptionProgress(meeting->id, run + 1, 0, 1, 0.5);
    EXPECT_EQ(coordinator().progress(meeting->id), (Progress{MeetingStatus::processingTranscription, 0.0}));
    enterAIStage();
    coordinator().applyAIProgress(meeting->id, run - 1, minutesAt(0.5));
    EXPECT_EQ(coordinator().progress(meeting->id), (Progress{MeetingStatus::processingAI, 0.0}));
}

TEST(ProgressHandOver, ReportsPendingWhenTheCoordinatorGoesDoNothing)
{
    ProcessingHarness harness;
    auto coordinator = std::make_unique<ProcessingCoordinator>(harness.services());
    PipelineContext context{*coordinator, QUuid::createUuid(), 1, {}, {}, false};
    auto report = coordinator->transcriptionProgressReporter(context, 0, 1);
    report(0.5);
    coordinator.reset();
    QCoreApplication::processEvents();
    SUCCEED();
}

} // namespace
} // namespace tessaro
