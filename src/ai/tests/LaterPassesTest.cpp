#include "ai/TranscriptText.h"
#include "ai/internal/DeliverableStages.h"
#include "ai/internal/LaterPassOperations.h"
#include "ai/tests/GoldenFiles.h"
#include "ai/tests/QStringPrinting.h"
#include "ai/tests/doubles/AILogRecorder.h"
#include "ai/tests/doubles/DeliverableRunHarness.h"

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

#include <ranges>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using Kind = ScriptedDeliverableGenerator::Kind;
using Explanations = std::vector<MarkedMomentExplanationDTO>;

const QString kRollbackQuestion = u"Do we need a rollback plan for the billing page?"_s;
const QString kEngineeringQuestion = u"What is still open on the engineering side?"_s;
const QString kPricingQuestion = u"What about the pricing table, do we keep the annual discount?"_s;
const QString kUnmatchedQuestion = u"Zyxwv qwvuts?"_s;

ModelRequestError failure(AIProcessingError error)
{
    return ModelRequestError(std::move(error));
}

GenQuestionCheck status(GenQuestionStatus value)
{
    return GenQuestionCheck{u"Because."_s, value};
}

MarkerHint manualMarker(MarkerKind kind, double offset)
{
    return MarkerHint{kind, offset, std::nullopt, std::nullopt, false};
}

MarkedMomentExplanationDTO explanationOf(double offset, const QString& title)
{
    return {{offset}, title, u"The release moves to Tuesday."_s, u"It changes the plan."_s};
}

/// The later passes of a run over the short work meeting, driven directly on the run state.
class LaterPassesTest : public ::testing::Test {
protected:
    LaterPassesTest()
    {
        inputs.markers.clear();
        inputs.generateTitle = false;
    }

    /// The run state as the earlier stages leave it; build it after setting up the inputs.
    DeliverableRunState& makeRun(RecordingKind kind, AIProcessingModel model = AIProcessingModel::onDevice)
    {
        request = FoundationModelsAIService::Request::from(inputs, harness.prompts,
                                                           TechnicalTermCorrector(inputs.transcript, inputs.vocabulary));
        const ScriptedDeliverableGenerator& generator
            = model == AIProcessingModel::privateCloudCompute ? harness.cloud : harness.device;
        run.emplace(harness.service(), request, prepared, generator, 12000, model, DeliverableRunContext{
                                                                                     nullptr, false, stop.get_token()});
        run->passText = TranscriptText::promptTranscript(request.segments);
        run->chapteredText = run->passText;
        run->momentsToExplain = AIPrompts::markedMomentGroups(request.markers, request.segments);
        run->stepsTotal = 10 + (run->momentsToExplain.empty() ? 0 : 1) + (request.generateTitle ? 1 : 0);
        run->deliverables.recordingKind = kind;
        return *run;
    }

    std::expected<void, ModelRequestError> laterPasses() { return QCoro::waitFor(laterPassesStage(*run)); }

    DeliverableRunHarness harness;
    FoundationModelsAIService::Inputs inputs = shortMeetingInputs();
    FoundationModelsAIService::Request request;
    FoundationModelsAIService::Prepared prepared{u"Instructions."_s, 0, {}, std::nullopt, std::nullopt};
    std::stop_source stop;
    std::optional<DeliverableRunState> run;
    AILogRecorder log;
};

struct KindRow {
    const char* name;
    RecordingKind kind;
    bool classificationFailed;
    std::vector<Kind> requests;
};

class LaterPassesByKind : public LaterPassesTest, public ::testing::WithParamInterface<KindRow> {};

