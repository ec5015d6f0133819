#include "ai/ModelRequestRunner.h"
#include "ai/tests/doubles/AILogRecorder.h"

#include <qcoro/qcorotask.h>

#include <QTest>

#include <gtest/gtest.h>

#include <deque>

using namespace tessaro;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using LogRecorder = AILogRecorder;

using Answer = std::expected<int, ModelRequestError>;

Answer failing(ModelRequestError error)
{
    return std::unexpected(std::move(error));
}

Answer busy(std::optional<AIBusyCause> cause = AIBusyCause::rateLimited, const QString& detail = u"busy"_s)
{
    return failing(AIProcessingError::temporarilyUnavailable(detail, cause));
}

class ModelRequestRunnerTest : public ::testing::Test {
protected:
    AIRetryPolicy policy(std::vector<std::chrono::milliseconds> delays)
    {
        return AIRetryPolicy{
            std::move(delays),
            [this] {
                ++m_appStateReads;
                if (m_states.empty())
                    return m_state;
                const auto state = m_states.front();
                m_states.pop_front();
                return state;
            },
            [this] {
                ++m_continuedTimeReads;
                return m_continuedTime;
            },
            [this](std::chrono::milliseconds delay, std::stop_token) -> QCoro::Task<bool> {
                m_clock += delay;
                m_waits.push_back(delay);
                if (m_cancelWaits)
                    co_return false;
                co_return true;
            },
        };
    }

    ModelRequestRunner::Operation<int> operation()
    {
        return [this]() -> QCoro::Task<Answer> {
            ++m_attempts;
            m_gateHeldDuringAttempts = m_gateHeldDuringAttempts && m_gate.state().running == 1;
            Answer answer = m_answers.empty() ? Answer(42) : m_answers.front();
            if (!m_answers.empty())
                m_answers.pop_front();
            co_return answer;
        };
    }

    Answer run(std::vector<std::chrono::milliseconds> delays, ModelRequestScope scope = {})
    {
        ModelRequestRunner runner(m_gate, policy(std::move(delays)));
        return QCoro::waitFor(runner.runModelRequest<int>(u"summary.keyPoints"_s, AIProcessingModel::onDevice,
                                                          m_failures, operation(), std::move(scope)));
    }

    static std::vector<std::chrono::milliseconds> standardDelays() { return AIRetryPolicy::standard().delays; }

    AIModelGate m_gate;
    std::vector<DeliverableFailure> m_failures;
    std::deque<Answer> m_answers;
    PipelineAppState m_state = PipelineAppState::active;
    std::deque<PipelineAppState> m_states; // read first, then `m_state`
    bool m_continuedTime = false;
    bool m_cancelWaits = false;
    int m_attempts = 0;
    int m_appStateReads = 0;
    int m_continuedTimeReads = 0;
    bool m_gateHeldDuringAttempts = true;
    std::chrono::milliseconds m_clock{0};
    std::vector<std::chrono::milliseconds> m_waits;
    LogRecorder m_log;
};

const AIProcessingError& processing(const ModelRequestError& error)
{
    const AIProcessingError* found = processingError(error);
    EXPECT_NE(found, nullptr);
    static const AIProcessingError none;
    return found ? *found : none;
}

TEST_F(ModelRequestRunnerTest, Run_FirstAttemptSucceeds_NothingLoggedNothingAppended)
{
    // Given / When
    const auto answer = run(standardDelays());

    // Then
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, 42);
    EXPECT_EQ(m_attempts, 1);
    EXPECT_EQ(m_appStateReads, 1);
    EXPECT_TRUE(m_gateHeldDuringAttempts);
    EXPECT_FALSE(m_gate.state().busy);
    EXPECT_EQ(m_gate.state().granted, 1);
    EXPECT_TRUE(m_log.lines().empty());
    EXPECT_TRUE(m_failures.empty());
}

