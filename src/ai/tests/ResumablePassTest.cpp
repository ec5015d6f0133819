#include "ai/FoundationModelsAIService.h"
#include "ai/MapReduceCheckpointSession.h"
#include "ai/internal/ResumablePass.h"
#include "ai/tests/doubles/ScriptedDeliverableGenerator.h"

#include <qcoro/qcorotask.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>

using namespace tessaro;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QUuid kResumeMeeting = QUuid::fromString(u"3c2b1a09-8f7e-4d6c-9b5a-493827161504"_s);
const QString kResumeFingerprint = u"fingerprint of the run"_s;

using MinutesAnswer = std::expected<MinutesDTO, ModelRequestError>;

MinutesDTO minutesTitled(const QString& title)
{
    MinutesDTO minutes;
    minutes.title = title;
    return minutes;
}

MinutesAnswer failingWith(ModelRequestError error)
{
    return std::unexpected(std::move(error));
}

/// A run on a service whose retries wait for nothing, with a checkpoint session over a temporary
/// meeting folder and a minutes operation that answers from a queue and counts its requests.
class ResumablePassTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        auto fileStore = FileStore::create(m_root.path());
        ASSERT_TRUE(fileStore.has_value());
        m_store.emplace(*fileStore);
        m_session = newSession();
        m_service = std::make_unique<FoundationModelsAIService>(FoundationModelsAIService::Configuration{
            [] { return PromptSet{}; }, &m_generator, nullptr, [] { return false; }, {}, &m_gate,
            AIRetryPolicy{{1ms, 1ms}, [] { return PipelineAppState::active; }, [] { return false; },
                          [](std::chrono::milliseconds, std::stop_token) -> QCoro::Task<bool> { co_return true; }}});
        m_run = newRun(AIProcessingModel::onDevice);
    }

    std::unique_ptr<MapReduceCheckpointSession> newSession()
    {
        return std::make_unique<MapReduceCheckpointSession>(kResumeMeeting, u"transcript"_s, *m_store,
                                                            [] { return QDateTime::currentDateTimeUtc(); });
    }

    std::unique_ptr<DeliverableRunState> newRun(AIProcessingModel model)
    {
        auto run = std::make_unique<DeliverableRunState>(*m_service, m_request, m_prepared, m_generator, 12000, model,
                                                         DeliverableRunContext{m_session.get(), false, {}});
        run->fingerprint = kResumeFingerprint;
        run->stepsTotal = 10;
        return run;
    }

    PassOperation<MinutesDTO> minutesOperation()
    {
        return [this]() -> QCoro::Task<MinutesAnswer> {
            ++m_requests;
            MinutesAnswer answer = m_answers.empty() ? MinutesAnswer(minutesTitled(u"Generated"_s)) : m_answers.front();
            if (!m_answers.empty())
                m_answers.pop_front();
            co_return answer;
        };
    }

    MinutesAnswer minutesPass(DeliverableRunState& run)
    {
        return QCoro::waitFor(resumablePass<MinutesDTO>(run, u"minutes"_s, minutesTitled(u"Fallback"_s),
                                                        &GeneratedDeliverables::minutes, minutesOperation()));
    }

    std::optional<MinutesDTO> storedMinutes() const
    {
        return storedPassOutput<MinutesDTO>(u"minutes"_s, kResumeFingerprint, *m_session);
    }

    QTemporaryDir m_root;
    std::optional<MapReduceCheckpointStore> m_store;
    std::unique_ptr<MapReduceCheckpointSession> m_session;
    AIModelGate m_gate;
    ScriptedDeliverableGenerator m_generator;
    std::unique_ptr<FoundationModelsAIService> m_service;
    FoundationModelsAIService::Request m_request;
    FoundationModelsAIService::Prepared m_prepared;
    std::unique_ptr<DeliverableRunState> m_run;
    std::deque<MinutesAnswer> m_answers;
    int m_requests = 0;
};

TEST_F(ResumablePassTest, FinishedPass_IsStoredCompletedAndCounted)
{
    // When
    const auto minutes = minutesPass(*m_run);
    // Then
    ASSERT_TRUE(minutes.has_value());
    EXPECT_EQ(minutes->title, u"Generated"_s);
    EXPECT_EQ(m_requests, 1);
    EXPECT_TRUE(m_run->completedParts.contains(u"minutes"_s));
    ASSERT_TRUE(storedMinutes().has_value());
    EXPECT_EQ(storedMinutes()->title, u"Generated"_s);
    EXPECT_EQ(m_run->stepsDone, 1);
    EXPECT_EQ(m_session->progress().reduceCompleted, 1);
    EXPECT_EQ(m_session->progress().reduceTotal, 10);
}