TEST_P(LaterPassesByKind, PassesDueForTheKindEachCountOneStep)
{
    // Given
    auto& state = makeRun(GetParam().kind);
    state.classificationFailed = GetParam().classificationFailed;

    // When
    ASSERT_TRUE(laterPasses());

    // Then
    EXPECT_EQ(harness.device.kinds(), GetParam().requests);
    EXPECT_EQ(state.stepsDone, 6);
    EXPECT_TRUE(state.deliverables.actionItems.empty());
    EXPECT_FALSE(state.deliverables.title);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LaterPassesByKind,
    ::testing::Values(
        KindRow{"workMeeting", RecordingKind::workMeeting, false,
                {Kind::actionItems, Kind::decisions, Kind::insights, Kind::followUps, Kind::quotes}},
        KindRow{"interview", RecordingKind::interview, false,
                {Kind::actionItems, Kind::decisions, Kind::insights, Kind::followUps, Kind::quotes}},
        KindRow{"oneOnOne", RecordingKind::oneOnOne, false,
                {Kind::actionItems, Kind::decisions, Kind::insights, Kind::followUps, Kind::quotes}},
        KindRow{"talk", RecordingKind::talk, false, {Kind::insights, Kind::takeaways, Kind::quotes}},
        KindRow{"lecture", RecordingKind::lecture, false,
                {Kind::insights, Kind::followUps, Kind::takeaways, Kind::quotes}},
        KindRow{"classificationFailed", RecordingKind::workMeeting, true,
                {Kind::insights, Kind::followUps, Kind::quotes}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LaterPassesTest, WorkItemPromptsAreTheUsersWithTheTranscriptAndDecisionMoments)
{
    auto& state = makeRun(RecordingKind::workMeeting);
    state.decisionMarkers = u"\n\nThe user marked these moments."_s;

    ASSERT_TRUE(laterPasses());

    const auto& calls = harness.device.calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0].prompt, u"List action items.\n\nTranscript:\n"_s + state.chapteredText);
    EXPECT_TRUE(calls[1].prompt.startsWith(u"List decisions.\n\nTranscript:\n"_s + state.chapteredText
                                           + u"\n\nThe user marked these moments."_s));
    EXPECT_EQ(calls[0].instructions, u"Instructions."_s);
}

TEST_F(LaterPassesTest, MomentsAndTitleAddTheirStepsAndResults)
{
    // Given three moments the user marked (one automatic, left out) and a title to write
    inputs.markers = {manualMarker(MarkerKind::important, 34), manualMarker(MarkerKind::decision, 69),
                      manualMarker(MarkerKind::task, 92), {MarkerKind::important, 120, {}, {}, true}};
    inputs.generateTitle = true;
    auto& state = makeRun(RecordingKind::workMeeting);
    harness.device.respond<Kind::momentExplanations>(explainingEveryMoment());
    harness.device.queue<Kind::title>(GenTitle{u"Billing page release"_s});

    // When
    ASSERT_TRUE(laterPasses());

    // Then
    EXPECT_EQ(state.stepsTotal, 12);
    EXPECT_EQ(state.stepsDone, 8); // the six later passes, the moments and the title
    ASSERT_EQ(state.deliverables.markedMoments.size(), 3u);
    EXPECT_EQ(state.deliverables.markedMoments[2].offsets, std::vector<double>{92.0});
    EXPECT_EQ(state.deliverables.title, u"Billing page release"_s);
    EXPECT_TRUE(state.completedParts.contains(u"markedMoments"_s));
    EXPECT_TRUE(state.completedParts.contains(u"title"_s));
    EXPECT_EQ(harness.device.count(Kind::title), 1);
}

TEST_F(LaterPassesTest, LongTitleIsAskedOnceMoreShorter)
{
    inputs.generateTitle = true;
    makeRun(RecordingKind::workMeeting);
    harness.device.queue<Kind::title>(GenTitle{u"Launch plan review of the new billing page"_s});
    harness.device.queue<Kind::title>(GenTitle{u"Billing page launch plan"_s});

    ASSERT_TRUE(laterPasses());

    EXPECT_EQ(run->deliverables.title, u"Billing page launch plan"_s);
    const auto& calls = harness.device.calls();
    EXPECT_TRUE(calls.back().prompt.endsWith(u"words; name only the main subject."_s));
}

TEST_F(LaterPassesTest, MarkedMomentsKeepWhatWasExplainedBeforeTheFailure)
{
    // Given a base that explains the first of seven moments and must redo the explanations
    for (double offset : {0, 11, 23, 34, 46, 57, 69})
        inputs.markers.push_back(manualMarker(MarkerKind::important, offset));
    auto& state = makeRun(RecordingKind::workMeeting);
    GeneratedDeliverables base;
    base.markedMoments = {explanationOf(0, u"Opening"_s)};
    state.keptBase = base;
    state.redoSet = {u"markedMoments"_s};
    // The six pending moments go in one batch, of which the model explains two; the others fail alone.
    harness.device.queue<Kind::momentExplanations>(std::vector<MomentExplanationItem>{
        {1, u"Design"_s, u"The design is finished."_s, u"Ready to build."_s},
        {2, u"Open work"_s, u"Engineering is still open."_s, u"It may delay."_s}});
    harness.device.answerAlways<Kind::momentExplanations>(
        std::unexpected(failure(AIProcessingError::generationFailed(u"refused"_s))));

    // When
    ASSERT_TRUE(laterPasses());

    // Then the base's explanation comes first, then the two new ones; the pass is recorded as failed
    const auto& moments = state.deliverables.markedMoments;
    ASSERT_EQ(moments.size(), 3u);
    EXPECT_EQ(moments[0].title, u"Opening"_s);
    EXPECT_EQ(moments[1].offsets, std::vector<double>{11.0});
    EXPECT_EQ(moments[2].offsets, std::vector<double>{23.0});
    ASSERT_EQ(state.failures.size(), 1u);
    EXPECT_EQ(state.failures[0].part, u"markedMoments"_s);
    EXPECT_FALSE(state.failures[0].recovered);
    EXPECT_FALSE(state.completedParts.contains(u"markedMoments"_s));
}