TEST_F(ModelRequestRunnerTest, Run_BusyTwiceThenSuccess_RetriesOnScheduleAndRecordsTheFirstFailure)
{
    // Given
    m_answers = {busy(AIBusyCause::rateLimited, u"first"_s), busy(AIBusyCause::concurrentRequests, u"second"_s), Answer(7)};

    // When
    const auto answer = run(standardDelays());

    // Then
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, 7);
    EXPECT_EQ(m_waits, (std::vector<std::chrono::milliseconds>{2s, 5s}));
    EXPECT_EQ(m_clock, 7s);
    EXPECT_EQ(m_log.texts(),
              (QStringList{u"Pedido 'summary.keyPoints': temporarilyUnavailable(rateLimited) con la app active; "
                           u"reintento 1 en 2 s."_s,
                           u"Pedido 'summary.keyPoints': temporarilyUnavailable(concurrentRequests) con la app active; "
                           u"reintento 2 en 5 s."_s,
                           u"Pedido 'summary.keyPoints' salió tras 2 reintentos."_s}));
    EXPECT_EQ(m_log.lines().back().type, QtInfoMsg);
    ASSERT_EQ(m_failures.size(), 1u);
    const DeliverableFailure& record = m_failures.front();
    EXPECT_EQ(record.part, u"retry summary.keyPoints"_s);
    EXPECT_TRUE(record.recovered);
    EXPECT_EQ(record.model, AIProcessingModel::onDevice);
    EXPECT_EQ(record.error.detail, u"first"_s);
    EXPECT_EQ(record.error.busyCause, AIBusyCause::rateLimited);
    EXPECT_EQ(record.error.appState, PipelineAppState::active);
    EXPECT_EQ(m_gate.state().granted, 3);
    EXPECT_FALSE(m_gate.state().busy);
}

TEST_F(ModelRequestRunnerTest, Run_AlwaysBusy_SevenAttemptsOnTheStandardScheduleThenTheLastFailure)
{
    // Given
    m_answers = {busy(), busy(), busy(), busy(), busy(), busy(), busy(AIBusyCause::assetsUnavailable, u"seventh"_s)};

    // When
    const auto answer = run(standardDelays());

    // Then
    ASSERT_FALSE(answer.has_value());
    EXPECT_EQ(m_attempts, 7);
    EXPECT_EQ(m_waits, (std::vector<std::chrono::milliseconds>{2s, 5s, 10s, 20s, 40s, 60s}));
    EXPECT_EQ(m_clock, 137s);
    const AIProcessingError& error = processing(answer.error());
    EXPECT_EQ(error.detail, u"seventh"_s);
    EXPECT_EQ(error.diagnosticCode(), u"temporarilyUnavailable(assetsUnavailable)"_s);
    EXPECT_EQ(error.appState, PipelineAppState::active);
    ASSERT_EQ(m_log.lines().size(), 7u);
    for (int retry = 1; retry <= 6; ++retry)
        EXPECT_TRUE(m_log.lines()[std::size_t(retry - 1)].text.contains(u"reintento %1 en"_s.arg(retry)));
    EXPECT_EQ(m_log.lines().back().type, QtCriticalMsg);
    EXPECT_EQ(m_log.lines().back().text,
              u"Pedido 'summary.keyPoints': temporarilyUnavailable(assetsUnavailable) con la app active tras 6 "
              u"reintentos; se corta la corrida."_s);
    EXPECT_TRUE(m_failures.empty());
    EXPECT_FALSE(m_gate.state().busy);
}

TEST_F(ModelRequestRunnerTest, Run_NoDelays_FirstBusyFailureEndsTheRun)
{
    m_answers = {busy()};
    const auto answer = run({});
    ASSERT_FALSE(answer.has_value());
    EXPECT_EQ(m_attempts, 1);
    EXPECT_EQ(m_log.texts(), QStringList{u"Pedido 'summary.keyPoints': temporarilyUnavailable(rateLimited) con la app "
                                         u"active tras 0 reintentos; se corta la corrida."_s});
}

struct PassedOnRow {
    const char* name;
    ModelRequestError error;
};

class RunnerPassesOnTest : public ModelRequestRunnerTest, public ::testing::WithParamInterface<PassedOnRow> {};

