#include "ai/internal/RecordingClassification.h"

#include "ai/RecordingClassificationPrompt.h"
#include "ai/internal/DeliverableStages.h"
#include "ai/internal/ResumablePass.h"
#include "ai/tests/FirstStagesFixture.h"
#include "ai/tests/doubles/AILogRecorder.h"

#include <qcoro/qcorotask.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

const AIProcessingError refused = AIProcessingError::generationFailed(u"refused"_s, AIFailureCause::contentRejected);
const AIProcessingError cloudGone = AIProcessingError::cloudUnavailable(u"no answer"_s, u"timeout"_s);

struct KindCase {
    const char* name;
    GenRecordingKind generated;
    RecordingKind expected;
};

class RecordingKindRequestTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(RecordingKindRequestTest, Answer_MapsToTheKindOfTheSameName)
{
    // Given
    ScriptedDeliverableGenerator generator;
    generator.queue<ScriptedDeliverableGenerator::Kind::classifyRecording>(
        GenRecordingClassification{GetParam().generated});

    // When
    const auto kind = QCoro::waitFor(requestRecordingKind(u"Classify."_s, u"You classify."_s, generator));

    // Then
    ASSERT_TRUE(kind.has_value());
    EXPECT_EQ(*kind, GetParam().expected);
    ASSERT_EQ(generator.calls().size(), 1u);
    EXPECT_EQ(generator.calls()[0].prompt, u"Classify."_s);
    EXPECT_EQ(generator.calls()[0].instructions, u"You classify."_s);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RecordingKindRequestTest,
    ::testing::Values(KindCase{"WorkMeeting", GenRecordingKind::workMeeting, RecordingKind::workMeeting},
                      KindCase{"Talk", GenRecordingKind::talk, RecordingKind::talk},
                      KindCase{"Interview", GenRecordingKind::interview, RecordingKind::interview},
                      KindCase{"Lecture", GenRecordingKind::lecture, RecordingKind::lecture},
                      KindCase{"OneOnOne", GenRecordingKind::oneOnOne, RecordingKind::oneOnOne}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordingKindRequestFailureTest, Failure_IsReturnedUnchanged)
{
    // Given
    ScriptedDeliverableGenerator generator;
    generator.queue<ScriptedDeliverableGenerator::Kind::classifyRecording>(std::unexpected(ModelRequestError(refused)));

    // When
    const auto kind = QCoro::waitFor(requestRecordingKind(u"Classify."_s, u"You classify."_s, generator));

    // Then
    ASSERT_FALSE(kind.has_value());
    EXPECT_EQ(processingError(kind.error())->failureCause, AIFailureCause::contentRejected);
}

class RecordingClassificationStageTest : public FirstStagesTest {
protected:
    std::expected<void, ModelRequestError> classify() { return QCoro::waitFor(recordingKindStage(*run)); }
};

TEST_F(RecordingClassificationStageTest, FreshRun_AsksWithTheClassificationPromptAndInstructions)
{
    // Given
    request.context = u"Quarterly planning with the billing team."_s;
    startRun();
    harness.device.queue<Kind::classifyRecording>(GenRecordingClassification{GenRecordingKind::interview});

    // When
    const auto done = classify();

    // Then
    ASSERT_TRUE(done.has_value());
    ASSERT_EQ(harness.device.calls().size(), 1u);
    const auto& call = harness.device.calls()[0];
    EXPECT_EQ(call.prompt, AIPrompts::recordingKindPrompt(AIPrompts::classificationSample(request.transcript), 234.0, 2));
    EXPECT_EQ(call.instructions, AIPrompts::classificationInstructions(request.context));
    EXPECT_NE(call.instructions, prepared.instructions);
    EXPECT_EQ(run->deliverables.recordingKind, RecordingKind::interview);
    EXPECT_TRUE(run->completedParts.contains(u"recordingKind"_s));
    EXPECT_FALSE(run->classificationFailed);
    EXPECT_EQ(run->stepsDone, 1);
    EXPECT_TRUE(run->failures.empty());
}

TEST_F(RecordingClassificationStageTest, NoSegments_PromptWithoutDurationAndSpeakers)
{
    // Given
    request.segments.clear();
    startRun();

    // When
    ASSERT_TRUE(classify().has_value());

    // Then
    ASSERT_EQ(harness.device.calls().size(), 1u);
    EXPECT_EQ(harness.device.calls()[0].prompt,
              AIPrompts::recordingKindPrompt(AIPrompts::classificationSample(request.transcript), std::nullopt, 0));
}

TEST_F(RecordingClassificationStageTest, KeptBase_NoRequestAndTheBaseKind)
{
    // Given: a base that only misses its insights
    startRun();
    GeneratedDeliverables base;
    base.recordingKind = RecordingKind::lecture;
    run->keptBase = base;
    run->redoSet = {u"insights"_s};

    // When
    ASSERT_TRUE(classify().has_value());

    // Then
    EXPECT_TRUE(harness.device.calls().empty());
    EXPECT_EQ(run->deliverables.recordingKind, RecordingKind::lecture);
    EXPECT_EQ(run->stepsDone, 1);
    EXPECT_FALSE(run->classificationFailed);
}

TEST_F(RecordingClassificationStageTest, ResumedRun_TakesTheStoredKindWithoutRequest)
{
    // Given
    useCheckpoint();
    startRun();
    storePassOutput(*run, RecordingKind::talk, u"recordingKind"_s);

    // When
    ASSERT_TRUE(classify().has_value());

    // Then
    EXPECT_TRUE(harness.device.calls().empty());
    EXPECT_EQ(run->deliverables.recordingKind, RecordingKind::talk);
    EXPECT_TRUE(run->completedParts.contains(u"recordingKind"_s));
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), (AIRunSteps{1, 10}));
}

