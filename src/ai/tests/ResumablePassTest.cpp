#include "ai/internal/ResumablePass.h"
#include "ai/tests/doubles/AILogRecorder.h"
#include "ai/tests/doubles/DeliverableRunHarness.h"

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

using Kind = ScriptedDeliverableGenerator::Kind;
using Decisions = std::vector<DecisionDTO>;

ModelRequestError failure(AIProcessingError error)
{
    return ModelRequestError(std::move(error));
}

Decisions decided(const QString& statement)
{
    return {DecisionDTO{statement, std::nullopt, std::nullopt}};
}

class ResumablePassTest : public ::testing::Test {
protected:
    DeliverableRunState makeRun(AIProcessingModel model)
    {
        return DeliverableRunState(harness.service(), request, prepared, generator(model), 12000, model, {});
    }
    ScriptedDeliverableGenerator& generator(AIProcessingModel model)
    {
        return model == AIProcessingModel::privateCloudCompute ? harness.cloud : harness.device;
    }
    /// The decisions pass of `run`, through the full resumable pass.
    std::expected<Decisions, ModelRequestError> decisionsPass(DeliverableRunState& run, const QString& part = u"decisions"_s)
    {
        const DeliverableGenerator& backend = run.generator;
        return QCoro::waitFor(resumablePass<Decisions>(run, part, {}, &GeneratedDeliverables::decisions,
                                                       [&backend] { return backend.decisions(u"p"_s, u"i"_s); }));
    }

    DeliverableRunHarness harness;
    FoundationModelsAIService::Request request
        = FoundationModelsAIService::Request::from(shortMeetingInputs(), harness.prompts, TechnicalTermCorrector({}, {}));
    FoundationModelsAIService::Prepared prepared;
    AILogRecorder log;
};

TEST_F(ResumablePassTest, FinishedPassIsCompletedAndCounted)
{
    auto run = makeRun(AIProcessingModel::onDevice);
    harness.device.queue<Kind::decisions>(decided(u"Release on Tuesday"_s));

    const auto decisions = decisionsPass(run);

    ASSERT_TRUE(decisions);
    EXPECT_EQ(decisions->front().statement, u"Release on Tuesday"_s);
    EXPECT_TRUE(run.completedParts.contains(u"decisions"_s));
    EXPECT_EQ(run.stepsDone, 1);
    EXPECT_TRUE(run.failures.empty());
}

TEST_F(ResumablePassTest, PassThatNeededRetriesStillCounts)
{
    auto run = makeRun(AIProcessingModel::onDevice);
    harness.device.queue<Kind::decisions>(std::unexpected(failure(AIProcessingError::temporarilyUnavailable(u"busy"_s))));
    harness.device.queue<Kind::decisions>(decided(u"Keep fifteen percent"_s));

    const auto decisions = decisionsPass(run);

    ASSERT_TRUE(decisions);
    ASSERT_EQ(run.failures.size(), 1u);
    EXPECT_EQ(run.failures[0].part, u"retry decisions"_s);
    EXPECT_TRUE(run.failures[0].recovered);
    EXPECT_TRUE(run.completedParts.contains(u"decisions"_s));
}

TEST_F(ResumablePassTest, DegradedPassIsCountedButNotCompleted)
{
    auto run = makeRun(AIProcessingModel::onDevice);
    harness.device.queue<Kind::decisions>(std::unexpected(failure(AIProcessingError::contextOverflow())));

    const auto decisions = decisionsPass(run);

    ASSERT_TRUE(decisions);
    EXPECT_TRUE(decisions->empty());
    EXPECT_FALSE(run.completedParts.contains(u"decisions"_s));
    ASSERT_EQ(run.failures.size(), 1u);
    EXPECT_FALSE(run.failures[0].recovered);
    EXPECT_EQ(run.stepsDone, 1);
}

TEST_F(ResumablePassTest, KeptBaseValueIsTakenWithoutRequest)
{
    auto run = makeRun(AIProcessingModel::onDevice);
    GeneratedDeliverables base;
    base.decisions = decided(u"From the cloud"_s);
    run.keptBase = base;
    run.redoSet = {u"actionItems"_s};

    const auto decisions = decisionsPass(run);

    ASSERT_TRUE(decisions);
    EXPECT_EQ(decisions->front().statement, u"From the cloud"_s);
    EXPECT_EQ(harness.device.count(Kind::decisions), 0);
    EXPECT_EQ(run.stepsDone, 1);
    EXPECT_FALSE(run.completedParts.contains(u"decisions"_s));
}