TEST_F(LaterPassesTest, MarkedMomentsAlreadyExplainedNeedNoRequest)
{
    inputs.markers = {manualMarker(MarkerKind::important, 34), manualMarker(MarkerKind::decision, 69)};
    auto& state = makeRun(RecordingKind::workMeeting);
    GeneratedDeliverables base;
    base.markedMoments = {explanationOf(34, u"Testing"_s), explanationOf(69, u"Release"_s)};
    state.keptBase = base;
    state.redoSet = {u"markedMoments"_s};

    ASSERT_TRUE(laterPasses());

    EXPECT_EQ(harness.device.count(Kind::momentExplanations), 0);
    EXPECT_EQ(state.deliverables.markedMoments, base.markedMoments);
}

TEST_F(LaterPassesTest, CutRunKeepsTheBasesExplanations)
{
    inputs.markers = {manualMarker(MarkerKind::important, 34)};
    auto& state = makeRun(RecordingKind::workMeeting, AIProcessingModel::privateCloudCompute);
    GeneratedDeliverables base;
    base.markedMoments = {explanationOf(69, u"Release"_s)};
    state.keptBase = base;
    state.redoSet = {u"actionItems"_s, u"markedMoments"_s};
    state.cutError = AIProcessingError::cloudUnavailable(u"down"_s);

    ASSERT_TRUE(laterPasses());

    EXPECT_EQ(state.deliverables.markedMoments, base.markedMoments);
    EXPECT_TRUE(harness.cloud.calls().empty());
    QStringList failed;
    for (const auto& recorded : state.failures)
        failed.append(recorded.part);
    EXPECT_EQ(failed, (QStringList{u"actionItems"_s, u"markedMoments"_s}));
}

TEST_F(LaterPassesTest, KeptBaseValuesStandWithoutRequests)
{
    // Given a base whose every later part is kept, although it holds explanations and a title
    auto& state = makeRun(RecordingKind::workMeeting);
    GeneratedDeliverables base;
    base.keyQuotes = {KeyQuoteDTO{u"We release on Tuesday."_s, u"Marta"_s}};
    base.markedMoments = {explanationOf(69, u"Release"_s)};
    base.title = u"Old title"_s;
    base.actionItems = {ActionItemDTO{u"Update the calendar"_s, {}, {}, Priority::medium}};
    state.keptBase = base;
    state.redoSet = {u"summary"_s};
    state.notesQuotes = std::vector<KeyQuoteDTO>{{u"From the notes."_s, std::nullopt}};

    ASSERT_TRUE(laterPasses());

    EXPECT_TRUE(harness.device.calls().empty());
    EXPECT_EQ(state.deliverables.keyQuotes.size(), 1u);
    EXPECT_EQ(state.deliverables.keyQuotes[0].text, u"We release on Tuesday."_s);
    EXPECT_EQ(state.deliverables.actionItems.size(), 1u);
    EXPECT_TRUE(state.deliverables.markedMoments.empty()); // no moment to explain in this request
    EXPECT_FALSE(state.deliverables.title);                // no title asked for
    EXPECT_FALSE(state.completedParts.contains(u"quotes"_s));
    EXPECT_EQ(state.stepsDone, 6);
}

TEST_F(LaterPassesTest, LongPathTakesTheNotesQuotesEvenNone)
{
    auto& state = makeRun(RecordingKind::workMeeting);
    state.notesQuotes = std::vector<KeyQuoteDTO>{};

    ASSERT_TRUE(laterPasses());

    EXPECT_EQ(harness.device.count(Kind::quotes), 0);
    EXPECT_TRUE(state.deliverables.keyQuotes.empty());
    EXPECT_FALSE(state.completedParts.contains(u"quotes"_s));
    EXPECT_EQ(state.stepsDone, 6);
}

