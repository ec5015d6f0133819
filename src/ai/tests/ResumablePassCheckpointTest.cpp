#include "ai/MapReduceCheckpointSession.h"
#include "ai/internal/ResumablePass.h"
#include "ai/tests/doubles/DeliverableRunHarness.h"
#include "ai/tests/doubles/TemporaryCheckpointStore.h"

#include <qcoro/qcorotask.h>


#include <gtest/gtest.h>

#include <deque>

// The resumable pass together with a checkpoint session: what it stores, what a resumed run
// takes back without asking, and the steps it reports.

using namespace tessaro;
using namespace Qt::StringLiterals;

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

/// Runs on the harness's service with a checkpoint session over a temporary meeting folder, and
/// a minutes operation that answers from a queue and counts its requests.
class ResumablePassCheckpointTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_session = newSession();
    }

    std::unique_ptr<MapReduceCheckpointSession> newSession()
    {
        return std::make_unique<MapReduceCheckpointSession>(kResumeMeeting, u"transcript"_s, m_folder.store(),
                                                            [] { return QDateTime::currentDateTimeUtc(); });
    }

    std::unique_ptr<DeliverableRunState> newRun(AIProcessingModel model = AIProcessingModel::onDevice)
    {
        auto run = std::make_unique<DeliverableRunState>(m_harness.service(), m_request, m_prepared, m_harness.device,
                                                         12000, model,
                                                         DeliverableRunContext{m_session.get(), false, {}});
        run->fingerprint = kResumeFingerprint;
        run->stepsTotal = 10;
        return run;
    }

    MinutesAnswer minutesPass(DeliverableRunState& run)
    {
        PassOperation<MinutesDTO> operation = [this]() -> QCoro::Task<MinutesAnswer> {
            ++m_requests;
            MinutesAnswer answer = m_answers.empty() ? MinutesAnswer(minutesTitled(u"Generated"_s)) : m_answers.front();
            if (!m_answers.empty())
                m_answers.pop_front();
            co_return answer;
        };
        return QCoro::waitFor(resumablePass<MinutesDTO>(run, u"minutes"_s, minutesTitled(u"Fallback"_s),
                                                        &GeneratedDeliverables::minutes, std::move(operation)));
    }

    std::optional<MinutesDTO> storedMinutes() const
    {
        return storedPassOutput<MinutesDTO>(u"minutes"_s, kResumeFingerprint, *m_session);
    }

    TemporaryCheckpointStore m_folder;
    std::unique_ptr<MapReduceCheckpointSession> m_session;
    DeliverableRunHarness m_harness;
    FoundationModelsAIService::Request m_request;
    FoundationModelsAIService::Prepared m_prepared;
    std::deque<MinutesAnswer> m_answers;
    int m_requests = 0;
};

TEST_F(ResumablePassCheckpointTest, FinishedPass_IsStoredAndItsStepReported)
{
    // Given
    const auto run = newRun();
    // When
    const auto minutes = minutesPass(*run);
    // Then
    ASSERT_TRUE(minutes.has_value());
    ASSERT_TRUE(storedMinutes().has_value());
    EXPECT_EQ(storedMinutes()->title, u"Generated"_s);
    EXPECT_EQ(m_session->progress().generated, 1);
    EXPECT_EQ(m_session->progress().reduceCompleted, 1);
    EXPECT_EQ(m_session->progress().reduceTotal, 10);
}

TEST_F(ResumablePassCheckpointTest, ResumedRun_TakesTheStoredOutputWithoutARequest)
{
    // Given: a first run that finished the minutes and then stopped
    ASSERT_TRUE(minutesPass(*newRun()).has_value());
    m_session = newSession(); // the next stage for the same transcript reads the file again
    const auto resumed = newRun();
    // When
    const auto minutes = minutesPass(*resumed);
    // Then
    ASSERT_TRUE(minutes.has_value());
    EXPECT_EQ(minutes->title, u"Generated"_s);
    EXPECT_EQ(m_requests, 1) << "no second request";
    EXPECT_TRUE(resumed->completedParts.contains(u"minutes"_s));
    EXPECT_EQ(resumed->stepsDone, 1);
    EXPECT_EQ(m_session->progress().generated, 0) << "reused work is not generated work";
}

