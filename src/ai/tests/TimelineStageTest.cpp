#include "ai/PassOutputs.h"
#include "ai/TranscriptText.h"
#include "ai/internal/DeliverableStages.h"
#include "ai/tests/LongRunHarness.h"
#include "ai/tests/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace tessaro;
using namespace tessaro::testing;
using namespace Qt::StringLiterals;

namespace {

using Kind = ScriptedDeliverableGenerator::Kind;
using Entries = std::vector<TimelineEntryDTO>;

TimelineEntryDTO chapter(QString time, QString label, std::optional<QString> detail = std::nullopt)
{
    return TimelineEntryDTO{std::move(time), std::move(label), TimelineEntryKind::topic, std::move(detail)};
}

const QString kOutlineHeading =
    u"Chapters of the meeting, in order, with the time where each one starts (use these times):"_s;

class TimelineStageTest : public ::testing::Test {
protected:
    /// A run over a five-minute meeting (too short for the refinement) on the short path.
    DeliverableRunState& shortRun(DeliverableRunContext context = {})
    {
        harness.request.segments = generatedMeeting(300);
        DeliverableRunState& run = harness.start(std::move(context));
        run.duration = 300;
        run.passText = TranscriptText::promptTranscript(harness.request.segments);
        run.chapteredText = run.passText;
        run.timelineSource = run.passText;
        run.fingerprint = u"fingerprint"_s;
        run.stepsDone = 1;
        return run;
    }

    /// The same meeting after a map-reduce: notes as pass text, their moments as the notes timeline.
    DeliverableRunState& longRun(DeliverableRunContext context = {})
    {
        DeliverableRunState& run = shortRun(std::move(context));
        run.isLongPath = true;
        run.passText = u"Notes of the meeting."_s;
        run.chapteredText = run.passText;
        run.notesTimeline = {chapter(u"00:00"_s, u"Notes opening moment"_s), chapter(u"02:00"_s, u"Notes budget moment"_s)};
        run.timelineSource = u"[00:00] (topic) Notes opening moment\n\nNotes of each part of the meeting:\nNotes"_s;
        return run;
    }

    std::expected<void, ModelRequestError> stage(DeliverableRunState& run)
    {
        return QCoro::waitFor(timelineStage(run));
    }

