#include "ai/WeightedLength.h"
#include "ai/internal/CloudBackendPlan.h"
#include "ai/tests/QStringPrinting.h"
#include "ai/tests/doubles/AILogRecorder.h"
#include "ai/tests/doubles/DeliverableRunHarness.h"
#include "transcription/TranscriptSegments.h"

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

using Kind = ScriptedDeliverableGenerator::Kind;
using Inputs = FoundationModelsAIService::Inputs;
using RunResult = std::expected<GeneratedDeliverables, ModelRequestError>;

ModelRequestError failure(AIProcessingError error)
{
    return ModelRequestError(std::move(error));
}

/// The short meeting said over and over, without marked moments: long enough that the computer
/// cannot take it in one request, short enough for the remote backend.
Inputs longMeetingInputs()
{
    Inputs inputs = shortMeetingInputs();
    inputs.markers.clear();
    const auto once = inputs.segments;
    for (int copy = 1; copy < 12; ++copy) {
        for (TranscriptSegmentDTO segment : once) {
            segment.start += copy * 240;
            segment.end += copy * 240;
            inputs.transcript += u"\n"_s + segment.text;
            inputs.segments.push_back(segment);
        }
    }
    return inputs;
}

const DeliverableFailure* findFailure(const GeneratedDeliverables& deliverables, const QString& part)
{
    const auto found = std::ranges::find(deliverables.failures, part, &DeliverableFailure::part);
    return found == deliverables.failures.end() ? nullptr : &*found;
}

/// The parts of the unrecovered failures, for failure messages.
QString unrecoveredParts(const GeneratedDeliverables& deliverables)
{
    QStringList parts;
    for (const DeliverableFailure& failure : deliverables.failures)
        if (!failure.recovered)
            parts << failure.part + u": "_s + failure.error.diagnosticCode();
    return parts.join(u", "_s);
}

/// What a run ended with, for failure messages.
std::string describe(const RunResult& result)
{
    if (result)
        return "deliverables";
    if (const AIProcessingError* error = processingError(result.error()))
        return error->diagnosticCode().toStdString();
    return std::holds_alternative<RequestCancelled>(result.error()) ? "cancelled" : "moved to the background";
}

bool logged(const AILogRecorder& log, const QString& text)
{
    return std::ranges::any_of(log.texts(), [&text](const QString& line) { return line.contains(text); });
}

/// The service with a remote backend that the user allows, both backends writing a summary of
/// their own so that the result tells which one wrote it.
class CloudRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        harness.hasCloud = true;
        harness.cloudAllowed = true;
        harness.device.answerAlways<Kind::summary>(GenSummary{u"Written on the computer."_s, {}});
        harness.cloud.answerAlways<Kind::summary>(GenSummary{u"Written by Cloud AI."_s, {}});
        // A long meeting on the computer goes through the notes of its chunks.
        ChunkNotesDTO notes;
        notes.keyPoints = {u"The release moves to Tuesday."_s};
        harness.device.answerAlways<Kind::chunkNotes>(notes);
        // The marked moments of the meeting are explained, so that no part is left to complete.
        harness.device.respond<Kind::momentExplanations>(explainingEveryMoment());
        harness.cloud.respond<Kind::momentExplanations>(explainingEveryMoment());
    }

    RunResult generate(Inputs inputs)
    {
        return QCoro::waitFor(harness.service().generateDeliverables(std::move(inputs), context));
    }

    DeliverableRunHarness harness;
    DeliverableRunContext context;
    AILogRecorder log;
};

// ---- The plan

TEST(CloudCharacterBudgetTest, CloudCharacterBudget_FromTheContextWindow)
{
    EXPECT_EQ(cloudCharacterBudget(cloudContextTokens), 86688);
    EXPECT_EQ(cloudCharacterBudget(10000), 7000);
    EXPECT_EQ(cloudCharacterBudget(8001), 3);
    EXPECT_EQ(cloudCharacterBudget(8000), 0);
    EXPECT_EQ(cloudCharacterBudget(4000), 0);
}

struct PlanRow {
    const char* name;
    QString transcript;
    int blocksCharacters;
    bool force;
    bool goesOnToCloudChecks;
};

class CloudPlanThresholdTest : public ::testing::TestWithParam<PlanRow> {};

