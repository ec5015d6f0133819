#include "processing/view/ProcessingPanelSession.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

ProcessingSnapshot at(ProcessingStage stage, std::optional<double> fraction = std::nullopt)
{
    ProcessingSnapshot snapshot;
    snapshot.stage = stage;
    snapshot.fraction = fraction;
    return snapshot;
}

const QUuid first = QUuid::createUuid();
const QUuid second = QUuid::createUuid();

/// A session before a report, the report, and what the session and the answer should be after it.
struct ApplyCase {
    const char* name;
    ProcessingPanelSession before;
    std::optional<ProcessingSnapshot> report;
    bool newRun;
    ProcessingPanelSession after;
};

class ProcessingPanelSessionApplyTest : public ::testing::TestWithParam<ApplyCase> {};

TEST_P(ProcessingPanelSessionApplyTest, Apply_RecordsTheReport)
{
    // Given the session before the report
    const ApplyCase& c = GetParam();
    ProcessingPanelSession session = c.before;

    // When the report for the first meeting is applied
    const bool newRun = session.apply(c.report, first);

    // Then the answer and the session are as expected
    EXPECT_EQ(newRun, c.newRun);
    EXPECT_EQ(session, c.after);
}

const ApplyCase applyCases[] = {
    {"FirstStageOfAnUntrackedMeetingStartsARun", {}, at(ProcessingStage::transcribing), true,
     {{first}, {{first, at(ProcessingStage::transcribing)}}}},
    {"LaterStageOfARunningMeetingIsNoNewRun", {{first}, {{first, at(ProcessingStage::transcribing, 0.2)}}},
     at(ProcessingStage::writingMinutes), false, {{first}, {{first, at(ProcessingStage::writingMinutes)}}}},
    {"RunAfterAnOutcomeIsANewRun", {{first}, {{first, at(ProcessingStage::minutesMissing)}}},
     at(ProcessingStage::writingMinutes), true, {{first}, {{first, at(ProcessingStage::writingMinutes)}}}},
    {"OutcomeOfATrackedMeetingIsKept", {{first}, {{first, at(ProcessingStage::buildingTimeline)}}},
     at(ProcessingStage::ready), false, {{first}, {{first, at(ProcessingStage::ready)}}}},
    {"OutcomeOfAnUntrackedMeetingIsIgnored", {{second}, {{second, at(ProcessingStage::transcribing)}}},
     at(ProcessingStage::ready), false, {{second}, {{second, at(ProcessingStage::transcribing)}}}},
    {"NoSnapshotWithdrawsTheMeeting",
     {{first, second}, {{first, at(ProcessingStage::ready)}, {second, at(ProcessingStage::transcribing)}}},
     std::nullopt, false, {{second}, {{second, at(ProcessingStage::transcribing)}}}},
    {"NoSnapshotForAnUntrackedMeetingChangesNothing", {{second}, {{second, at(ProcessingStage::ready)}}},
     std::nullopt, false, {{second}, {{second, at(ProcessingStage::ready)}}}},
    {"NewMeetingComesAfterTheOthers", {{second}, {{second, at(ProcessingStage::transcribing)}}},
     at(ProcessingStage::receivingFromWatch, 0.0), true,
     {{second, first},
      {{second, at(ProcessingStage::transcribing)}, {first, at(ProcessingStage::receivingFromWatch, 0.0)}}}},
};

INSTANTIATE_TEST_SUITE_P(Reports, ProcessingPanelSessionApplyTest, ::testing::ValuesIn(applyCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct FinishedCase {
    const char* name;
    ProcessingPanelSession session;
    bool allFinished;
};

class ProcessingPanelSessionFinishedTest : public ::testing::TestWithParam<FinishedCase> {};

TEST_P(ProcessingPanelSessionFinishedTest, AllFinished_OnlyWhenEveryTrackedMeetingHasAnOutcome)
{
    EXPECT_EQ(GetParam().session.allFinished(), GetParam().allFinished);
}

const FinishedCase finishedCases[] = {
    {"EmptySession", {}, false},
    {"OneReady", {{first}, {{first, at(ProcessingStage::ready)}}}, true},
    {"ReadyAndMissing",
     {{first, second}, {{first, at(ProcessingStage::ready)}, {second, at(ProcessingStage::minutesMissing)}}}, true},
    {"OneStillRunning",
     {{first, second}, {{first, at(ProcessingStage::ready)}, {second, at(ProcessingStage::extractingTasks)}}},
     false},
    {"TrackedMeetingWithoutSnapshot", {{first, second}, {{first, at(ProcessingStage::ready)}}}, false},
};

INSTANTIATE_TEST_SUITE_P(Sessions, ProcessingPanelSessionFinishedTest, ::testing::ValuesIn(finishedCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro
