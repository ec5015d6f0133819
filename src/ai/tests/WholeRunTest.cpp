#include "ai/FoundationModelsAIService.h"
#include "ai/MapReduceCheckpointSession.h"
#include "ai/MapReduceCheckpointStore.h"
#include "ai/tests/doubles/DeliverableRunHarness.h"
#include "store/FileStore.h"

#include <qcoro/qcorotask.h>

#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <algorithm>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

using Kind = ScriptedDeliverableGenerator::Kind;

/// The short meeting through the whole run on the computer, with a checkpoint session that
/// records the steps it is told.
class WholeRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        auto fileStore = FileStore::create(m_root.path());
        ASSERT_TRUE(fileStore.has_value());
        m_store.emplace(*fileStore);
        answerAsTheShortMeeting(harness.device);
    }

    std::expected<GeneratedDeliverables, ModelRequestError> run(FoundationModelsAIService::Inputs inputs)
    {
        MapReduceCheckpointSession session(QUuid::createUuid(), inputs.transcript, *m_store,
                                           [] { return QDateTime::currentDateTimeUtc(); }, {},
                                           [this](const AIRunSteps& reported) { steps.push_back(reported); });
        DeliverableRunContext context;
        context.checkpoint = &session;
        return QCoro::waitFor(harness.service().generateDeliverables(std::move(inputs), context));
    }

    /// Whether every kind was asked for, in this order of first request.
    ::testing::AssertionResult askedInOrder(const std::vector<Kind>& expected) const
    {
        const auto kinds = harness.device.kinds();
        std::ptrdiff_t previous = -1;
        for (Kind kind : expected) {
            const auto found = std::ranges::find(kinds, kind);
            if (found == kinds.end())
                return ::testing::AssertionFailure() << "never asked: " << ScriptedDeliverableGenerator::name(kind).toStdString();
            if (found - kinds.begin() < previous)
                return ::testing::AssertionFailure() << "asked too early: " << ScriptedDeliverableGenerator::name(kind).toStdString();
            previous = found - kinds.begin();
        }
        return ::testing::AssertionSuccess();
    }

    DeliverableRunHarness harness;
    std::vector<AIRunSteps> steps;

private:
    QTemporaryDir m_root;
    std::optional<MapReduceCheckpointStore> m_store;
};

TEST_F(WholeRunTest, ShortMeetingYieldsEveryDeliverableInPassOrder)
{
    const auto result = run(shortMeetingInputs());

    ASSERT_TRUE(result);
    EXPECT_EQ(result->recordingKind, RecordingKind::workMeeting);
    EXPECT_FALSE(result->timeline.empty());
    EXPECT_TRUE(result->summary.hasText());
    EXPECT_EQ(result->minutes.title, u"Billing page launch"_s);
    EXPECT_FALSE(result->actionItems.empty());
    EXPECT_FALSE(result->decisions.empty());
    EXPECT_FALSE(result->insights.risks.empty());
    EXPECT_FALSE(result->followUps.empty());
    EXPECT_FALSE(result->keyQuotes.empty());
    EXPECT_FALSE(result->markedMoments.empty());
    EXPECT_EQ(result->title, u"Billing page launch plan"_s);
    EXPECT_EQ(result->model, AIProcessingModel::onDevice);
    for (const auto& failure : result->failures)
        EXPECT_TRUE(failure.recovered) << failure.part.toStdString();

    EXPECT_TRUE(askedInOrder({Kind::classifyRecording, Kind::chapters, Kind::summary, Kind::minutes,
                              Kind::actionItems, Kind::decisions, Kind::insights, Kind::followUps, Kind::quotes,
                              Kind::momentExplanations, Kind::title}));
    EXPECT_EQ(harness.device.count(Kind::takeaways), 0); // a work meeting has no takeaways
    for (const char* part : {"recordingKind", "timeline", "summary", "minutes", "actionItems", "decisions",
                             "insights", "followUps", "quotes", "markedMoments", "title"})
        EXPECT_TRUE(result->completedParts.contains(QString::fromLatin1(part))) << part;

    // Ten passes always, one for the user's marked moments, one for the title.
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), (AIRunSteps{12, 12}));
    EXPECT_TRUE(std::ranges::is_sorted(steps, {}, &AIRunSteps::completed));
}

TEST_F(WholeRunTest, FailingPassLeavesAnEmptyResultAndTheRunGoesOn)
{
    harness.device.answerAlways<Kind::decisions>(
        std::unexpected(ScriptedDeliverableGenerator::failure(AIProcessingError::contextOverflow())));

    const auto result = run(shortMeetingInputs());

    ASSERT_TRUE(result);
    EXPECT_TRUE(result->decisions.empty());
    std::vector<DeliverableFailure> unrecovered;
    std::ranges::copy_if(result->failures, std::back_inserter(unrecovered), [](const auto& f) { return !f.recovered; });
    ASSERT_EQ(unrecovered.size(), 1u);
    EXPECT_EQ(unrecovered[0].part, u"decisions"_s);
    EXPECT_EQ(unrecovered[0].error.errorCase, AIProcessingError::Case::contextOverflow);
    EXPECT_FALSE(result->completedParts.contains(u"decisions"_s));

    // Everything after the failed pass was still asked for and kept.
    EXPECT_FALSE(result->insights.risks.empty());
    EXPECT_FALSE(result->followUps.empty());
    EXPECT_EQ(result->title, u"Billing page launch plan"_s);
    EXPECT_TRUE(result->completedParts.contains(u"insights"_s));
    EXPECT_EQ(steps.back(), (AIRunSteps{12, 12}));
}

TEST_F(WholeRunTest, UnavailableModelEndsTheCallBeforeAnyPass)
{
    harness.deviceUnavailable = AIProcessingError::intelligenceUnavailable(u"No model is installed."_s);

    const auto result = run(shortMeetingInputs());

    ASSERT_FALSE(result);
    ASSERT_NE(processingError(result.error()), nullptr);
    EXPECT_EQ(processingError(result.error())->errorCase, AIProcessingError::Case::intelligenceUnavailable);
    EXPECT_TRUE(harness.device.calls().empty());
}

TEST_F(WholeRunTest, BusyModelToTheEndCutsTheRun)
{
    harness.device.answerAlways<Kind::minutes>(std::unexpected(
        ScriptedDeliverableGenerator::failure(AIProcessingError::temporarilyUnavailable(u"busy"_s, AIBusyCause::rateLimited))));

    const auto result = run(shortMeetingInputs());

    ASSERT_FALSE(result);
    ASSERT_NE(processingError(result.error()), nullptr);
    EXPECT_TRUE(processingError(result.error())->isTemporarilyUnavailable());
    EXPECT_EQ(harness.device.count(Kind::actionItems), 0);
    EXPECT_EQ(harness.waits.size(), 6u); // every retry delay was waited
}

TEST_F(WholeRunTest, TheRequestsCorrectorIsAppliedToTheResult)
{
    auto inputs = shortMeetingInputs();
    inputs.vocabulary = {VocabularyEntry{u"Kubernetes"_s, std::nullopt}};
    harness.device.answerAlways<Kind::title>(GenTitle{u"Kubernetis rollout"_s});

    const auto result = run(std::move(inputs));

    ASSERT_TRUE(result);
    EXPECT_EQ(result->title, u"Kubernetes rollout"_s);
}

} // namespace
