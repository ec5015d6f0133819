#include "processing/ProcessingSnapshot.h"

#include "processing/PipelineErrorDetail.h"
#include "store/Meeting.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tessaro {

void PrintTo(const ProcessingStageRow& row, std::ostream* out)
{
    static constexpr const char* states[] = {"done", "current", "pending", "failed"};
    *out << rawValue(row.stage).toStdString() << ':' << states[int(row.state)];
    if (row.fraction)
        *out << '@' << *row.fraction;
}

namespace {

using enum ProcessingStage;
using State = ProcessingStageRow::State;
using Rows = std::vector<ProcessingStageRow>;

ProcessingSnapshot snapshot(ProcessingStage stage, std::optional<double> fraction = std::nullopt)
{
    return ProcessingSnapshot{stage, fraction, std::nullopt, std::nullopt};
}

ProcessingStageRow row(ProcessingStage stage, State state, std::optional<double> fraction = std::nullopt)
{
    return ProcessingStageRow{stage, state, fraction};
}

struct StageRowsCase {
    std::string name;
    ProcessingSnapshot snapshot;
    bool alwaysShowsWatchStage = false;
    std::optional<ProcessingStage> failedStage;
    Rows rows;
};

class ProcessingSnapshotStageRows : public ::testing::TestWithParam<StageRowsCase> {};

TEST_P(ProcessingSnapshotStageRows, ProcessingSnapshot_StageRows_FollowTheStage)
{
    // Given a snapshot, When its rows are asked, Then they are exactly the expected rows
    const StageRowsCase& given = GetParam();
    EXPECT_EQ(given.snapshot.stageRows(given.alwaysShowsWatchStage, given.failedStage), given.rows);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProcessingSnapshotStageRows, ::testing::Values(
    StageRowsCase{"TranscribingWithoutWatchRow", snapshot(transcribing, 0.4), false, std::nullopt,
                  {row(transcribing, State::current, 0.4), row(identifyingSpeakers, State::pending),
                   row(writingMinutes, State::pending), row(extractingTasks, State::pending),
                   row(buildingTimeline, State::pending), row(ready, State::pending)}},
    StageRowsCase{"TranscribingWithWatchRowDone", snapshot(transcribing, 0.4), true, std::nullopt,
                  {row(receivingFromWatch, State::done), row(transcribing, State::current, 0.4),
                   row(identifyingSpeakers, State::pending), row(writingMinutes, State::pending),
                   row(extractingTasks, State::pending), row(buildingTimeline, State::pending),
                   row(ready, State::pending)}},
    StageRowsCase{"AtTheWatchKeepsItsRow", snapshot(receivingFromWatch, 0.1), false, std::nullopt,
                  {row(receivingFromWatch, State::current, 0.1), row(transcribing, State::pending),
                   row(identifyingSpeakers, State::pending), row(writingMinutes, State::pending),
                   row(extractingTasks, State::pending), row(buildingTimeline, State::pending),
                   row(ready, State::pending)}},
    StageRowsCase{"CurrentWithoutFraction", snapshot(buildingTimeline), false, std::nullopt,
                  {row(transcribing, State::done), row(identifyingSpeakers, State::done),
                   row(writingMinutes, State::done), row(extractingTasks, State::done),
                   row(buildingTimeline, State::current), row(ready, State::pending)}},
    StageRowsCase{"ReadyIsAllDone", snapshot(ready, 0.3), true, std::nullopt,
                  {row(receivingFromWatch, State::done), row(transcribing, State::done),
                   row(identifyingSpeakers, State::done), row(writingMinutes, State::done),
                   row(extractingTasks, State::done), row(buildingTimeline, State::done), row(ready, State::done)}},
    StageRowsCase{"ReadyIgnoresAFailedStage", snapshot(ready), false, writingMinutes,
                  {row(transcribing, State::done), row(identifyingSpeakers, State::done),
                   row(writingMinutes, State::done), row(extractingTasks, State::done),
                   row(buildingTimeline, State::done), row(ready, State::done)}},
    StageRowsCase{"MissingWithoutFailedStageIsEmpty", snapshot(minutesMissing), true, std::nullopt, {}},
    StageRowsCase{"MissingFailedAtReadyIsEmpty", snapshot(minutesMissing), false, ready, {}},
    StageRowsCase{"MissingFailedAtMissingIsEmpty", snapshot(minutesMissing), false, minutesMissing, {}},
    StageRowsCase{"MissingFailedWritingMinutes", snapshot(minutesMissing, 0.5), false, writingMinutes,
                  {row(transcribing, State::done), row(identifyingSpeakers, State::done),
                   row(writingMinutes, State::failed), row(extractingTasks, State::pending),
                   row(buildingTimeline, State::pending), row(ready, State::pending)}},
    StageRowsCase{"MissingFailedAtWatchShowsItsRow", snapshot(minutesMissing), false, receivingFromWatch,
                  {row(receivingFromWatch, State::failed), row(transcribing, State::pending),
                   row(identifyingSpeakers, State::pending), row(writingMinutes, State::pending),
                   row(extractingTasks, State::pending), row(buildingTimeline, State::pending),
                   row(ready, State::pending)}}),
    [](const auto& info) { return info.param.name; });

struct OverallCase {
    std::string name;
    ProcessingSnapshot snapshot;
    double overall;
};

class ProcessingSnapshotOverall : public ::testing::TestWithParam<OverallCase> {};

TEST_P(ProcessingSnapshotOverall, ProcessingSnapshot_OverallFraction_OverSixSteps)
{
    const OverallCase& given = GetParam();
    EXPECT_DOUBLE_EQ(given.snapshot.overallFraction(), given.overall);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProcessingSnapshotOverall, ::testing::Values(
    OverallCase{"TranscribingHalfway", snapshot(transcribing, 0.5), 0.25},
    OverallCase{"TranscribingStart", snapshot(transcribing), 1.0 / 6},
    OverallCase{"TimelineWithoutFraction", snapshot(buildingTimeline), 5.0 / 6},
    OverallCase{"WatchAtZero", snapshot(receivingFromWatch, 0), 0},
    OverallCase{"TimelineDone", snapshot(buildingTimeline, 1), 1},
    OverallCase{"Ready", snapshot(ready), 1},
    OverallCase{"MinutesMissing", snapshot(minutesMissing, 0.2), 1}),
    [](const auto& info) { return info.param.name; });

TEST(ProcessingSnapshot, ProcessingSnapshot_FromStatus_OnlyWhileProcessing)
{
    // Given each status, Then only the two processing ones imply a snapshot, at their stage and bare
    EXPECT_EQ(ProcessingSnapshot::fromStatus(MeetingStatus::processingTranscription), snapshot(transcribing));
    EXPECT_EQ(ProcessingSnapshot::fromStatus(MeetingStatus::processingAI), snapshot(writingMinutes));
    for (MeetingStatus status : {MeetingStatus::ready, MeetingStatus::failed, MeetingStatus::recording,
                                 MeetingStatus::paused, MeetingStatus::scheduled})
        EXPECT_EQ(ProcessingSnapshot::fromStatus(status), std::nullopt) << rawValue(status).toStdString();
}

TEST(ProcessingSnapshot, ProcessingSnapshot_Equality_FieldByField)
{
    // Given a snapshot with every field
    const ProcessingSnapshot full{writingMinutes, 0.5, u"Reason"_qs, MinutesProgress{0.5, 1, 2, 30.0}};
    // Then a copy is equal and each changed or missing field makes it differ
    EXPECT_EQ(full, ProcessingSnapshot(full));
    ProcessingSnapshot changed = full;
    changed.fraction.reset();
    EXPECT_NE(full, changed);
    changed = full;
    changed.failureReason.reset();
    EXPECT_NE(full, changed);
    changed = full;
    changed.minutes->estimatedSecondsLeft.reset();
    EXPECT_NE(full, changed);
    changed = full;
    changed.minutes->partsDone = 2;
    EXPECT_NE(full, changed);
    changed = full;
    changed.stage = extractingTasks;
    EXPECT_NE(full, changed);
    EXPECT_NE(ProcessingStageRow(row(transcribing, State::current)), row(transcribing, State::current, 0.0));
}

TEST(ProcessingStage, ProcessingStage_RawValues_RoundTripAndRejectUnknown)
{
    // Given every stage, Then its raw value is its case name and decodes back; unknown text does not
    const auto cases = allCases<ProcessingStage>();
    ASSERT_EQ(cases.size(), 8u);
    for (ProcessingStage stage : cases)
        EXPECT_EQ(fromRawValue<ProcessingStage>(rawValue(stage)), stage);
    EXPECT_EQ(rawValue(identifyingSpeakers), u"identifyingSpeakers"_qs);
    EXPECT_EQ(fromRawValue<ProcessingStage>(u"Transcribing"), std::nullopt);
    EXPECT_EQ(enumFromJson<ProcessingStage>(QJsonValue(3)), std::nullopt);
}

TEST(ProcessingStage, ProcessingStage_TitlesAndOutcomes)
{
    const std::pair<ProcessingStage, QString> titles[] = {
        {receivingFromWatch, u"Receiving from Apple Watch"_qs},
        {transcribing, u"Transcribing"_qs},
        {identifyingSpeakers, u"Identifying speakers"_qs},
        {writingMinutes, u"Writing summary and minutes"_qs},
        {extractingTasks, u"Extracting tasks and decisions"_qs},
        {buildingTimeline, u"Building the timeline"_qs},
        {ready, u"Minutes ready"_qs},
        {minutesMissing, u"Minutes pending"_qs},
    };
    for (const auto& [stage, text] : titles) {
        EXPECT_EQ(title(stage), text);
        EXPECT_EQ(isTerminal(stage), stage == ready || stage == minutesMissing) << text.toStdString();
    }
}

std::optional<QString> storedDetail(std::optional<PipelineErrorStage> stage)
{
    PipelineErrorDetail detail;
    detail.stage = stage;
    detail.kind = ProcessingErrorKind::unknown;
    return detail.encoded();
}

struct FailedMeetingCase {
    std::string name;
    MeetingStatus status;
    std::optional<QString> errorDetailStorage;
    bool alwaysShowsWatchStage = false;
    Rows rows;
};

class MeetingFailedStageRows : public ::testing::TestWithParam<FailedMeetingCase> {};

TEST_P(MeetingFailedStageRows, FailedStageRows_FromTheStoredDetail)
{
    // Given a meeting with a stored status and error detail
    const FailedMeetingCase& given = GetParam();
    Meeting meeting;
    meeting.status = given.status;
    meeting.failureReason = u"Something went wrong."_qs;
    meeting.errorDetailStorage = given.errorDetailStorage;
    // When its failed rows are asked, Then the stage its detail names is failed
    EXPECT_EQ(failedStageRows(meeting, given.alwaysShowsWatchStage), given.rows);
}

INSTANTIATE_TEST_SUITE_P(Cases, MeetingFailedStageRows, ::testing::Values(
    FailedMeetingCase{"AIFailure", MeetingStatus::failed, storedDetail(PipelineErrorStage::ai), false,
                      {row(transcribing, State::done), row(identifyingSpeakers, State::done),
                       row(writingMinutes, State::failed), row(extractingTasks, State::pending),
                       row(buildingTimeline, State::pending), row(ready, State::pending)}},
    FailedMeetingCase{"TranscriptionFailureWithWatchRow", MeetingStatus::failed,
                      storedDetail(PipelineErrorStage::transcription), true,
                      {row(receivingFromWatch, State::done), row(transcribing, State::failed),
                       row(identifyingSpeakers, State::pending), row(writingMinutes, State::pending),
                       row(extractingTasks, State::pending), row(buildingTimeline, State::pending),
                       row(ready, State::pending)}},
    FailedMeetingCase{"SpeakersFailure", MeetingStatus::failed, storedDetail(PipelineErrorStage::speakers), false,
                      {row(transcribing, State::done), row(identifyingSpeakers, State::failed),
                       row(writingMinutes, State::pending), row(extractingTasks, State::pending),
                       row(buildingTimeline, State::pending), row(ready, State::pending)}},
    FailedMeetingCase{"WatchFailureShowsTheWatchRowAnyway", MeetingStatus::failed,
                      storedDetail(PipelineErrorStage::watch), false,
                      {row(receivingFromWatch, State::failed), row(transcribing, State::pending),
                       row(identifyingSpeakers, State::pending), row(writingMinutes, State::pending),
                       row(extractingTasks, State::pending), row(buildingTimeline, State::pending),
                       row(ready, State::pending)}},
    FailedMeetingCase{"DetailWithoutStage", MeetingStatus::failed, storedDetail(std::nullopt), false, {}},
    FailedMeetingCase{"UndecodableDetail", MeetingStatus::failed, u"not json"_qs, false, {}},
    FailedMeetingCase{"NoDetail", MeetingStatus::failed, std::nullopt, false, {}},
    FailedMeetingCase{"NotFailed", MeetingStatus::ready, storedDetail(PipelineErrorStage::ai), false, {}}),
    [](const auto& info) { return info.param.name; });

TEST(ObservedProcessing, AnnouncesProcessingCompletion_OnlyWhenTheSameMeetingFinishes)
{
    const QUuid one = QUuid::createUuid();
    const QUuid other = QUuid::createUuid();
    const struct {
        const char* name;
        ObservedProcessing before;
        ObservedProcessing after;
        bool announces;
    } cases[] = {
        {"AIToReady", {one, MeetingStatus::processingAI}, {one, MeetingStatus::ready}, true},
        {"TranscriptionToReady", {one, MeetingStatus::processingTranscription}, {one, MeetingStatus::ready}, true},
        {"FailedToReady", {one, MeetingStatus::failed}, {one, MeetingStatus::ready}, false},
        {"AIToFailed", {one, MeetingStatus::processingAI}, {one, MeetingStatus::failed}, false},
        {"OtherMeeting", {one, MeetingStatus::processingAI}, {other, MeetingStatus::ready}, false},
        {"ReadyStaysReady", {one, MeetingStatus::ready}, {one, MeetingStatus::ready}, false},
    };
    for (const auto& given : cases)
        EXPECT_EQ(announcesProcessingCompletion(given.before, given.after), given.announces) << given.name;
}

} // namespace
} // namespace tessaro
