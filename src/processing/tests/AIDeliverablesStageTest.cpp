#include "ai/tests/QStringPrinting.h"
#include "processing/tests/doubles/ProcessingHarness.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using Kind = ScriptedDeliverableGenerator::Kind;

/// The AI stage of runs of a meeting that already has its transcript, through the real
/// coordinator and AI service over scripted backends and a real store.
class AIDeliverablesStageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        meeting = harness.addRecordedMeeting();
        harness.setTranscript(*meeting, ProcessingHarness::shortTranscript());
    }

    /// Runs the AI stage alone and waits for it.
    void regenerate(bool overwriteEdits = false)
    {
        harness.coordinator().regenerate(meeting, overwriteEdits);
        ASSERT_TRUE(harness.waitUntilIdle(meeting->id));
    }

    QString checkpointPath() const
    {
        return QDir(*harness.fileStore.directory(meeting->id)).filePath(u"mapreduce-checkpoint.json"_s);
    }

    std::optional<PipelineErrorDetail> storedDetail() const
    {
        return PipelineErrorDetail::decoded(meeting->errorDetailStorage);
    }

    ProcessingHarness harness;
    std::shared_ptr<Meeting> meeting;
};

TEST_F(AIDeliverablesStageTest, ASuccessfulRun_StoresTheDeliverablesAndEndsReady)
{
    regenerate();

    EXPECT_EQ(meeting->status, MeetingStatus::ready);
    EXPECT_TRUE(meeting->hasSummary());
    EXPECT_TRUE(meeting->minutes);
    EXPECT_FALSE(meeting->actionItems().empty());
    EXPECT_EQ(meeting->aiModelRaw, u"onDevice"_s);
    EXPECT_FALSE(meeting->failureReason || meeting->aiPendingReason || meeting->errorDetailStorage);
    EXPECT_TRUE(harness.errorLog.events().empty());
    EXPECT_FALSE(QFileInfo::exists(checkpointPath()));
}

TEST_F(AIDeliverablesStageTest, ATranscriptWithoutSpeech_FailsAtTranscriptionWithoutAskingTheModel)
{
    const std::vector<std::pair<const char*, std::vector<TranscriptSegmentDTO>>> cases{
        {"blank texts", {{u"   "_s, 0, 2, Speaker::me, 0, {}}, {u"\n"_s, 2, 4, Speaker::me, 0, {}}}},
        {"only noise",
         {{u"1 2 3 4 5 6 7 8 9 10 11 12"_s, 0, 2, Speaker::me, 0, {}},
          {u"1 2 3 4 5 6 7 8 9 10 11 12 13"_s, 2, 4, Speaker::me, 0, {}}}},
    };
    for (const auto& [name, segments] : cases) {
        SCOPED_TRACE(name);
        harness.setTranscript(*meeting, segments);
        const std::size_t callsBefore = harness.ai.device.calls().size();

        regenerate();

        EXPECT_EQ(meeting->status, MeetingStatus::failed);
        const auto detail = storedDetail();
        ASSERT_TRUE(detail);
        EXPECT_EQ(detail->stage, PipelineErrorStage::transcription);
        EXPECT_TRUE(detail->model && detail->model->startsWith(u"speech-transcriber"_s));
        EXPECT_EQ(harness.ai.device.calls().size(), callsBefore);
    }
}

TEST_F(AIDeliverablesStageTest, AGenerationError_FailsWithTheMinutesPendingAndNamesTheRoute)
{
    const std::vector<std::pair<AIProcessingError, const char*>> cases{
        {AIProcessingError::intelligenceUnavailable(u"No model"_s, AIFailureCause::appleIntelligenceNotEnabled),
         "onDevice"},
        {AIProcessingError::cloudUnavailable(u"Server down"_s), "privateCloudCompute"},
    };
    for (const auto& [error, route] : cases) {
        SCOPED_TRACE(route);
        ASSERT_TRUE(harness.errorLog.clear());
        harness.ai.deviceUnavailable = error;

        regenerate();

        EXPECT_EQ(meeting->status, MeetingStatus::failed);
        EXPECT_TRUE(meeting->aiPendingReason);
        EXPECT_EQ(meeting->failureReason, meeting->aiPendingReason);
        const auto events = harness.errorLog.events();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events.front().stage, PipelineErrorStage::ai);
        EXPECT_EQ(events.front().model, QString::fromLatin1(route));
        EXPECT_FALSE(meeting->hasSummary());
    }
}