TEST_F(ResumablePassCheckpointTest, OtherFingerprint_AsksAgain)
{
    ASSERT_TRUE(minutesPass(*newRun()).has_value());
    const auto changed = newRun();
    changed->fingerprint = kResumeFingerprint + u" with another prompt"_s;

    ASSERT_TRUE(minutesPass(*changed).has_value());

    EXPECT_EQ(m_requests, 2);
}

TEST_F(ResumablePassCheckpointTest, DegradedPass_IsNotStoredSoAResumedRunAsksAgain)
{
    m_answers = {failingWith(AIProcessingError::generationFailed(u"refused"_s, AIFailureCause::contentRejected))};
    const auto minutes = minutesPass(*newRun());
    ASSERT_TRUE(minutes.has_value());
    EXPECT_EQ(minutes->title, u"Fallback"_s);
    EXPECT_FALSE(storedMinutes().has_value());

    m_session = newSession();
    const auto resumed = minutesPass(*newRun());

    ASSERT_TRUE(resumed.has_value());
    EXPECT_EQ(resumed->title, u"Generated"_s);
    EXPECT_EQ(m_requests, 2);
}

TEST_F(ResumablePassCheckpointTest, PassThatSucceededAfterRetries_IsStored)
{
    m_answers = {failingWith(AIProcessingError::temporarilyUnavailable(u"busy"_s, AIBusyCause::rateLimited)),
                 minutesTitled(u"After a wait"_s)};

    ASSERT_TRUE(minutesPass(*newRun()).has_value());

    ASSERT_TRUE(storedMinutes().has_value());
    EXPECT_EQ(storedMinutes()->title, u"After a wait"_s);
}

TEST_F(ResumablePassCheckpointTest, WithoutSession_AsksEveryTimeAndStoresNothing)
{
    for (int i = 0; i < 2; ++i) {
        const auto run = newRun();
        run->context.checkpoint = nullptr;
        ASSERT_TRUE(minutesPass(*run).has_value());
        EXPECT_TRUE(run->completedParts.contains(u"minutes"_s));
    }
    EXPECT_EQ(m_requests, 2);
    EXPECT_FALSE(storedMinutes().has_value());
}

/// An error that leaves the full pass: its step is reported to the session before it leaves.
struct EndingRow {
    const char* name;
    ModelRequestError error;
};

class ResumablePassEndingTest : public ResumablePassCheckpointTest,
                                public ::testing::WithParamInterface<EndingRow> {};

TEST_P(ResumablePassEndingTest, ErrorLeavesThePassAfterReportingItsStep)
{
    // Given: every attempt fails the same way
    const auto run = newRun();
    for (std::size_t i = 0; i <= AIRetryPolicy::standard().delays.size(); ++i)
        m_answers.push_back(failingWith(GetParam().error));
    // When
    const auto minutes = minutesPass(*run);
    // Then
    ASSERT_FALSE(minutes.has_value());
    EXPECT_EQ(minutes.error().index(), GetParam().error.index());
    EXPECT_EQ(m_session->progress().reduceCompleted, 1);
    EXPECT_FALSE(storedMinutes().has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Errors, ResumablePassEndingTest,
    ::testing::Values(
        EndingRow{"cancelled", ModelRequestError(RequestCancelled{})},
        EndingRow{"movedToBackground", ModelRequestError(MovedToBackground{})},
        EndingRow{"busyAfterRetries", ModelRequestError(AIProcessingError::temporarilyUnavailable(
                                          u"busy"_s, AIBusyCause::concurrentRequests))}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