TEST_F(LaterPassesTest, QuotesAreReturnedAsTheModelWroteThem)
{
    makeRun(RecordingKind::workMeeting);
    harness.device.queue<Kind::quotes>(std::vector<KeyQuoteDTO>{{u"Not in the transcript at all."_s, std::nullopt}});

    ASSERT_TRUE(laterPasses());

    ASSERT_EQ(run->deliverables.keyQuotes.size(), 1u);
    EXPECT_EQ(run->deliverables.keyQuotes[0].text, u"Not in the transcript at all."_s);
    EXPECT_TRUE(run->completedParts.contains(u"quotes"_s));
}

TEST_F(LaterPassesTest, PeopleOfTheNotesJoinTheGeneratedInsights)
{
    auto& state = makeRun(RecordingKind::workMeeting);
    state.notesPeople = {u"Daniel"_s, u"Laura"_s};
    harness.device.queue<Kind::insights>(GenInsights{{}, {}, {u"Laura"_s}});

    ASSERT_TRUE(laterPasses());

    EXPECT_EQ(state.deliverables.insights.peopleMentioned, (QStringList{u"Laura"_s, u"Daniel"_s, u"Laura"_s}));
}

TEST_F(LaterPassesTest, InsightsPhotosThatOverflowAreSentAsTheirText)
{
    // Given an image generator whose request does not fit the context window
    ScriptedDeliverableGenerator images;
    images.answerAlways<Kind::insights>(std::unexpected(failure(AIProcessingError::contextOverflow())));
    prepared.imagesNote = u"Attached photos (board.jpg)."_s;
    prepared.imagesText = u"Text recognized in the photos:\n[board.jpg] Q3 plan"_s;
    auto& state = makeRun(RecordingKind::workMeeting);
    state.imageGenerator = &images;

    ASSERT_TRUE(laterPasses());

    ASSERT_EQ(images.calls().size(), 4u); // action items, decisions, insights, follow-ups
    EXPECT_TRUE(images.calls()[2].prompt.endsWith(u"\n\nAttached photos (board.jpg)."_s));
    const auto& deviceCalls = harness.device.calls();
    const auto insights = std::ranges::find(deviceCalls, Kind::insights, &ScriptedDeliverableGenerator::Call::kind);
    ASSERT_NE(insights, deviceCalls.end());
    EXPECT_TRUE(insights->prompt.endsWith(u"\n\nText recognized in the photos:\n[board.jpg] Q3 plan"_s));
    EXPECT_TRUE(log.texts().contains(
        u"Entregable 'insights': las fotos no entran en la ventana; se usa su texto reconocido."_s));
}

TEST_F(LaterPassesTest, TakeawaysInAnotherLanguageAreAskedAgainWithTheReminder)
{
    inputs.languageCode = u"es"_s;
    makeRun(RecordingKind::lecture);
    harness.device.queue<Kind::takeaways>(GenTakeaways{
        {u"The release moves to next Tuesday because testing is not finished."_s,
         u"The annual discount stays at fifteen percent until the finance review."_s},
        {},
        {}});
    harness.device.queue<Kind::takeaways>(GenTakeaways{
        {u"El lanzamiento se mueve al martes porque las pruebas no terminaron."_s,
         u"El descuento anual se queda en quince por ciento hasta la revisión de finanzas."_s},
        {},
        {}});

    ASSERT_TRUE(laterPasses());

    EXPECT_EQ(harness.device.count(Kind::takeaways), 2);
    const auto& calls = harness.device.calls();
    const auto last = std::ranges::find(calls | std::views::reverse, Kind::takeaways,
                                        &ScriptedDeliverableGenerator::Call::kind);
    EXPECT_TRUE(last->prompt.contains(u"\n\nImportant: write every title, sentence and point in Spanish"_s));
    EXPECT_TRUE(run->deliverables.takeaways.keyIdeas.front().startsWith(u"El lanzamiento"_s));
}