    LongRunHarness harness;
    const Entries modelChapters{chapter(u"00:00"_s, u"Opening of the meeting"_s, u"Ana opens."_s),
                                chapter(u"02:40"_s, u"Hiring plan for support"_s)};
};

TEST_F(TimelineStageTest, ChaptersOfTheWholeRecordingBecomeTheTimeline)
{
    harness.generator.answerAlways<Kind::chapters>(modelChapters);
    DeliverableRunState& run = shortRun();

    ASSERT_TRUE(stage(run).has_value());

    ASSERT_EQ(harness.generator.calls().size(), 1u);
    EXPECT_TRUE(harness.generator.calls().front().prompt.endsWith(u"Transcript:\n"_s + run.timelineSource));
    EXPECT_EQ(run.deliverables.timeline.size(), 2u);
    EXPECT_TRUE(run.completedParts.contains(u"timeline"_s));
    EXPECT_EQ(run.stepsDone, 2);
    EXPECT_EQ(run.chapteredText, run.passText);
}

TEST_F(TimelineStageTest, NoTimelineSourceMeansNoRequestAndNoFailure)
{
    DeliverableRunState& run = shortRun();
    run.timelineSource.clear();

    ASSERT_TRUE(stage(run).has_value());

    EXPECT_TRUE(harness.generator.calls().empty());
    EXPECT_TRUE(run.deliverables.timeline.empty());
    EXPECT_TRUE(run.failures.empty());
    EXPECT_EQ(run.stepsDone, 2);
}

TEST_F(TimelineStageTest, KeptBaseTimelineIsTakenUnchanged)
{
    DeliverableRunState& run = shortRun();
    GeneratedDeliverables base;
    base.timeline = {chapter(u"00:00"_s, u"Kept from before"_s)};
    run.keptBase = base;
    run.redoSet = {u"insights"_s};

    ASSERT_TRUE(stage(run).has_value());

    EXPECT_TRUE(harness.generator.calls().empty());
    ASSERT_EQ(run.deliverables.timeline.size(), 1u);
    EXPECT_EQ(run.deliverables.timeline.front().label, u"Kept from before"_s);
    EXPECT_EQ(run.stepsDone, 2);
}

TEST_F(TimelineStageTest, DegradedRequestFallsBackToTheNotesTimeline)
{
    harness.generator.answerAlways<Kind::chapters>(
        std::unexpected(ModelRequestError(AIProcessingError::generationFailed(u"refused"_s))));
    DeliverableRunState& run = longRun();

    ASSERT_TRUE(stage(run).has_value());

    EXPECT_EQ(run.deliverables.timeline.size(), 2u);
    EXPECT_EQ(run.deliverables.timeline.front().label, u"Notes opening moment"_s);
    ASSERT_EQ(run.failures.size(), 1u);
    EXPECT_EQ(run.failures.front().part, u"timeline"_s);
    EXPECT_FALSE(run.failures.front().recovered);
    EXPECT_FALSE(run.completedParts.contains(u"timeline"_s));
    EXPECT_EQ(run.stepsDone, 2);
}

TEST_F(TimelineStageTest, CutRunRecordsTheCutErrorWithoutARequest)
{
    DeliverableRunState& run = longRun();
    run.cutError = AIProcessingError::cloudUnavailable(u"no answer"_s);

    ASSERT_TRUE(stage(run).has_value());

    EXPECT_TRUE(harness.generator.calls().empty());
    ASSERT_EQ(run.failures.size(), 1u);
    EXPECT_EQ(run.failures.front().part, u"timeline"_s);
    EXPECT_EQ(run.failures.front().error.errorCase, AIProcessingError::Case::cloudUnavailable);
    EXPECT_EQ(run.deliverables.timeline.size(), 2u);
}

TEST_F(TimelineStageTest, BusyModelEndsTheRunWithoutCountingTheStep)
{
    harness.generator.answerAlways<Kind::chapters>(
        std::unexpected(ModelRequestError(AIProcessingError::temporarilyUnavailable(u"busy"_s))));
    DeliverableRunState& run = shortRun();

    const auto done = stage(run);

    ASSERT_FALSE(done.has_value());
    EXPECT_EQ(run.stepsDone, 1);
}

TEST_F(TimelineStageTest, StoredTimelineIsReusedButTheRefinementRunsAgain)
{
    // Given a checkpoint holding the timeline of a 40-minute meeting with one chapter
    CheckpointFolder folder;
    MapReduceCheckpointSession& session = folder.open(u"transcript"_s);
    harness.request.segments = generatedMeeting(2400);
    DeliverableRunState& run = harness.start(DeliverableRunContext{&session, false, {}});
    run.duration = 2400;
    run.passText = TranscriptText::promptTranscript(harness.request.segments);
    run.timelineSource = run.passText;
    run.fingerprint = u"fingerprint"_s;
    storePassOutput(Entries{chapter(u"00:00"_s, u"Opening of the meeting"_s)}, u"timeline"_s, run.fingerprint, session);
    // each piece answers one chapter without a usable time: it moves to the piece's first line
    int pieces = 0;
    harness.generator.respond<Kind::chapters>(
        [&pieces](const auto&) { return Entries{chapter(u"later"_s, u"Piece chapter number %1"_s.arg(++pieces))}; });

    // When the stage runs
    ASSERT_TRUE(stage(run).has_value());

    // Then the whole recording is not asked again, but its long gap is, piece by piece
    ASSERT_FALSE(harness.generator.calls().empty());
    for (const auto& call : harness.generator.calls())
        EXPECT_TRUE(call.prompt.startsWith(u"Lines below are the part of a recording from"_s));
    EXPECT_TRUE(run.completedParts.contains(u"timeline"_s));
    EXPECT_GT(run.deliverables.timeline.size(), 1u);
}

TEST_F(TimelineStageTest, LongMeetingGetsItsOutlineWithCorrectedLabels)
{
    // Given a long meeting whose corrector knows "Kubernetes", and a chapter that misspells it
    harness.request.corrector = TechnicalTermCorrector(QString(), {VocabularyEntry{u"Kubernetes"_s, std::nullopt}});
    harness.generator.answerAlways<Kind::chapters>(
        Entries{chapter(u"00:00"_s, u"Moving to Kubernetis"_s, u"Why Kubernetis now."_s),
                chapter(u"02:40"_s, u"Hiring plan for support"_s)});
    DeliverableRunState& run = longRun();

    ASSERT_TRUE(stage(run).has_value());

    // Then the outline reads the corrected label, the run's timeline the model's
    EXPECT_EQ(run.chapteredText, kOutlineHeading + u"\n[00:00] Moving to Kubernetes: Why Kubernetes now."_s
                                     + u"\n[02:40] Hiring plan for support\n\nNotes of the meeting."_s);
    EXPECT_EQ(run.deliverables.timeline.front().label, u"Moving to Kubernetis"_s);
}

TEST_F(TimelineStageTest, LongMeetingWithoutValidChaptersReadsTheNotesAlone)
{
    // Chapters past the end of the recording and copied from nothing fail the grounding
    harness.generator.answerAlways<Kind::chapters>(
        Entries{chapter(u"59:00"_s, u"After the end"_s), chapter(u"03:00"_s, u"lowercase title"_s)});
    DeliverableRunState& run = longRun();

    ASSERT_TRUE(stage(run).has_value());

    EXPECT_EQ(run.chapteredText, u"Notes of the meeting."_s);
    EXPECT_EQ(run.deliverables.timeline.size(), 2u);
}

} // namespace
