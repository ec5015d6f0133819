#include "ai/FoundationModelsAIService.h"
#include "ai/TranscriptText.h"
#include "ai/internal/DeliverableStages.h"
#include "ai/internal/ReduceContext.h"
#include "ai/tests/LongRunHarness.h"
#include "ai/tests/QStringPrinting.h"
#include "ai/tests/doubles/DeliverableRunHarness.h"

#include <QFile>

#include <gtest/gtest.h>

#include <set>

using namespace tessaro;
using namespace tessaro::testing;
using namespace Qt::StringLiterals;

namespace {

// A two-hour meeting through the long path of a run, with the meeting's checkpoint: its chunks go
// through map-reduce, the timeline stage reads the merged notes, a run stopped half-way resumes
// without asking again for the chunks it finished, and a changed transcript starts over.

using Kind = ScriptedDeliverableGenerator::Kind;

class LongTranscriptRunTest : public ::testing::Test {
protected:
    LongTranscriptRunTest() { segments = generatedMeeting(2 * 3600); }

    /// The long path of one run with a new session over the checkpoint file, stopped when the
    /// chunk `stopAtChunk` is asked: map-reduce, then the run's set-up of the notes, then the
    /// timeline stage.
    std::expected<void, ModelRequestError> longPath(int stopAtChunk = 0)
    {
        harness = std::make_unique<LongRunHarness>();
        harness->request.segments = segments;
        harness->generator.respond<Kind::chunkNotes>([](const auto& call) { return notesOfChunk(call.prompt); });
        harness->generator.onCall([this, stopAtChunk](const ScriptedDeliverableGenerator::Call& call) {
            if (call.kind == Kind::chunkNotes && chunkPromptNumber(call.prompt) == stopAtChunk)
                stop.request_stop();
        });
        stop = std::stop_source();
        const QString lines = TranscriptText::promptTranscript(segments);
        DeliverableRunState& run =
            harness->start(DeliverableRunContext{&folder.open(lines), false, stop.get_token()});
        run.duration = segments.back().end;
        auto notes = QCoro::waitFor(mapReduceNotes(run, lines));
        if (!notes)
            return std::unexpected(notes.error());
        run.isLongPath = true;
        run.passText = notes->mergedNotes;
        run.notesTimeline = notes->timeline;
        run.timelineSource = mergedNotesPrompt(run.notesTimeline, run.passText, run.budget);
        run.fingerprint = u"two-hour meeting"_s;
        run.stepsDone = 1;
        return QCoro::waitFor(timelineStage(run));
    }

    std::vector<QString> askedChunks() const
    {
        std::vector<QString> chunks;
        for (const auto& call : harness->generator.calls())
            if (call.kind == Kind::chunkNotes)
                chunks.push_back(chunkOfPrompt(call.prompt));
        return chunks;
    }