TEST_F(LaterPassesTest, CancellationDuringFollowUpsEndsTheStage)
{
    makeRun(RecordingKind::workMeeting);
    harness.device.onCall([this](const ScriptedDeliverableGenerator::Call& call) {
        if (call.kind == Kind::followUps)
            stop.request_stop();
    });

    const auto result = laterPasses();

    ASSERT_FALSE(result);
    EXPECT_TRUE(std::holds_alternative<RequestCancelled>(result.error()));
    EXPECT_EQ(harness.device.count(Kind::quotes), 0);
}

TEST_F(LaterPassesTest, OpenQuestionCheckInstructionsAreFixed)
{
    EXPECT_TRUE(testing::matchesGoldenFile(u"open-question-check-instructions.txt"_s, openQuestionCheckInstructions()));
    EXPECT_EQ(openQuestionCheckInstructions().size(), 302);
}

// The open-question check of talks and lectures.

TEST_F(LaterPassesTest, OpenQuestionsAnsweredOrRhetoricalAreDropped)
{
    // Given a talk whose insights list four questions, one of which matches no line
    auto& state = makeRun(RecordingKind::talk);
    harness.device.queue<Kind::insights>(
        GenInsights{{kRollbackQuestion, kEngineeringQuestion, kPricingQuestion, kUnmatchedQuestion}, {}, {}});
    harness.device.queue<Kind::questionCheck>(status(GenQuestionStatus::answered));
    harness.device.queue<Kind::questionCheck>(status(GenQuestionStatus::rhetorical));
    harness.device.queue<Kind::questionCheck>(status(GenQuestionStatus::open));

    // When
    ASSERT_TRUE(laterPasses());

    // Then
    EXPECT_EQ(state.deliverables.insights.questions, (QStringList{kPricingQuestion, kUnmatchedQuestion}));
    EXPECT_EQ(harness.device.count(Kind::questionCheck), 3);
    const auto& calls = harness.device.calls();
    const auto check = std::ranges::find(calls, Kind::questionCheck, &ScriptedDeliverableGenerator::Call::kind);
    EXPECT_EQ(check->instructions, openQuestionCheckInstructions());
    EXPECT_TRUE(check->prompt.contains(kRollbackQuestion));
    EXPECT_TRUE(log.texts().contains(u"Preguntas abiertas: se descarta una pregunta respondida."_s));
    EXPECT_TRUE(log.texts().contains(u"Preguntas abiertas: se descarta una pregunta retórica."_s));
    EXPECT_FALSE(state.usedBothBackends);
}

TEST_F(LaterPassesTest, OpenQuestionWhoseCheckFailsIsKeptAndOnlyLogged)
{
    auto& state = makeRun(RecordingKind::lecture);
    harness.device.queue<Kind::insights>(GenInsights{{kRollbackQuestion}, {}, {}});
    harness.device.queue<Kind::questionCheck>(std::unexpected(failure(AIProcessingError::generationFailed(u"x"_s))));

    ASSERT_TRUE(laterPasses());

    EXPECT_EQ(state.deliverables.insights.questions, QStringList{kRollbackQuestion});
    EXPECT_TRUE(state.failures.empty());
    EXPECT_TRUE(log.texts().contains(u"Preguntas abiertas: el pedido falló: generationFailed"_s));
}

TEST_F(LaterPassesTest, NoOpenQuestionsNoCheck)
{
    auto& state = makeRun(RecordingKind::talk);

    ASSERT_TRUE(laterPasses());

    EXPECT_EQ(harness.device.count(Kind::questionCheck), 0);
    EXPECT_FALSE(state.usedBothBackends);
}

TEST_F(LaterPassesTest, InsightsKeptFromTheBaseAreNotCheckedAgain)
{
    auto& state = makeRun(RecordingKind::talk);
    GeneratedDeliverables base;
    base.insights.questions = {kRollbackQuestion};
    state.keptBase = base;
    state.redoSet = {u"summary"_s};
    state.notesPeople = {u"Daniel"_s};

    ASSERT_TRUE(laterPasses());

    EXPECT_EQ(harness.device.count(Kind::questionCheck), 0);
    EXPECT_EQ(state.deliverables.insights.questions, QStringList{kRollbackQuestion});
    EXPECT_TRUE(state.deliverables.insights.peopleMentioned.isEmpty());
}

