#include "ai/FoundationModelsAIService.h"
#include "ai/PromptContextBlocks.h"
#include "ai/TranscriptText.h"
#include "ai/WeightedLength.h"
#include "ai/internal/DeliverableRun.h"
#include "ai/internal/DeliverableRunState.h"
#include "ai/tests/doubles/DeliverableRunHarness.h"

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

using Service = FoundationModelsAIService;

/// The run state after its set-up, over a request the test shapes.
class RunSetUpTest : public ::testing::Test {
protected:
    DeliverableRunState& setUp(std::optional<GeneratedDeliverables> base = std::nullopt, int budget = 12000)
    {
        m_run = std::make_unique<DeliverableRunState>(harness.service(), request, prepared, harness.device, budget,
                                                      AIProcessingModel::onDevice, DeliverableRunContext{});
        const auto ready = QCoro::waitFor(setUpRun(*m_run, std::move(base)));
        EXPECT_TRUE(ready);
        return *m_run;
    }

    DeliverableRunHarness harness;
    Service::Request request = Service::Request::from(shortMeetingInputs(), harness.prompts, TechnicalTermCorrector({}, {}));
    Service::Prepared prepared{u"Rules."_s, 0, {}, std::nullopt, std::nullopt};

private:
    std::unique_ptr<DeliverableRunState> m_run;
};

TEST_F(RunSetUpTest, UserMarkerAndTitleMakeTwelveSteps)
{
    request.markers = {MarkerHint{MarkerKind::important, 34, std::nullopt, std::nullopt, false}};
    request.generateTitle = true;
    const auto& run = setUp();
    EXPECT_EQ(run.momentsToExplain.size(), 1u);
    EXPECT_EQ(run.stepsTotal, 12);
    EXPECT_EQ(run.stepsDone, 0);
}

TEST_F(RunSetUpTest, OnlyAutomaticMarkersAndNoTitleMakeTenSteps)
{
    request.markers = {MarkerHint{MarkerKind::important, 34, std::nullopt, std::nullopt, true}};
    request.generateTitle = false;
    const auto& run = setUp();
    EXPECT_TRUE(run.momentsToExplain.empty());
    EXPECT_EQ(run.stepsTotal, 10);
}

TEST_F(RunSetUpTest, DurationAndSpeakersComeFromTheSegments)
{
    request.segments.back().end = 250.5;
    request.segments.front().speakerIndex = 0;
    const auto& run = setUp();
    EXPECT_EQ(run.duration, 250.5);
    EXPECT_EQ(run.speakerCount, 2);
}

TEST_F(RunSetUpTest, ShortTranscriptIsReadAsTimedLines)
{
    const auto& run = setUp();
    const QString lines = TranscriptText::promptTranscript(request.segments);
    EXPECT_FALSE(run.isLongPath);
    EXPECT_EQ(run.passText, lines);
    EXPECT_EQ(run.timelineSource, lines);
    EXPECT_EQ(run.chapteredText, lines);
    EXPECT_TRUE(run.passText.startsWith(u"[00:00] "_s));
}

TEST_F(RunSetUpTest, WithoutSegmentsThePlainTranscriptIsReadAndThereIsNoTimelineSource)
{
    request.segments.clear();
    const auto& run = setUp();
    EXPECT_EQ(run.passText, request.transcript);
    EXPECT_TRUE(run.timelineSource.isEmpty());
    EXPECT_FALSE(run.duration);
}

TEST_F(RunSetUpTest, TranscriptOfExactlyTheBudgetStaysOnTheShortPath)
{
    ChunkNotesDTO notes;
    notes.keyPoints = {u"The release moves to Tuesday."_s};
    notes.timeline = {TimelineEntryDTO{u"01:09"_s, u"Release date"_s, TimelineEntryKind::decision, std::nullopt}};
    harness.device.answerAlways<ScriptedDeliverableGenerator::Kind::chunkNotes>(notes);
    const qsizetype length = weightedLength(TranscriptText::promptTranscript(request.segments));

    EXPECT_FALSE(setUp(std::nullopt, int(length)).isLongPath);
    EXPECT_EQ(harness.device.count(ScriptedDeliverableGenerator::Kind::chunkNotes), 0);

    const auto& longRun = setUp(std::nullopt, int(length) - 1);
    EXPECT_TRUE(longRun.isLongPath);
    EXPECT_GT(harness.device.count(ScriptedDeliverableGenerator::Kind::chunkNotes), 0);
    // The passes read the merged notes of the chunks instead of the transcript.
    EXPECT_FALSE(longRun.passText.contains(request.segments.front().text));
    ASSERT_FALSE(longRun.notesTimeline.empty());
    EXPECT_EQ(longRun.notesTimeline.front().label, u"Release date"_s);
}

