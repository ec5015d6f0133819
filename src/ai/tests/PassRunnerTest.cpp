#include "ai/internal/PassRunner.h"
#include "ai/tests/doubles/AILogRecorder.h"
#include "ai/tests/doubles/DeliverableRunHarness.h"

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

#include <deque>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

using Answer = std::expected<int, ModelRequestError>;

enum class Outcome { value, fallback, busy, cloudSilent, cancelled, movedToBackground };

struct PassRow {
    const char* name;
    std::vector<Answer> answers; ///< one per attempt
    Outcome outcome;
    /// The records the pass leaves: part, recovered.
    std::vector<std::pair<QString, bool>> records;
    const char* logged; ///< part of the one error line, or none
};

Answer error(AIProcessingError error)
{
    return std::unexpected(ModelRequestError(std::move(error)));
}

Answer busy()
{
    return error(AIProcessingError::temporarilyUnavailable(u"busy"_s, AIBusyCause::rateLimited));
}

std::vector<PassRow> passRows()
{
    const auto refused = error(AIProcessingError::generationFailed(u"refused"_s, AIFailureCause::contentRejected));
    return {
        {"SucceedsAtOnce", {7}, Outcome::value, {}, nullptr},
        {"SucceedsAfterTwoBusyAnswers", {busy(), busy(), 7}, Outcome::value, {{u"retry summary"_s, true}}, nullptr},
        {"RefusedContentDegrades", {refused}, Outcome::fallback, {{u"summary"_s, false}}, "se degrada a vacío"},
        {"ContextOverflowDegrades", {error(AIProcessingError::contextOverflow())}, Outcome::fallback,
         {{u"summary"_s, false}}, "se degrada a vacío"},
        {"UnavailableModelDegrades", {error(AIProcessingError::intelligenceUnavailable(u"no model"_s))},
         Outcome::fallback, {{u"summary"_s, false}}, "se degrada a vacío"},
        {"BusyToTheEndCutsTheRun", std::vector<Answer>(7, busy()), Outcome::busy, {}, "se corta el run"},
        {"SilentCloudIsHandedBack", {error(AIProcessingError::cloudUnavailable(u"timeout"_s))}, Outcome::cloudSilent,
         {}, "Private Cloud Compute no respondió"},
        {"CancellationIsHandedBack", {std::unexpected(ModelRequestError(RequestCancelled{}))}, Outcome::cancelled, {},
         nullptr},
        {"MoveToBackgroundIsHandedBack", {std::unexpected(ModelRequestError(MovedToBackground{}))},
         Outcome::movedToBackground, {}, nullptr},
    };
}

class PassRunnerTest : public ::testing::TestWithParam<PassRow> {
protected:
    DeliverableRunHarness harness;
    std::vector<DeliverableFailure> failures;
    AILogRecorder log;
};

TEST_P(PassRunnerTest, EndsAsTheErrorDecides)
{
    const PassRow& row = GetParam();
    std::deque<Answer> answers(row.answers.begin(), row.answers.end());
    PassOperation<int> operation = [&answers]() -> QCoro::Task<Answer> {
        Answer next = answers.front();
        answers.pop_front();
        co_return next;
    };
    ModelRequestRunner runner(harness.gate, harness.retryPolicy());
    const Answer result = QCoro::waitFor(
        runPass<int>(runner, u"summary"_s, -1, AIProcessingModel::onDevice, failures, operation, {}));

    switch (row.outcome) {
    case Outcome::value: EXPECT_EQ(result.value_or(0), 7); break;
    case Outcome::fallback: EXPECT_EQ(result.value_or(0), -1); break;
    case Outcome::busy:
        ASSERT_FALSE(result);
        ASSERT_NE(processingError(result.error()), nullptr);
        EXPECT_TRUE(processingError(result.error())->isTemporarilyUnavailable());
        break;
    case Outcome::cloudSilent:
        ASSERT_FALSE(result);
        ASSERT_NE(processingError(result.error()), nullptr);
        EXPECT_EQ(processingError(result.error())->errorCase, AIProcessingError::Case::cloudUnavailable);
        break;
    case Outcome::cancelled:
        ASSERT_FALSE(result);
        EXPECT_TRUE(std::holds_alternative<RequestCancelled>(result.error()));
        break;
    case Outcome::movedToBackground:
        ASSERT_FALSE(result);
        EXPECT_TRUE(std::holds_alternative<MovedToBackground>(result.error()));
        break;
    }

    ASSERT_EQ(failures.size(), row.records.size());
    for (std::size_t i = 0; i < failures.size(); ++i) {
        EXPECT_EQ(failures[i].part, row.records[i].first);
        EXPECT_EQ(failures[i].recovered, row.records[i].second);
        // The runner's retry record names the run's model; the pass's own record names none.
        EXPECT_EQ(failures[i].model.has_value(), failures[i].recovered);
    }

    QStringList errorLines;
    for (const auto& line : log.lines())
        if (line.type == QtCriticalMsg && line.text.startsWith(u"Entregable 'summary'"_s))
            errorLines.append(line.text);
    if (row.logged) {
        ASSERT_EQ(errorLines.size(), 1) << errorLines.join(u'\n').toStdString();
        EXPECT_TRUE(errorLines.first().contains(QString::fromUtf8(row.logged))) << errorLines.first().toStdString();
    } else {
        EXPECT_TRUE(errorLines.isEmpty()) << errorLines.join(u'\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Errors, PassRunnerTest, ::testing::ValuesIn(passRows()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PassRunnerRecordTest, DegradedPassKeepsTheErrorItWasGiven)
{
    DeliverableRunHarness harness;
    std::vector<DeliverableFailure> failures;
    ModelRequestRunner runner(harness.gate, harness.retryPolicy());
    PassOperation<int> refused = []() -> QCoro::Task<Answer> {
        co_return error(AIProcessingError::generationFailed(u"refused"_s, AIFailureCause::contentRejected));
    };
    QCoro::waitFor(runPass<int>(runner, u"decisions"_s, 0, AIProcessingModel::privateCloudCompute, failures, refused, {}));

    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].error.errorCase, AIProcessingError::Case::generationFailed);
    EXPECT_EQ(failures[0].error.failureCause, AIFailureCause::contentRejected);
    EXPECT_EQ(failures[0].error.detail, u"refused"_s);
    EXPECT_FALSE(failures[0].model.has_value());
}

TEST(PassRunnerRecordTest, SeveralDegradedPassesLeaveOneRecordEachInOrder)
{
    DeliverableRunHarness harness;
    std::vector<DeliverableFailure> failures;
    ModelRequestRunner runner(harness.gate, harness.retryPolicy());
    PassOperation<int> overflow = []() -> QCoro::Task<Answer> { co_return error(AIProcessingError::contextOverflow()); };
    for (const QString& part : {u"actionItems"_s, u"decisions"_s, u"insights"_s})
        QCoro::waitFor(runPass<int>(runner, part, 0, AIProcessingModel::onDevice, failures, overflow, {}));

    ASSERT_EQ(failures.size(), 3u);
    EXPECT_EQ(failures[0].part, u"actionItems"_s);
    EXPECT_EQ(failures[1].part, u"decisions"_s);
    EXPECT_EQ(failures[2].part, u"insights"_s);
}

} // namespace