TEST_P(CloudPlanThresholdTest, CloudPlan_OnlyATranscriptTooLongForTheComputerIsChecked)
{
    // Given a remote backend that is unavailable, so that asking it leaves a record
    DeliverableRunHarness harness;
    harness.hasCloud = true;
    harness.cloudAllowed = true;
    harness.cloudUnavailable = AIProcessingError::cloudUnavailable(u"dailyLimit"_s);
    Inputs inputs;
    inputs.transcript = GetParam().transcript;
    const auto request = FoundationModelsAIService::Request::from(inputs, harness.prompts, TechnicalTermCorrector({}, {}));

    // When the run is planned
    std::optional<DeliverableFailure> slot;
    const auto plan = cloudPlan(harness.service(), request, GetParam().blocksCharacters, GetParam().force, slot);

    // Then there is no plan, and the remote backend was asked only past the computer's budget
    EXPECT_FALSE(plan.has_value());
    EXPECT_EQ(slot.has_value(), GetParam().goesOnToCloudChecks);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, CloudPlanThresholdTest,
    ::testing::Values(PlanRow{"FitsWithBlocksOf800", QString(11200, u'a'), 800, false, false},
                      PlanRow{"OneCharacterOver", QString(11201, u'a'), 800, false, true},
                      PlanRow{"IdeographsWeighThree", QString(4000, QChar(0x4F1A)), 0, false, false},
                      PlanRow{"IdeographsOverWithBlocks", QString(4000, QChar(0x4F1A)), 1, false, true},
                      PlanRow{"ForcedShortTranscript", u"Hello"_s, 800, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CloudPlanTest, CloudPlan_AvailableAndFittingGivesTheRemoteBudget)
{
    // Given an allowed, available remote backend and a short transcript, forced
    DeliverableRunHarness harness;
    harness.hasCloud = true;
    harness.cloudAllowed = true;
    const auto request
        = FoundationModelsAIService::Request::from(shortMeetingInputs(), harness.prompts, TechnicalTermCorrector({}, {}));

    // When the run is planned
    std::optional<DeliverableFailure> slot;
    const auto plan = cloudPlan(harness.service(), request, 0, true, slot);

    // Then it goes to the remote generator with its own instructions and what they leave of the budget
    ASSERT_TRUE(plan.has_value());
    EXPECT_EQ(plan->generator, &harness.cloud);
    EXPECT_TRUE(plan->prepared.images.isEmpty());
    EXPECT_EQ(plan->budget, 86688 - plan->prepared.blocksCharacters);
    EXPECT_FALSE(slot.has_value());
}

struct DeviceRow {
    const char* name;
    bool hasCloud;
    bool cloudAllowed;
    bool longTranscript;
};

class StaysOnDeviceTest : public CloudRoadTest, public ::testing::WithParamInterface<DeviceRow> {};

TEST_P(StaysOnDeviceTest, GenerateDeliverables_RunsOnTheComputerWithoutARecord)
{
    // Given the row's remote backend and permission
    harness.hasCloud = GetParam().hasCloud;
    harness.cloudAllowed = GetParam().cloudAllowed;

    // When the meeting is generated
    const auto result = generate(GetParam().longTranscript ? longMeetingInputs() : shortMeetingInputs());

    // Then the computer wrote it and nothing mentions the remote backend
    ASSERT_TRUE(result.has_value()) << describe(result);
    EXPECT_EQ(result->model, AIProcessingModel::onDevice);
    EXPECT_TRUE(harness.cloud.calls().empty());
    EXPECT_EQ(findFailure(*result, u"privateCloudCompute"_s), nullptr);
    EXPECT_FALSE(logged(log, u"Private Cloud Compute"_s));
}

INSTANTIATE_TEST_SUITE_P(Cases, StaysOnDeviceTest,
                         ::testing::Values(DeviceRow{"NoRemoteGenerator", false, true, true},
                                           DeviceRow{"NotAllowed", true, false, true},
                                           DeviceRow{"FitsOnTheComputer", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloudRoadTest, GenerateDeliverables_LongTranscriptGoesToCloudAI)
{
    // Given a meeting longer than the computer's budget
    const Inputs inputs = longMeetingInputs();
    ASSERT_GT(weightedLength(labeledTranscript(inputs.segments)), FoundationModelsAIService::maxPromptCharacters);

    // When it is generated
    const auto result = generate(inputs);

    // Then the remote backend wrote all of it in one piece, without the computer
    ASSERT_TRUE(result.has_value()) << describe(result);
    EXPECT_EQ(result->model, AIProcessingModel::privateCloudCompute);
    EXPECT_EQ(result->summary.tldr, u"Written by Cloud AI."_s);
    EXPECT_TRUE(harness.device.calls().empty());
    EXPECT_EQ(harness.cloud.count(Kind::chunkNotes), 0);
    EXPECT_TRUE(std::ranges::none_of(result->failures, [](const auto& f) { return !f.recovered; }))
        << unrecoveredParts(*result).toStdString();
}

TEST_F(CloudRoadTest, GenerateDeliverables_UnavailableCloudAIIsRecordedAndTheComputerWrites)
{
    // Given a remote backend that reached its daily limit
    harness.cloudUnavailable = AIProcessingError::cloudUnavailable(u"dailyLimit"_s, u"rateLimited"_s);

    // When a long meeting is generated
    const auto result = generate(longMeetingInputs());

    // Then the computer wrote it and the first failure says why the remote backend was not used
    ASSERT_TRUE(result.has_value()) << describe(result);
    EXPECT_EQ(result->summary.tldr, u"Written on the computer."_s);
    EXPECT_TRUE(harness.cloud.calls().empty());
    ASSERT_FALSE(result->failures.empty());
    const DeliverableFailure& first = result->failures.front();
    EXPECT_EQ(first.part, u"privateCloudCompute"_s);
    EXPECT_EQ(first.error.diagnosticCode(), u"cloudUnavailable(rateLimited)"_s);
    EXPECT_TRUE(first.recovered);
    EXPECT_EQ(first.model, AIProcessingModel::privateCloudCompute);
    EXPECT_TRUE(logged(log, u"Private Cloud Compute no disponible; se procesa en el dispositivo: "_s));
}

TEST_F(CloudRoadTest, GenerateDeliverables_TooLongForCloudAIStaysOnTheComputer)
{
    // Given a transcript without segments longer than the remote budget
    Inputs inputs;
    for (int line = 0; line < 1500; ++line)
        inputs.transcript += u"Line %1 of a very long meeting about the budget and the plan.\n"_s.arg(line);
    ASSERT_GT(weightedLength(inputs.transcript), 86688);

    // When it is generated
    const auto result = generate(inputs);

    // Then the computer takes it, with no record of the remote backend
    ASSERT_TRUE(result.has_value()) << describe(result);
    EXPECT_TRUE(harness.cloud.calls().empty());
    EXPECT_FALSE(harness.device.calls().empty());
    EXPECT_EQ(findFailure(*result, u"privateCloudCompute"_s), nullptr);
    EXPECT_TRUE(logged(log, u"no entra en el contexto de Private Cloud Compute"_s));
}

TEST_F(CloudRoadTest, GenerateDeliverables_InTheBackgroundAShortMeetingGoesToCloudAI)
{
    // Given the application in the background, with time to finish
    harness.appState = PipelineAppState::background;
    harness.continuedBackgroundTime = true;

    // When a short meeting is generated
    const auto result = generate(shortMeetingInputs());

    // Then the plan is forced onto the remote backend
    ASSERT_TRUE(result.has_value()) << describe(result);
    EXPECT_EQ(result->model, AIProcessingModel::privateCloudCompute);
    EXPECT_TRUE(harness.device.calls().empty());
}

// ---- The remote run and its outcomes

TEST_F(CloudRoadTest, GenerateDeliverables_CloudRunThatFailsIsRedoneOnTheComputer)
{
    // Given a remote backend that stays busy
    harness.cloud.answerAlways<Kind::classifyRecording>(
        std::unexpected(failure(AIProcessingError::temporarilyUnavailable(u"busy"_s, AIBusyCause::rateLimited))));

    // When a long meeting is generated
    const auto result = generate(longMeetingInputs());

    // Then the computer writes it from the start, the remote failure first and recovered
    ASSERT_TRUE(result.has_value()) << describe(result);
    EXPECT_EQ(result->model, AIProcessingModel::onDevice);
    EXPECT_EQ(result->summary.tldr, u"Written on the computer."_s);
    ASSERT_FALSE(result->failures.empty());
    EXPECT_EQ(result->failures.front().part, u"privateCloudCompute"_s);
    EXPECT_EQ(result->failures.front().error.errorCase, AIProcessingError::Case::temporarilyUnavailable);
    EXPECT_TRUE(result->failures.front().recovered);
    EXPECT_EQ(result->failures.front().model, AIProcessingModel::privateCloudCompute);
    EXPECT_TRUE(logged(log, u"Private Cloud Compute falló: "_s));
}

TEST_F(CloudRoadTest, GenerateDeliverables_CloudRunWithoutSummaryIsCompletedOnTheComputer)
{
    // Given a remote backend that writes an empty summary
    harness.cloud.answerAlways<Kind::summary>(GenSummary{});

    // When a long meeting is generated in the foreground
    const auto result = generate(longMeetingInputs());

    // Then the computer writes the summary and the log says the summary was among what was missing
    ASSERT_TRUE(result.has_value()) << describe(result);
    EXPECT_EQ(result->summary.tldr, u"Written on the computer."_s);
    EXPECT_EQ(harness.device.count(Kind::summary), 1);
    EXPECT_TRUE(logged(log, u"Private Cloud Compute dejó pasadas sin generar, el resumen entre ellas; se completan en el dispositivo."_s));
}

TEST_F(CloudRoadTest, GenerateDeliverables_BackgroundWithSummaryLeavesTheRestPending)
{
    // Given the application in the background with time to finish, and minutes the remote backend cannot write
    harness.appState = PipelineAppState::background;
    harness.continuedBackgroundTime = true;
    harness.cloud.answerAlways<Kind::minutes>(std::unexpected(failure(AIProcessingError::generationFailed(u"refused"_s))));

    // When a meeting is generated
    const auto result = generate(shortMeetingInputs());

    // Then the partial result comes back with its failure, and the computer is not used
    ASSERT_TRUE(result.has_value()) << describe(result);
    EXPECT_EQ(result->summary.tldr, u"Written by Cloud AI."_s);
    const DeliverableFailure* minutes = findFailure(*result, u"minutes"_s);
    ASSERT_NE(minutes, nullptr);
    EXPECT_FALSE(minutes->recovered);
    EXPECT_TRUE(harness.device.calls().empty());
    EXPECT_TRUE(logged(log, u"Private Cloud Compute dejó pasadas sin generar con la app en segundo plano; quedan pendientes."_s));
}

TEST_F(CloudRoadTest, GenerateDeliverables_BackgroundWithoutSummaryWaitsForTheForeground)
{
    // Given the application in the background with time to finish, a remote backend that cannot
    // write the summary and stops answering at the minutes
    harness.appState = PipelineAppState::background;
    harness.continuedBackgroundTime = true;
    harness.cloud.answerAlways<Kind::summary>(std::unexpected(failure(AIProcessingError::generationFailed(u"x"_s))));
    harness.cloud.answerAlways<Kind::minutes>(
        std::unexpected(failure(AIProcessingError::cloudUnavailable(u"timeout"_s, u"URLError.timedOut"_s))));

    // When a meeting is generated
    const auto result = generate(shortMeetingInputs());

    // Then the run waits for the foreground without the computer's model
    ASSERT_FALSE(result.has_value());
    const AIProcessingError* error = processingError(result.error());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->errorCase, AIProcessingError::Case::temporarilyUnavailable);
    EXPECT_EQ(error->detail, u"privateCloudComputeFailedInBackground"_s);
    EXPECT_EQ(error->busyCause, std::nullopt);
    EXPECT_EQ(error->appState, PipelineAppState::background);
    EXPECT_TRUE(harness.device.calls().empty());
    EXPECT_TRUE(logged(log, u"Private Cloud Compute no generó el resumen."_s));
    // The silent backend is named once, first; the pass that failed on its own is marked as remote
    EXPECT_TRUE(logged(log, u"(privateCloudCompute: cloudUnavailable(URLError.timedOut), "
                            "privateCloudCompute.summary: generationFailed"_s));
}

// ---- Hand-over when the application goes to the background

TEST_F(CloudRoadTest, GenerateDeliverables_ComputerRunMovedToTheBackgroundIsHandedToCloudAI)
{
    // Given a short meeting on the computer, and the application going to the background (with
    // time to finish) during its first request
    harness.continuedBackgroundTime = true;
    harness.device.onCall([this](const auto&) { harness.appState = PipelineAppState::background; });

    // When it is generated
    const auto result = generate(shortMeetingInputs());

    // Then the remote backend writes it from the first pass on
    ASSERT_TRUE(result.has_value()) << describe(result);
    EXPECT_EQ(result->model, AIProcessingModel::privateCloudCompute);
    EXPECT_EQ(result->summary.tldr, u"Written by Cloud AI."_s);
    EXPECT_EQ(harness.device.calls().size(), 1u);
    ASSERT_FALSE(harness.cloud.calls().empty());
    EXPECT_EQ(harness.cloud.calls().front().kind, harness.device.calls().front().kind);
    EXPECT_TRUE(logged(log, u"La app pasó a segundo plano: la minuta sigue en Private Cloud Compute."_s));
}

TEST_F(CloudRoadTest, GenerateDeliverables_HandOverRefusedRunsAgainOnTheComputer)
{
    // Given the remote backend becoming unavailable as the application goes to the background
    harness.continuedBackgroundTime = true;
    harness.device.onCall([this](const auto&) {
        harness.appState = PipelineAppState::background;
        harness.cloudUnavailable = AIProcessingError::cloudUnavailable(u"offline"_s);
    });

    // When a short meeting is generated
    const auto result = generate(shortMeetingInputs());

    // Then the computer runs it again, the refused hand-over recorded first
    ASSERT_TRUE(result.has_value()) << describe(result);
    EXPECT_EQ(result->summary.tldr, u"Written on the computer."_s);
    EXPECT_TRUE(harness.cloud.calls().empty());
    ASSERT_FALSE(result->failures.empty());
    EXPECT_EQ(result->failures.front().part, u"privateCloudCompute"_s);
    EXPECT_EQ(result->failures.front().error.detail, u"offline"_s);
}

// ---- The remote backend stops answering during a run

TEST_F(CloudRoadTest, GenerateDeliverables_CloudAIStopsAtTheSummaryAndTheComputerCompletes)
{
    // Given a remote backend that stops answering at the summary
    harness.cloud.answerAlways<Kind::summary>(
        std::unexpected(failure(AIProcessingError::cloudUnavailable(u"timeout"_s, u"URLError.timedOut"_s))));

    // When a long meeting is generated in the foreground
    const auto result = generate(longMeetingInputs());

    // Then nothing after the summary is asked of the remote backend, the computer writes what is
    // missing without classifying again, and the stop is recorded once, as recovered
    ASSERT_TRUE(result.has_value()) << describe(result);
    for (const Kind later : {Kind::minutes, Kind::actionItems, Kind::decisions, Kind::insights, Kind::title})
        EXPECT_EQ(harness.cloud.count(later), 0) << ScriptedDeliverableGenerator::name(later).toStdString();
    EXPECT_EQ(harness.cloud.count(Kind::summary), 1);
    EXPECT_EQ(harness.device.count(Kind::classifyRecording), 0);
    EXPECT_EQ(harness.device.count(Kind::summary), 1);
    EXPECT_EQ(harness.device.count(Kind::minutes), 1);
    EXPECT_EQ(result->summary.tldr, u"Written on the computer."_s);
    ASSERT_FALSE(result->failures.empty());
    EXPECT_EQ(result->failures.front().part, u"privateCloudCompute.summary"_s);
    EXPECT_TRUE(result->failures.front().recovered);
    EXPECT_EQ(std::ranges::count_if(result->failures, [](const auto& f) {
                  return f.error.errorCase == AIProcessingError::Case::cloudUnavailable;
              }),
              1);
    EXPECT_TRUE(result->completedParts.contains(u"summary"_s));
    EXPECT_TRUE(result->completedParts.contains(u"minutes"_s));
    EXPECT_TRUE(logged(log, u"Private Cloud Compute dejó de responder en 'summary' (cloudUnavailable(URLError.timedOut))"_s));
}

TEST_F(CloudRoadTest, GenerateDeliverables_SilentCloudInAComputerRunIsNoCut)
{
    // Given a run on the computer whose summary request reports the remote backend silent
    harness.device.answerAlways<Kind::summary>(
        std::unexpected(failure(AIProcessingError::cloudUnavailable(u"timeout"_s))));

    // When a short meeting is generated
    const auto result = generate(shortMeetingInputs());

    // Then the run ends with that error, and nothing is cut
    ASSERT_FALSE(result.has_value());
    ASSERT_NE(processingError(result.error()), nullptr);
    EXPECT_EQ(processingError(result.error())->errorCase, AIProcessingError::Case::cloudUnavailable);
    EXPECT_FALSE(logged(log, u"dejó de responder"_s));
    EXPECT_EQ(harness.device.count(Kind::minutes), 0);
}

TEST_F(CloudRoadTest, GenerateDeliverables_CancelledCloudRunIsCancelled)
{
    // Given a run on the remote backend stopped during its first request
    std::stop_source stop;
    context.stop = stop.get_token();
    harness.cloud.onCall([&stop](const auto&) { stop.request_stop(); });

    // When a long meeting is generated
    const auto result = generate(longMeetingInputs());

    // Then the call ends cancelled, and the computer is not used
    ASSERT_FALSE(result.has_value());
    EXPECT_TRUE(std::holds_alternative<RequestCancelled>(result.error()));
    EXPECT_TRUE(harness.device.calls().empty());
}

} // namespace