    std::vector<TranscriptSegmentDTO> segments;
    CheckpointFolder folder;
    std::stop_source stop;
    std::unique_ptr<LongRunHarness> harness;
};

TEST_F(LongTranscriptRunTest, TimelineReadsTheMomentsAndNotesOfEveryChunk)
{
    ASSERT_TRUE(longPath().has_value());

    const auto chunks = askedChunks();
    EXPECT_GE(chunks.size(), 8u);
    const DeliverableRunState& run = harness->run();
    const auto& chapters = harness->generator.calls().at(chunks.size());
    EXPECT_EQ(chapters.kind, Kind::chapters);
    EXPECT_TRUE(chapters.prompt.contains(u"Transcript:\n[00:00] (topic) Part starting at 00:00"_s));
    EXPECT_TRUE(chapters.prompt.contains(u"\n\nNotes of each part of the meeting:\nThe following are structured notes"_s));
    EXPECT_EQ(run.notesTimeline.size(), chunks.size());
    EXPECT_EQ(run.stepsDone, 2);
    EXPECT_EQ(folder.session().progress().mapCompleted, int(chunks.size()));
}

TEST_F(LongTranscriptRunTest, StoppedHalfWayThenResumedWithoutRepeatingFinishedChunks)
{
    // Given a first run stopped when it asks for the sixth chunk
    const auto stopped = longPath(6);
    ASSERT_FALSE(stopped.has_value());
    EXPECT_TRUE(std::holds_alternative<RequestCancelled>(stopped.error()));
    const auto firstChunks = askedChunks();
    ASSERT_EQ(firstChunks.size(), 6u);
    ASSERT_TRUE(QFile::exists(folder.store().fileURL(folder.meetingID())));

    // When the same meeting runs again
    ASSERT_TRUE(longPath().has_value());

    // Then the five finished chunks are not asked again: the resumed run starts at the sixth
    const auto secondChunks = askedChunks();
    ASSERT_FALSE(secondChunks.empty());
    EXPECT_EQ(secondChunks.front(), firstChunks.back());
    EXPECT_EQ(chunkPromptNumber(harness->generator.calls().front().prompt), 6);
    const std::set<QString> finished(firstChunks.begin(), firstChunks.end() - 1);
    for (const auto& chunk : secondChunks)
        EXPECT_FALSE(finished.contains(chunk));
    // and its notes still cover the whole meeting, from its first chunk
    const DeliverableRunState& run = harness->run();
    EXPECT_EQ(run.notesTimeline.size(), firstChunks.size() - 1 + secondChunks.size());
    EXPECT_EQ(run.notesTimeline.front().timeText, u"00:00"_s);
    EXPECT_TRUE(run.passText.contains(u"## Part 1\nTopic: Discussion from 00:00"_s));
}

TEST_F(LongTranscriptRunTest, ChangedTranscriptDiscardsTheCheckpoint)
{
    // Given a meeting whose first run stopped after five chunks
    ASSERT_FALSE(longPath(6).has_value());

    // When one segment was transcribed again before the next run
    segments.back().text += u" And one more thing."_s;
    ASSERT_TRUE(longPath().has_value());

    // Then every chunk is asked again, from the first
    const auto chunks = askedChunks();
    ASSERT_GE(chunks.size(), 8u);
    EXPECT_EQ(chunkPromptNumber(harness->generator.calls().front().prompt), 1);
    EXPECT_TRUE(chunks.front().startsWith(u"[00:00] "_s));
    EXPECT_EQ(folder.session().progress().mapTotal, int(chunks.size()));
}

TEST_F(LongTranscriptRunTest, WholeServiceRunStoppedHalfWayThenResumed)
{
    // Given the meeting handed to the service, its run stopped when the sixth chunk is asked
    FoundationModelsAIService::Inputs inputs;
    inputs.segments = segments;
    for (const auto& segment : segments)
        inputs.transcript += segment.text + u'\n';
    inputs.meetingTitle = u"Quarterly planning"_s;
    const auto serviceRun = [&](DeliverableRunHarness& service, int stopAtChunk) {
        service.device.respond<Kind::chunkNotes>([](const auto& call) { return notesOfChunk(call.prompt); });
        std::stop_source stopRun;
        service.device.onCall([&stopRun, stopAtChunk](const ScriptedDeliverableGenerator::Call& call) {
            if (call.kind == Kind::chunkNotes && chunkPromptNumber(call.prompt) == stopAtChunk)
                stopRun.request_stop();
        });
        MapReduceCheckpointSession& session = folder.open(inputs.transcript);
        return QCoro::waitFor(service.service().generateDeliverables(
            inputs, DeliverableRunContext{&session, false, stopRun.get_token()}));
    };
    DeliverableRunHarness first;
    ASSERT_FALSE(serviceRun(first, 6).has_value());
    ASSERT_EQ(first.device.count(Kind::chunkNotes), 6);

    // When it runs again
    DeliverableRunHarness second;
    const auto result = serviceRun(second, 0);

    // Then the chunks start at the sixth, every deliverable pass reads the merged notes, and the
    // notes' quotes stand for the quotes pass
    ASSERT_TRUE(result.has_value());
    const auto& calls = second.device.calls();
    const auto firstChunk = std::ranges::find_if(calls, [](const auto& call) { return call.kind == Kind::chunkNotes; });
    ASSERT_NE(firstChunk, calls.end());
    EXPECT_EQ(chunkPromptNumber(firstChunk->prompt), 6);
    EXPECT_EQ(second.device.count(Kind::summary), 1);
    EXPECT_EQ(second.device.count(Kind::minutes), 1);
    for (const auto& call : calls) {
        if (call.kind == Kind::summary || call.kind == Kind::minutes) {
            EXPECT_TRUE(call.prompt.contains(u"The following are structured notes"_s));
        }
    }
    EXPECT_EQ(second.device.count(Kind::quotes), 0);
    EXPECT_EQ(result->keyQuotes.front().text, u"Quote at 00:00"_s);
    EXPECT_TRUE(std::ranges::none_of(result->failures, [](const auto& failure) { return !failure.recovered; }));
}

} // namespace