TEST_F(ResumablePassTest, PartInTheRedoSetIsGeneratedAgain)
{
    auto run = makeRun(AIProcessingModel::onDevice);
    GeneratedDeliverables base;
    base.decisions = decided(u"From the cloud"_s);
    run.keptBase = base;
    run.redoSet = {u"decisions"_s};
    harness.device.queue<Kind::decisions>(decided(u"From the device"_s));

    const auto decisions = decisionsPass(run);

    ASSERT_TRUE(decisions);
    EXPECT_EQ(decisions->front().statement, u"From the device"_s);
    EXPECT_EQ(harness.device.count(Kind::decisions), 1);
}

TEST_F(ResumablePassTest, SilentCloudCutsTheRunAndLaterPartsFailAtOnce)
{
    auto run = makeRun(AIProcessingModel::privateCloudCompute);
    harness.cloud.queue<Kind::decisions>(std::unexpected(failure(AIProcessingError::cloudUnavailable(u"timeout"_s))));

    const auto decisions = decisionsPass(run);
    const auto insights = decisionsPass(run, u"insights"_s);

    ASSERT_TRUE(decisions);
    ASSERT_TRUE(insights);
    ASSERT_TRUE(run.cutError);
    EXPECT_EQ(run.cutError->errorCase, AIProcessingError::Case::cloudUnavailable);
    EXPECT_EQ(harness.cloud.count(Kind::decisions), 1);
    ASSERT_EQ(run.failures.size(), 2u);
    EXPECT_EQ(run.failures[0].part, u"decisions"_s);
    EXPECT_EQ(run.failures[1].part, u"insights"_s);
    EXPECT_EQ(run.failures[1].error.detail, u"timeout"_s);
    EXPECT_EQ(run.stepsDone, 2);
    const auto stopped = std::ranges::count_if(log.lines(), [](const auto& line) {
        return line.type == QtCriticalMsg && line.text.startsWith(u"Private Cloud Compute dejó de responder en 'decisions'"_s);
    });
    EXPECT_EQ(stopped, 1);
}

TEST_F(ResumablePassTest, SilentCloudInADeviceRunEndsTheRun)
{
    auto run = makeRun(AIProcessingModel::onDevice);
    harness.device.queue<Kind::decisions>(std::unexpected(failure(AIProcessingError::cloudUnavailable(u"timeout"_s))));

    const auto decisions = decisionsPass(run);

    ASSERT_FALSE(decisions);
    EXPECT_FALSE(run.cutError);
    EXPECT_TRUE(run.failures.empty());
    EXPECT_EQ(run.stepsDone, 1);
}

TEST_F(ResumablePassTest, CancellationIsCountedAndHandedBack)
{
    auto run = makeRun(AIProcessingModel::onDevice);
    harness.device.queue<Kind::decisions>(std::unexpected(ModelRequestError(RequestCancelled{})));

    const auto decisions = decisionsPass(run);

    ASSERT_FALSE(decisions);
    EXPECT_TRUE(std::holds_alternative<RequestCancelled>(decisions.error()));
    EXPECT_TRUE(run.failures.empty());
    EXPECT_EQ(run.stepsDone, 1);
}

TEST_F(ResumablePassTest, UncountedVariantIgnoresTheKeptBaseAndCountsNothing)
{
    auto run = makeRun(AIProcessingModel::onDevice);
    GeneratedDeliverables base;
    base.keyQuotes = {KeyQuoteDTO{u"kept"_s, std::nullopt}};
    run.keptBase = base;
    harness.device.queue<Kind::quotes>(std::vector<KeyQuoteDTO>{KeyQuoteDTO{u"asked"_s, std::nullopt}});
    const DeliverableGenerator& backend = run.generator;

    const auto quotes = QCoro::waitFor(resumablePassUncounted<std::vector<KeyQuoteDTO>>(
        run, u"quotes"_s, {}, [&backend] { return backend.quotes(u"p"_s, u"i"_s); }));

    ASSERT_TRUE(quotes);
    EXPECT_EQ(quotes->front().text, u"asked"_s);
    EXPECT_EQ(run.stepsDone, 0);
    EXPECT_TRUE(run.completedParts.contains(u"quotes"_s));
}

} // namespace