TEST_F(LaterPassesTest, SilentCloudDuringTheCheckHandsTheRestToTheDevice)
{
    // Given a talk on the remote backend whose second check finds it silent
    auto& state = makeRun(RecordingKind::talk, AIProcessingModel::privateCloudCompute);
    harness.cloud.queue<Kind::insights>(GenInsights{{kRollbackQuestion, kEngineeringQuestion, kPricingQuestion}, {}, {}});
    harness.cloud.queue<Kind::questionCheck>(status(GenQuestionStatus::answered));
    harness.cloud.queue<Kind::questionCheck>(std::unexpected(failure(AIProcessingError::cloudUnavailable(u"down"_s))));
    harness.device.answerAlways<Kind::questionCheck>(status(GenQuestionStatus::open));

    // When
    ASSERT_TRUE(laterPasses());

    // Then the first verdict stands, the second and third questions are checked on the device
    EXPECT_EQ(state.deliverables.insights.questions, (QStringList{kEngineeringQuestion, kPricingQuestion}));
    EXPECT_EQ(harness.device.count(Kind::questionCheck), 2);
    EXPECT_TRUE(state.usedBothBackends);
    ASSERT_TRUE(state.cutError);
    ASSERT_FALSE(state.failures.empty());
    const DeliverableFailure& switched = state.failures.front();
    EXPECT_EQ(switched.part, u"privateCloudCompute.insights.questionStatus"_s);
    EXPECT_TRUE(switched.recovered);
    EXPECT_EQ(switched.model, AIProcessingModel::privateCloudCompute);
    // and every later pass records the cut without a request
    EXPECT_EQ(harness.cloud.count(Kind::takeaways), 0);
    EXPECT_EQ(harness.cloud.count(Kind::quotes), 0);
    QStringList later;
    for (std::size_t i = 1; i < state.failures.size(); ++i)
        later.append(state.failures[i].part);
    EXPECT_EQ(later, (QStringList{u"takeaways"_s, u"quotes"_s}));
}

struct DeviceCannotRow {
    const char* name;
    bool background;
};

class LaterPassesDeviceCannotTakeOver : public LaterPassesTest,
                                        public ::testing::WithParamInterface<DeviceCannotRow> {};

TEST_P(LaterPassesDeviceCannotTakeOver, InsightsStayPending)
{
    // Given a talk on the remote backend, silent at the second check, while the device cannot help
    auto& state = makeRun(RecordingKind::talk, AIProcessingModel::privateCloudCompute);
    harness.cloud.queue<Kind::insights>(GenInsights{{kRollbackQuestion, kEngineeringQuestion, kPricingQuestion}, {}, {}});
    harness.cloud.queue<Kind::questionCheck>(status(GenQuestionStatus::open));
    harness.cloud.queue<Kind::questionCheck>(std::unexpected(failure(AIProcessingError::cloudUnavailable(u"down"_s))));
    if (GetParam().background)
        harness.cloud.onCall([this](const ScriptedDeliverableGenerator::Call& call) {
            if (call.kind == Kind::questionCheck && harness.cloud.count(Kind::questionCheck) == 2)
                harness.appState = PipelineAppState::background;
        });
    else
        harness.deviceUnavailable = AIProcessingError::intelligenceUnavailable(u"no model"_s);

    // When
    ASSERT_TRUE(laterPasses());

    // Then only the first question is kept, and the insights are recorded as still missing
    EXPECT_EQ(state.deliverables.insights.questions, QStringList{kRollbackQuestion});
    EXPECT_EQ(harness.device.count(Kind::questionCheck), 0);
    EXPECT_FALSE(state.usedBothBackends);
    ASSERT_TRUE(state.cutError);
    ASSERT_FALSE(state.failures.empty());
    EXPECT_EQ(state.failures.front().part, u"insights"_s);
    EXPECT_FALSE(state.failures.front().recovered);
    EXPECT_FALSE(state.failures.front().model);
}

INSTANTIATE_TEST_SUITE_P(Rows, LaterPassesDeviceCannotTakeOver,
                         ::testing::Values(DeviceCannotRow{"background", true}, DeviceCannotRow{"deviceUnavailable", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LaterPassesTest, SilentCloudOnADeviceRunEndsTheRun)
{
    makeRun(RecordingKind::talk);
    harness.device.queue<Kind::insights>(GenInsights{{kRollbackQuestion}, {}, {}});
    harness.device.queue<Kind::questionCheck>(std::unexpected(failure(AIProcessingError::cloudUnavailable(u"x"_s))));

    const auto result = laterPasses();

    ASSERT_FALSE(result);
    const AIProcessingError* error = processingError(result.error());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->errorCase, AIProcessingError::Case::cloudUnavailable);
}

} // namespace
} // namespace tessaro