TEST_F(AIDeliverablesStageTest, ARunWithoutSummary_FailsAndKeepsItsCheckpointForTheNextAttempt)
{
    // Given a model that writes everything but the summary
    harness.ai.device.answerAlways<Kind::summary>(std::unexpected(ScriptedDeliverableGenerator::failure(
        AIProcessingError::generationFailed(u"Refused"_s, AIFailureCause::contentRejected))));

    // When
    regenerate();

    // Then the minutes stay pending, with what was produced stored and the failed part named
    EXPECT_EQ(meeting->status, MeetingStatus::failed);
    EXPECT_TRUE(meeting->aiPendingReason);
    EXPECT_TRUE(meeting->minutes);
    const auto detail = storedDetail();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->stage, PipelineErrorStage::ai);
    EXPECT_EQ(detail->part, u"summary"_s);
    EXPECT_TRUE(QFileInfo::exists(checkpointPath()));

    // And a later successful run clears the failure and the checkpoint
    answerAsTheShortMeeting(harness.ai.device);
    regenerate();
    EXPECT_EQ(meeting->status, MeetingStatus::ready);
    EXPECT_FALSE(meeting->aiPendingReason || meeting->errorDetailStorage);
    EXPECT_FALSE(QFileInfo::exists(checkpointPath()));
}

TEST_F(AIDeliverablesStageTest, RegeneratingOverEditedSummaryAndMinutes_KeepsThemAndTheirLanguageAndModel)
{
    regenerate();
    meeting->summary->set(&Summary::tldr, u"My own summary"_s);
    meeting->summary->set(&Summary::edited, true);
    meeting->minutes->set(&Minutes::edited, true);
    meeting->set(&Meeting::aiModelRaw, std::optional<QString>(u"mixed"_s));
    meeting->set(&Meeting::minutesLanguage, std::optional<QString>(u"de"_s));
    ASSERT_TRUE(harness.store->save());

    regenerate(false);

    EXPECT_EQ(meeting->status, MeetingStatus::ready);
    EXPECT_EQ(meeting->summary->tldr, u"My own summary"_s);
    EXPECT_EQ(meeting->aiModelRaw, u"mixed"_s);
    EXPECT_EQ(meeting->minutesLanguage, u"de"_s);

    regenerate(true);

    EXPECT_NE(meeting->summary->tldr, u"My own summary"_s);
    EXPECT_FALSE(meeting->summary->edited);
    EXPECT_EQ(meeting->aiModelRaw, u"onDevice"_s);
    EXPECT_FALSE(meeting->minutesLanguage);
}

TEST_F(AIDeliverablesStageTest, ARerun_KeepsTheUsersTickedAndEditedTasks)
{
    // Given a first run's tasks, one ticked and one reworded by the user
    regenerate();
    ASSERT_GE(meeting->actionItems().size(), 2u);
    const auto ticked = meeting->actionItems()[0];
    const auto edited = meeting->actionItems()[1];
    ticked->set(&ActionItem::done, true);
    edited->set(&ActionItem::text, u"Book the big room for the review"_s);
    ASSERT_TRUE(harness.store->save());

    // When the model writes other tasks
    harness.ai.device.answerAlways<Kind::actionItems>(
        std::vector<ActionItemDTO>{ActionItemDTO{u"Order the new chairs"_s, std::nullopt, std::nullopt, Priority::low}});
    regenerate();

    // Then the run's task comes first and the user's two tasks are still there
    EXPECT_EQ(meeting->status, MeetingStatus::ready);
    const auto& items = meeting->actionItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->text, u"Order the new chairs"_s);
    EXPECT_EQ(items[1], ticked);
    EXPECT_TRUE(ticked->done);
    EXPECT_EQ(items[2], edited);
    EXPECT_EQ(edited->text, u"Book the big room for the review"_s);
}

TEST_F(AIDeliverablesStageTest, ContextNotesAndExtraInstructions_ReachTheModel)
{
    meeting->set(&Meeting::contextNotes, std::optional<QString>(u"  Quarterly review of the budget.  "_s));
    ASSERT_TRUE(harness.store->save());
    harness.coordinator().setExtraInstructions(
        [](const QUuid&) { return std::optional<QString>(u"Name every budget owner."_s); });

    regenerate();

    const auto& calls = harness.ai.device.calls();
    const bool told = std::ranges::any_of(calls, [](const auto& call) {
        const QString all = call.instructions + call.prompt;
        return all.contains(u"Quarterly review of the budget.\n\nName every budget owner."_s);
    });
    EXPECT_TRUE(told);
}

TEST_F(AIDeliverablesStageTest, CancellingDuringGeneration_StoresNothingFromIt)
{
    bool cancelled = false;
    harness.ai.device.onCall([&](const ScriptedDeliverableGenerator::Call& call) {
        if (call.kind == Kind::summary && !cancelled) {
            cancelled = true;
            harness.coordinator().cancel(meeting->id);
        }
    });

    regenerate();

    EXPECT_TRUE(cancelled);
    EXPECT_EQ(meeting->status, MeetingStatus::failed);
    EXPECT_EQ(meeting->failureReason, u"Processing was cancelled. You can retry whenever you want."_s);
    EXPECT_FALSE(meeting->errorDetailStorage);
    EXPECT_FALSE(meeting->hasSummary());
    EXPECT_TRUE(harness.errorLog.events().empty());
}

} // namespace
} // namespace tessaro