TEST_F(RecordingClassificationStageTest, FinishedClassification_IsStoredForAResumedRun)
{
    // Given
    useCheckpoint();
    startRun();
    harness.device.queue<Kind::classifyRecording>(GenRecordingClassification{GenRecordingKind::oneOnOne});

    // When
    ASSERT_TRUE(classify().has_value());

    // Then
    EXPECT_EQ(storedPassOutput<RecordingKind>(*run, u"recordingKind"_s), RecordingKind::oneOnOne);
}

TEST_F(RecordingClassificationStageTest, DegradedOnTheDevice_WorkMeetingSettledButNotCompleted)
{
    // Given
    useCheckpoint();
    startRun();
    harness.device.queue<Kind::classifyRecording>(std::unexpected(failure(refused)));

    // When
    ASSERT_TRUE(classify().has_value());

    // Then
    EXPECT_EQ(run->deliverables.recordingKind, RecordingKind::workMeeting);
    ASSERT_EQ(run->failures.size(), 1u);
    EXPECT_EQ(run->failures[0].part, u"recordingKind"_s);
    EXPECT_TRUE(run->failures[0].recovered);
    EXPECT_FALSE(run->completedParts.contains(u"recordingKind"_s));
    EXPECT_FALSE(run->classificationFailed);
    EXPECT_EQ(storedPassOutput<RecordingKind>(*run, u"recordingKind"_s), std::nullopt);
    EXPECT_EQ(run->stepsDone, 1);
}

TEST_F(RecordingClassificationStageTest, DegradedOnCloud_TheDeviceClassifiesAgain)
{
    // Given
    startRun(AIProcessingModel::privateCloudCompute);
    harness.cloud.queue<Kind::classifyRecording>(std::unexpected(failure(refused)));
    harness.device.queue<Kind::classifyRecording>(GenRecordingClassification{GenRecordingKind::talk});

    // When
    ASSERT_TRUE(classify().has_value());

    // Then: the same prompt and instructions on the device, whose kind is taken
    ASSERT_EQ(harness.device.calls().size(), 1u);
    EXPECT_EQ(harness.device.calls()[0].prompt, harness.cloud.calls()[0].prompt);
    EXPECT_EQ(harness.device.calls()[0].instructions, harness.cloud.calls()[0].instructions);
    EXPECT_EQ(run->deliverables.recordingKind, RecordingKind::talk);
    ASSERT_EQ(run->failures.size(), 1u);
    EXPECT_EQ(run->failures[0].part, u"privateCloudCompute.recordingKind"_s);
    EXPECT_TRUE(run->failures[0].recovered);
    EXPECT_EQ(run->failures[0].model, AIProcessingModel::privateCloudCompute);
    EXPECT_TRUE(run->completedParts.contains(u"recordingKind"_s));
    EXPECT_FALSE(run->classificationFailed);
    EXPECT_EQ(run->stepsDone, 1);
}

TEST_F(RecordingClassificationStageTest, DegradedOnCloudAndOnTheDevice_DeviceFailureRecordedAsTheDevice)
{
    // Given
    startRun(AIProcessingModel::privateCloudCompute);
    harness.cloud.queue<Kind::classifyRecording>(std::unexpected(failure(refused)));
    harness.device.queue<Kind::classifyRecording>(
        std::unexpected(failure(AIProcessingError::generationFailed(u"undecodable"_s))));

    // When
    ASSERT_TRUE(classify().has_value());

    // Then
    EXPECT_EQ(parts(run->failures), (QStringList{u"privateCloudCompute.recordingKind"_s, u"recordingKind"_s}));
    EXPECT_FALSE(run->failures[1].recovered);
    EXPECT_EQ(run->failures[1].model, AIProcessingModel::onDevice);
    EXPECT_EQ(run->deliverables.recordingKind, RecordingKind::workMeeting);
    EXPECT_FALSE(run->completedParts.contains(u"recordingKind"_s));
    EXPECT_TRUE(run->classificationFailed);
}