TEST_P(RunnerPassesOnTest, Run_OtherFailure_IsReturnedAtOnceEvenAfterRetries)
{
    // Given: one busy failure, then another kind
    m_answers = {busy(), failing(GetParam().error)};

    // When
    const auto answer = run(standardDelays());

    // Then
    ASSERT_FALSE(answer.has_value());
    EXPECT_EQ(answer.error().index(), GetParam().error.index());
    if (const auto* error = processingError(answer.error())) {
        EXPECT_EQ(error->diagnosticCode(), processingError(GetParam().error)->diagnosticCode());
    }
    EXPECT_EQ(m_attempts, 2);
    EXPECT_EQ(m_log.lines().size(), 1u); // the retry line only
    EXPECT_TRUE(m_failures.empty());
    EXPECT_FALSE(m_gate.state().busy);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, RunnerPassesOnTest,
    ::testing::Values(
        PassedOnRow{"generationFailed", AIProcessingError::generationFailed(u"x"_s, AIFailureCause::contentRejected)},
        PassedOnRow{"contextOverflow", AIProcessingError::contextOverflow()},
        PassedOnRow{"cloudUnavailable", AIProcessingError::cloudUnavailable(u"x"_s, u"y"_s)},
        PassedOnRow{"intelligenceUnavailable", AIProcessingError::intelligenceUnavailable(u"x"_s)},
        PassedOnRow{"cancelled", RequestCancelled{}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModelRequestRunnerTest, Run_BackgroundWhileCompletingACloudRun_MovesOnWithoutTheGate)
{
    m_state = PipelineAppState::background;
    m_continuedTime = true;
    const auto answer = run(standardDelays(), {true, {}});
    ASSERT_FALSE(answer.has_value());
    EXPECT_TRUE(std::holds_alternative<MovedToBackground>(answer.error()));
    EXPECT_EQ(m_attempts, 0);
    EXPECT_EQ(m_gate.state().granted, 0);
    EXPECT_EQ(m_log.texts(), QStringList{u"Pedido 'summary.keyPoints': la app pasó a segundo plano; la corrida sigue "
                                         u"en Private Cloud Compute."_s});
    EXPECT_TRUE(m_failures.empty());
}

TEST_F(ModelRequestRunnerTest, Run_BackgroundWithoutContinuedTimeAtTheStart_StopsWithoutAsking)
{
    m_state = PipelineAppState::background;
    const auto answer = run(standardDelays());
    ASSERT_FALSE(answer.has_value());
    const AIProcessingError& error = processing(answer.error());
    EXPECT_EQ(error.errorCase, AIProcessingError::Case::temporarilyUnavailable);
    EXPECT_EQ(error.detail, u"appInBackground"_s);
    EXPECT_FALSE(error.busyCause.has_value());
    EXPECT_EQ(error.appState, PipelineAppState::background);
    EXPECT_EQ(m_attempts, 0);
    EXPECT_EQ(m_gate.state().granted, 0);
    ASSERT_EQ(m_log.lines().size(), 1u);
    EXPECT_EQ(m_log.lines().front().type, QtCriticalMsg);
    EXPECT_EQ(m_log.lines().front().text,
              u"Pedido 'summary.keyPoints': la app está background sin tiempo de fondo continuado "
              u"(temporarilyUnavailable) tras 0 reintentos; se corta la corrida sin pedirlo."_s);
}

TEST_F(ModelRequestRunnerTest, Run_BackgroundAfterARetry_StopsWithTheFirstFailureMarkedBackground)
{
    // Given: active at the start and after the failure, background before the second attempt
    m_states = {PipelineAppState::active, PipelineAppState::active};
    m_state = PipelineAppState::background;
    m_answers = {busy(AIBusyCause::concurrentRequests, u"many"_s)};

    // When
    const auto answer = run(standardDelays());

    // Then
    ASSERT_FALSE(answer.has_value());
    const AIProcessingError& error = processing(answer.error());
    EXPECT_EQ(error.detail, u"many"_s);
    EXPECT_EQ(error.busyCause, AIBusyCause::concurrentRequests);
    EXPECT_EQ(error.appState, PipelineAppState::background);
    EXPECT_EQ(m_attempts, 1);
    EXPECT_EQ(m_log.texts().last(),
              u"Pedido 'summary.keyPoints': la app está background sin tiempo de fondo continuado "
              u"(temporarilyUnavailable(concurrentRequests)) tras 1 reintentos; se corta la corrida sin pedirlo."_s);
}

TEST_F(ModelRequestRunnerTest, Run_BusyInTheBackground_RetriesOnlyWithContinuedTime)
{
    // With continued time the retry goes ahead in the background
    m_state = PipelineAppState::background;
    m_continuedTime = true;
    m_answers = {busy(), Answer(5)};
    const auto answer = run(standardDelays());
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(m_attempts, 2);
    EXPECT_TRUE(m_log.texts().front().contains(u"con la app background; reintento 1 en 2 s."_s));
    EXPECT_EQ(m_failures.front().error.appState, PipelineAppState::background);
}

TEST_F(ModelRequestRunnerTest, Run_BusyThenBackgroundWithoutTime_StopsAlthoughDelaysRemain)
{
    // Given: active at the start, in the background without continued time after the failure
    m_states = {PipelineAppState::active};
    m_state = PipelineAppState::background;
    m_answers = {busy()};

    // When
    const auto answer = run(standardDelays());

    // Then
    ASSERT_FALSE(answer.has_value());
    EXPECT_EQ(processing(answer.error()).appState, PipelineAppState::background);
    EXPECT_TRUE(m_waits.empty());
    EXPECT_EQ(m_log.texts(), QStringList{u"Pedido 'summary.keyPoints': temporarilyUnavailable(rateLimited) con la app "
                                         u"background tras 0 reintentos; se corta la corrida."_s});
}

TEST_F(ModelRequestRunnerTest, Run_Inactive_CountsAsActive)
{
    m_state = PipelineAppState::inactive;
    m_answers = {busy(), Answer(1)};
    const auto answer = run(standardDelays());
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(m_continuedTimeReads, 0);
    EXPECT_TRUE(m_log.texts().front().contains(u"con la app inactive; reintento 1"_s));
}

TEST_F(ModelRequestRunnerTest, Run_CancelledDuringTheWait_EndsWithoutAnotherAttempt)
{
    m_answers = {busy()};
    m_cancelWaits = true;
    const auto answer = run(standardDelays());
    ASSERT_FALSE(answer.has_value());
    EXPECT_TRUE(std::holds_alternative<RequestCancelled>(answer.error()));
    EXPECT_EQ(m_attempts, 1);
    EXPECT_EQ(m_log.lines().size(), 1u);
    EXPECT_TRUE(m_failures.empty());
}

TEST_F(ModelRequestRunnerTest, Run_CancelledWhileQueuedAtTheGate_EndsWithoutAttempt)
{
    // Given: another request holds the gate
    const QUuid other = QUuid::createUuid();
    std::optional<std::expected<void, AIModelGate::Refusal>> held;
    QObject context;
    QCoro::connect(m_gate.acquire(other, {}), &context, [&](auto result) { held = result; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.has_value(); }));

    // When: the run is stopped while it waits
    std::stop_source stop;
    ModelRequestRunner runner(m_gate, policy(standardDelays()));
    std::optional<Answer> answer;
    QCoro::connect(runner.runModelRequest<int>(u"summary"_s, AIProcessingModel::onDevice, m_failures, operation(),
                                               {false, stop.get_token()}),
                   &context, [&](Answer result) { answer = result; });
    QCoreApplication::processEvents();
    EXPECT_EQ(m_gate.state().waiting, 1);
    stop.request_stop();

    // Then
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }));
    EXPECT_TRUE(std::holds_alternative<RequestCancelled>(answer->error()));
    EXPECT_EQ(m_attempts, 0);
    EXPECT_TRUE(m_log.lines().empty());
    m_gate.release(other);
}

TEST_F(ModelRequestRunnerTest, StandardPolicy_WaitsToTheEndUnlessStopped)
{
    const AIRetryPolicy standard = AIRetryPolicy::standard();
    EXPECT_EQ(standard.appState(), PipelineAppState::active);
    EXPECT_FALSE(standard.hasContinuedBackgroundTime());
    EXPECT_TRUE(QCoro::waitFor(standard.sleep(30ms, {})));

    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(QCoro::waitFor(standard.sleep(10s, stop.get_token())));
}

} // namespace