TEST_F(RunSetUpTest, MarkerParagraphsTakeTheirKinds)
{
    const auto& run = setUp();
    EXPECT_EQ(run.importantAndDecisionMarkers,
              AIPrompts::markedMomentsInstruction(request.markers, {MarkerKind::important, MarkerKind::decision}));
    EXPECT_EQ(run.decisionMarkers, AIPrompts::markedMomentsInstruction(request.markers, {MarkerKind::decision}));
    EXPECT_TRUE(run.importantAndDecisionMarkers.contains(u"[01:09]"_s)); // the decision
    EXPECT_FALSE(run.decisionMarkers.contains(u"[00:34]"_s));            // the important moment
}

TEST_F(RunSetUpTest, FingerprintJoinsTheRunsFifteenInputs)
{
    const auto& run = setUp();
    const QStringList texts = run.fingerprint.split(QChar(0x1E));
    ASSERT_EQ(texts.size(), 15);
    EXPECT_EQ(texts[0], u"11"_s);
    EXPECT_EQ(texts[1], u"onDevice"_s);
    EXPECT_EQ(texts[2], u"Rules."_s);
    EXPECT_EQ(texts[3], run.passText);
    EXPECT_EQ(texts[5], harness.prompts.summary);
    EXPECT_EQ(texts[8], harness.prompts.decisions);
    EXPECT_EQ(texts[9], u"Billing page launch"_s);
    EXPECT_EQ(texts[10], u"en"_s);
    EXPECT_EQ(texts[11], QString());
    EXPECT_EQ(texts[14], run.decisionMarkers);

    const QString first = run.fingerprint;
    request.promptSet.minutes = u"Write short minutes."_s;
    EXPECT_NE(setUp().fingerprint, first);
}

GeneratedDeliverables baseWith(std::vector<DeliverableFailure> failures, SummaryDTO summary)
{
    GeneratedDeliverables base;
    base.summary = std::move(summary);
    base.failures = std::move(failures);
    base.completedParts = {u"recordingKind"_s, u"summary"_s, u"minutes"_s, u"decisions"_s};
    base.recordingKind = RecordingKind::interview;
    return base;
}

const SummaryDTO someSummary{u"They moved the release."_s, {}};

TEST_F(RunSetUpTest, BaseThatMustBeClassifiedAgainIsNotKept)
{
    const auto failed = AIProcessingError::generationFailed(u"refused"_s);
    const auto& run = setUp(baseWith({{u"recordingKind"_s, failed, false, std::nullopt}}, someSummary));
    EXPECT_FALSE(run.keptBase);
    EXPECT_EQ(run.redoSet, QSet<QString>{u"recordingKind"_s});
    EXPECT_TRUE(run.completedParts.isEmpty());
}

TEST_F(RunSetUpTest, BaseKeepsEverythingButItsUnrecoveredParts)
{
    const auto failed = AIProcessingError::contextOverflow();
    const auto& run = setUp(baseWith({{u"insights"_s, failed, false, std::nullopt},
                                      {u"retry decisions"_s, failed, true, AIProcessingModel::onDevice}},
                                     someSummary));
    ASSERT_TRUE(run.keptBase);
    EXPECT_EQ(run.redoSet, QSet<QString>{u"insights"_s});
    EXPECT_EQ(run.completedParts, (QSet<QString>{u"recordingKind"_s, u"summary"_s, u"minutes"_s, u"decisions"_s}));
}

TEST_F(RunSetUpTest, BaseWithoutSummaryTextRedoesTheSummary)
{
    const auto& run = setUp(baseWith({}, SummaryDTO{u"   "_s, {u"\n"_s}}));
    ASSERT_TRUE(run.keptBase);
    EXPECT_EQ(run.redoSet, QSet<QString>{u"summary"_s});
    EXPECT_FALSE(run.completedParts.contains(u"summary"_s));
}

struct SummaryTextRow {
    const char* name;
    SummaryDTO summary;
    bool hasText;
};

class SummaryTextTest : public ::testing::TestWithParam<SummaryTextRow> {};

TEST_P(SummaryTextTest, CountsOnlyTextBeyondWhiteSpace)
{
    EXPECT_EQ(GetParam().summary.hasText(), GetParam().hasText);
}

INSTANTIATE_TEST_SUITE_P(Summaries, SummaryTextTest,
                         ::testing::Values(SummaryTextRow{"Empty", {}, false},
                                           SummaryTextRow{"SpacesOnly", {u"   "_s, {}}, false},
                                           SummaryTextRow{"BlankBullets", {u"\n"_s, {u" "_s, u"\t\n"_s}}, false},
                                           SummaryTextRow{"Tldr", {u"Done."_s, {}}, true},
                                           SummaryTextRow{"OneLetterBullet", {u""_s, {u"a"_s}}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