TEST_F(ResumablePassTest, ResumedRun_TakesTheStoredOutputWithoutARequest)
{
    // Given: a first run that finished the minutes and then stopped
    ASSERT_TRUE(minutesPass(*m_run).has_value());
    m_session = newSession(); // the next stage for the same transcript reads the file again
    const auto resumed = newRun(AIProcessingModel::onDevice);
    // When
    const auto minutes = minutesPass(*resumed);
    // Then
    ASSERT_TRUE(minutes.has_value());
    EXPECT_EQ(minutes->title, u"Generated"_s);
    EXPECT_EQ(m_requests, 1) << "no second request";
    EXPECT_TRUE(resumed->completedParts.contains(u"minutes"_s));
    EXPECT_EQ(resumed->stepsDone, 1);
    EXPECT_EQ(m_session->progress().generated, 0);
}

TEST_F(ResumablePassTest, OtherFingerprint_AsksAgain)
{
    ASSERT_TRUE(minutesPass(*m_run).has_value());
    const auto changed = newRun(AIProcessingModel::onDevice);
    changed->fingerprint = kResumeFingerprint + u" with another prompt"_s;

    ASSERT_TRUE(minutesPass(*changed).has_value());

    EXPECT_EQ(m_requests, 2);
}

TEST_F(ResumablePassTest, KeptBaseOutsideTheRedoSet_IsReturnedWithoutARequest)
{
    // Given: a completion run whose kept base holds minutes and whose redo set lacks them
    GeneratedDeliverables base;
    base.minutes = minutesTitled(u"From the cloud"_s);
    m_run->keptBase = base;
    m_run->redoSet = {u"actionItems"_s};
    // When
    const auto minutes = minutesPass(*m_run);
    // Then
    ASSERT_TRUE(minutes.has_value());
    EXPECT_EQ(minutes->title, u"From the cloud"_s);
    EXPECT_EQ(m_requests, 0);
    EXPECT_EQ(m_run->stepsDone, 1);
    EXPECT_EQ(m_session->progress().reduceCompleted, 1);
    EXPECT_TRUE(m_run->completedParts.isEmpty());
    EXPECT_TRUE(m_run->failures.empty());
}

TEST_F(ResumablePassTest, KeptBaseWithThePartToRedo_AsksTheModel)
{
    GeneratedDeliverables base;
    base.minutes = minutesTitled(u"From the cloud"_s);
    m_run->keptBase = base;
    m_run->redoSet = {u"minutes"_s};

    const auto minutes = minutesPass(*m_run);

    ASSERT_TRUE(minutes.has_value());
    EXPECT_EQ(minutes->title, u"Generated"_s);
    EXPECT_EQ(m_requests, 1);
}

TEST_F(ResumablePassTest, CutRun_ReturnsTheFallbackWithOneFailureAndNoRequest)
{
    // Given
    m_run->cutError = AIProcessingError::cloudUnavailable(u"no answer"_s, u"timeout"_s);
    // When
    const auto minutes = minutesPass(*m_run);
    // Then
    ASSERT_TRUE(minutes.has_value());
    EXPECT_EQ(minutes->title, u"Fallback"_s);
    EXPECT_EQ(m_requests, 0);
    ASSERT_EQ(m_run->failures.size(), 1u);
    EXPECT_EQ(m_run->failures[0].part, u"minutes"_s);
    EXPECT_EQ(m_run->failures[0].error.diagnosticCode(), m_run->cutError->diagnosticCode());
    EXPECT_FALSE(m_run->failures[0].recovered);
    EXPECT_FALSE(m_run->failures[0].model.has_value());
    EXPECT_EQ(m_run->stepsDone, 1);
}

TEST_F(ResumablePassTest, DegradedPass_IsNeitherStoredNorCompleted)
{
    // Given
    m_answers = {failingWith(AIProcessingError::generationFailed(u"refused"_s, AIFailureCause::contentRejected))};
    // When
    const auto minutes = minutesPass(*m_run);
    // Then
    ASSERT_TRUE(minutes.has_value());
    EXPECT_EQ(minutes->title, u"Fallback"_s);
    EXPECT_FALSE(m_run->completedParts.contains(u"minutes"_s));
    EXPECT_FALSE(storedMinutes().has_value()) << "a resumed run asks for it again";
    ASSERT_EQ(m_run->failures.size(), 1u);
    EXPECT_FALSE(m_run->failures[0].recovered);
    EXPECT_EQ(m_run->stepsDone, 1);
}

TEST_F(ResumablePassTest, PassThatSucceededAfterRetries_IsStoredAndCompleted)
{
    m_answers = {failingWith(AIProcessingError::temporarilyUnavailable(u"busy"_s, AIBusyCause::rateLimited)),
                 minutesTitled(u"After a wait"_s)};

    const auto minutes = minutesPass(*m_run);

    ASSERT_TRUE(minutes.has_value());
    EXPECT_EQ(minutes->title, u"After a wait"_s);
    ASSERT_EQ(m_run->failures.size(), 1u);
    EXPECT_EQ(m_run->failures[0].part, u"retry minutes"_s);
    EXPECT_TRUE(m_run->failures[0].recovered);
    EXPECT_TRUE(m_run->completedParts.contains(u"minutes"_s));
    EXPECT_TRUE(storedMinutes().has_value());
}