TEST_F(RecordingClassificationStageTest, DegradedOnCloudWithTheDeviceUnavailable_StaysPending)
{
    // Given
    harness.deviceUnavailable = AIProcessingError::intelligenceUnavailable(u"no model"_s, AIFailureCause::modelNotReady);
    startRun(AIProcessingModel::privateCloudCompute);
    harness.cloud.queue<Kind::classifyRecording>(std::unexpected(failure(refused)));
    AILogRecorder log;

    // When
    ASSERT_TRUE(classify().has_value());

    // Then
    EXPECT_TRUE(harness.device.calls().empty());
    EXPECT_TRUE(log.texts().contains(u"Private Cloud Compute no pudo clasificar la grabación y el modelo del "
                                     u"dispositivo no está disponible; la minuta queda pendiente."_s));
    EXPECT_EQ(run->deliverables.recordingKind, RecordingKind::workMeeting);
    ASSERT_EQ(run->failures.size(), 1u);
    EXPECT_EQ(run->failures[0].part, u"recordingKind"_s);
    EXPECT_FALSE(run->failures[0].recovered);
    EXPECT_TRUE(run->classificationFailed);
}

TEST_F(RecordingClassificationStageTest, DegradedOnCloudInTheBackground_StaysPending)
{
    // Given
    startRun(AIProcessingModel::privateCloudCompute);
    harness.cloud.queue<Kind::classifyRecording>(std::unexpected(failure(refused)));
    harness.cloud.onCall([this](const auto&) { harness.appState = PipelineAppState::background; });
    AILogRecorder log;

    // When
    ASSERT_TRUE(classify().has_value());

    // Then
    EXPECT_TRUE(harness.device.calls().empty());
    EXPECT_TRUE(log.texts().contains(u"Private Cloud Compute no pudo clasificar la grabación con la app en segundo "
                                     u"plano; queda pendiente para primer plano."_s));
    EXPECT_TRUE(run->classificationFailed);
    EXPECT_FALSE(run->failures[0].recovered);
}

TEST_F(RecordingClassificationStageTest, CloudStops_RunCutWithAWorkMeeting)
{
    // Given
    useCheckpoint();
    startRun(AIProcessingModel::privateCloudCompute);
    harness.cloud.queue<Kind::classifyRecording>(std::unexpected(failure(cloudGone)));
    AILogRecorder log;

    // When
    ASSERT_TRUE(classify().has_value());

    // Then
    EXPECT_TRUE(harness.device.calls().empty());
    ASSERT_TRUE(run->cutError.has_value());
    EXPECT_EQ(run->cutError->errorCase, AIProcessingError::Case::cloudUnavailable);
    EXPECT_EQ(parts(run->failures), QStringList{u"recordingKind"_s});
    EXPECT_FALSE(run->failures[0].recovered);
    EXPECT_EQ(run->deliverables.recordingKind, RecordingKind::workMeeting);
    EXPECT_TRUE(run->classificationFailed);
    EXPECT_EQ(steps.back(), (AIRunSteps{1, 10}));
    EXPECT_TRUE(log.texts().contains(u"Private Cloud Compute dejó de responder en 'recordingKind' "
                                     u"(cloudUnavailable(timeout)); lo que falta se genera en el dispositivo."_s));
}

struct EndingCase {
    const char* name;
    AIProcessingModel model;
    ModelRequestError error;
};

class RecordingClassificationEndingTest : public FirstStagesTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(RecordingClassificationEndingTest, ErrorThatEndsTheRun_ReportedAfterItsStep)
{
    // Given
    useCheckpoint();
    startRun(GetParam().model);
    auto& generator = GetParam().model == AIProcessingModel::onDevice ? harness.device : harness.cloud;
    generator.answerAlways<Kind::classifyRecording>(std::unexpected(GetParam().error));

    // When
    const auto done = QCoro::waitFor(recordingKindStage(*run));

    // Then
    ASSERT_FALSE(done.has_value());
    EXPECT_EQ(done.error().index(), GetParam().error.index());
    EXPECT_FALSE(run->cutError.has_value());
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), (AIRunSteps{1, 10}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, RecordingClassificationEndingTest,
    ::testing::Values(EndingCase{"Cancelled", AIProcessingModel::onDevice, RequestCancelled{}},
                      EndingCase{"CloudErrorOnTheDevice", AIProcessingModel::onDevice,
                                 ModelRequestError(AIProcessingError::cloudUnavailable(u"no answer"_s))},
                      EndingCase{"BusyDeviceAfterItsRetries", AIProcessingModel::onDevice,
                                 ModelRequestError(AIProcessingError::temporarilyUnavailable(u"busy"_s,
                                                                                             AIBusyCause::rateLimited))},
                      EndingCase{"MovedToBackground", AIProcessingModel::onDevice, MovedToBackground{}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