TEST_F(ResumablePassTest, SilentCloudInACloudRun_CutsTheRunAndLaterPassesSkipTheModel)
{
    // Given
    const auto cloudRun = newRun(AIProcessingModel::privateCloudCompute);
    m_answers = {failingWith(AIProcessingError::cloudUnavailable(u"no answer"_s, u"timeout"_s))};
    // When
    const auto minutes = minutesPass(*cloudRun);
    // Then
    ASSERT_TRUE(minutes.has_value());
    EXPECT_EQ(minutes->title, u"Fallback"_s);
    ASSERT_TRUE(cloudRun->cutError.has_value());
    EXPECT_EQ(cloudRun->cutError->errorCase, AIProcessingError::Case::cloudUnavailable);
    ASSERT_EQ(cloudRun->failures.size(), 1u);
    EXPECT_EQ(cloudRun->stepsDone, 1);

    // And the next pass of the run returns its fallback without a request.
    const auto actionItems = QCoro::waitFor(resumablePass<std::vector<ActionItemDTO>>(
        *cloudRun, u"actionItems"_s, {}, &GeneratedDeliverables::actionItems,
        []() -> PassResult<std::vector<ActionItemDTO>> { co_return std::vector<ActionItemDTO>{{u"x"_s, {}, {}, {}}}; }));
    ASSERT_TRUE(actionItems.has_value());
    EXPECT_TRUE(actionItems->empty());
    ASSERT_EQ(cloudRun->failures.size(), 2u);
    EXPECT_EQ(cloudRun->failures[1].part, u"actionItems"_s);
    EXPECT_EQ(cloudRun->stepsDone, 2);
}

/// An error that leaves the full pass: the step still counts and is reported first.
struct EndingRow {
    const char* name;
    ModelRequestError error;
    AIProcessingModel model;
};

class ResumablePassEndingTest : public ResumablePassTest, public ::testing::WithParamInterface<EndingRow> {};

TEST_P(ResumablePassEndingTest, ErrorLeavesThePassAfterCountingItsStep)
{
    // Given: every attempt fails the same way
    const auto run = newRun(GetParam().model);
    for (int i = 0; i < 3; ++i)
        m_answers.push_back(failingWith(GetParam().error));
    // When
    const auto minutes = minutesPass(*run);
    // Then
    ASSERT_FALSE(minutes.has_value());
    EXPECT_EQ(minutes.error().index(), GetParam().error.index());
    EXPECT_EQ(run->stepsDone, 1);
    EXPECT_EQ(m_session->progress().reduceCompleted, 1);
    EXPECT_FALSE(run->cutError.has_value());
    EXPECT_FALSE(run->completedParts.contains(u"minutes"_s));
    for (const auto& failure : run->failures)
        EXPECT_TRUE(failure.part.startsWith(u"retry "_s) || failure.recovered) << failure.part.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Errors, ResumablePassEndingTest,
    ::testing::Values(
        EndingRow{"cancelled", ModelRequestError(RequestCancelled{}), AIProcessingModel::onDevice},
        EndingRow{"movedToBackground", ModelRequestError(MovedToBackground{}), AIProcessingModel::onDevice},
        EndingRow{"busyAfterRetries",
                  ModelRequestError(AIProcessingError::temporarilyUnavailable(u"busy"_s, AIBusyCause::concurrentRequests)),
                  AIProcessingModel::onDevice},
        EndingRow{"silentCloudInADeviceRun",
                  ModelRequestError(AIProcessingError::cloudUnavailable(u"no answer"_s, u"timeout"_s)),
                  AIProcessingModel::onDevice}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResumablePassTest, ShortVariant_NeitherCountsNorReportsSteps)
{
    const auto minutes = QCoro::waitFor(
        resumablePassUncounted<MinutesDTO>(*m_run, u"minutes"_s, minutesTitled(u"Fallback"_s), minutesOperation()));

    ASSERT_TRUE(minutes.has_value());
    EXPECT_EQ(m_run->stepsDone, 0);
    EXPECT_FALSE(m_session->progress().reportedSteps.has_value());
    EXPECT_TRUE(m_run->completedParts.contains(u"minutes"_s));
}

TEST_F(ResumablePassTest, WithoutSession_AsksEveryTimeAndStoresNothing)
{
    const auto first = newRun(AIProcessingModel::onDevice);
    first->context.checkpoint = nullptr;
    ASSERT_TRUE(minutesPass(*first).has_value());
    const auto second = newRun(AIProcessingModel::onDevice);
    second->context.checkpoint = nullptr;
    ASSERT_TRUE(minutesPass(*second).has_value());

    EXPECT_EQ(m_requests, 2);
    EXPECT_FALSE(storedMinutes().has_value());
    EXPECT_TRUE(second->completedParts.contains(u"minutes"_s));
}

} // namespace
