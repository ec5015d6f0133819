#include "ai/TranscriptText.h"
#include "ai/WeightedLength.h"
#include "ai/internal/DeliverableStages.h"
#include "ai/tests/LongRunHarness.h"

#include <qcoro/qcorotask.h>

#include "ai/tests/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace tessaro;
using namespace tessaro::testing;
using namespace Qt::StringLiterals;

namespace {

using Kind = ScriptedDeliverableGenerator::Kind;
using NotesAnswer = ScriptedDeliverableGenerator::Answer<Kind::chunkNotes>;

NotesAnswer failing(AIProcessingError error)
{
    return std::unexpected(ModelRequestError(std::move(error)));
}

/// `count` lines of `width` characters ("L07 xxxx…"), joined by line feeds.
QString lines(int count, int width)
{
    QStringList result;
    for (int i = 0; i < count; ++i) {
        const QString head = u"L%1 "_s.arg(i, 2, 10, QChar(u'0'));
        result.append(head + QString(width - head.size(), u'x'));
    }
    return result.join(u'\n');
}

class MapReduceNotesTest : public ::testing::Test {
protected:
    std::expected<MapReduceNotes, ModelRequestError> mapReduce(const QString& transcript,
                                                                MapReduceCheckpointSession* session = nullptr,
                                                                std::stop_token stop = {})
    {
        DeliverableRunState& run = harness.start(DeliverableRunContext{session, false, std::move(stop)});
        return QCoro::waitFor(mapReduceNotes(run, transcript));
    }

    /// The chunk texts the generator was asked about, in order.
    QStringList askedChunks() const
    {
        QStringList chunks;
        for (const auto& call : harness.generator.calls())
            if (call.kind == Kind::chunkNotes)
                chunks.append(chunkOfPrompt(call.prompt));
        return chunks;
    }

    QStringList failureParts(const MapReduceNotes& notes) const
    {
        QStringList parts;
        for (const auto& failure : notes.failures)
            parts.append(failure.part);
        return parts;
    }

    LongRunHarness harness{12000};
};

TEST_F(MapReduceNotesTest, EveryChunkGivesNotesAndTheListsAreCollected)
{
    // Given an hour of meeting, far longer than one chunk
    const QString transcript = TranscriptText::promptTranscript(generatedMeeting(3600));
    harness.generator.respond<Kind::chunkNotes>([](const auto& call) { return notesOfChunk(call.prompt); });

    // When it goes through map-reduce
    const auto notes = mapReduce(transcript);

    // Then every chunk was asked once, in order, numbered of the total
    ASSERT_TRUE(notes.has_value());
    const auto& calls = harness.generator.calls();
    ASSERT_GE(calls.size(), 3u);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(chunkPromptNumber(calls[i].prompt), int(i) + 1);
        EXPECT_TRUE(calls[i].prompt.contains(u" of %1 of a long meeting transcript."_s.arg(calls.size())));
        EXPECT_EQ(calls[i].instructions, harness.prepared.instructions);
    }
    // And each chunk fits the budget less the prompt's share, sharing three lines with the next
    const QStringList chunks = askedChunks();
    for (const QString& chunk : chunks)
        EXPECT_LE(weightedLength(chunk), 12000 - 1500);
    EXPECT_TRUE(chunks.at(1).startsWith(chunks.at(0).split(u'\n').mid(chunks.at(0).count(u'\n') - 2).join(u'\n')));
    // And the parts are merged under the introduction, the quotes, moments and people collected
    EXPECT_TRUE(notes->mergedNotes.startsWith(u"The following are structured notes"_s));
    EXPECT_TRUE(notes->mergedNotes.contains(u"\n\n## Part %1\n"_s.arg(calls.size())));
    EXPECT_EQ(notes->quotes.size(), calls.size());
    EXPECT_FALSE(notes->quotes.front().speaker.has_value());
    EXPECT_FALSE(notes->mergedNotes.contains(u"Quote at"_s));
    EXPECT_EQ(notes->timeline.size(), calls.size());
    EXPECT_EQ(notes->timeline.front().timeText, u"00:00"_s);
    EXPECT_EQ(notes->people.size(), qsizetype(calls.size()));
    EXPECT_TRUE(notes->failures.empty());
}

TEST_F(MapReduceNotesTest, MergedNotesAreHeldToTheNotesBudget)
{
    // Given notes far heavier than the budget less 2000
    harness.budget = 3000;
    harness.generator.respond<Kind::chunkNotes>([](const auto& call) {
        ChunkNotesDTO notes = notesOfChunk(call.prompt);
        notes.keyPoints.append(QString(3000, u'k'));
        return NotesAnswer(notes);
    });

    const auto notes = mapReduce(lines(60, 99));

    ASSERT_TRUE(notes.has_value());
    const QString introductionEnd = u"\n\nNotes:\n"_s;
    const QString merged = notes->mergedNotes.sliced(notes->mergedNotes.indexOf(introductionEnd) + introductionEnd.size());
    // each part is cut to an equal share of 1000; the line feeds between parts come on top
    EXPECT_LE(weightedLength(merged), 1000 + qsizetype(harness.generator.calls().size()) - 1);
    EXPECT_GT(harness.generator.calls().size(), 1u);
}

// A chunk that fails is halved when it weighs 2000 or more, else skipped
struct SplitRow {
    const char* name;
    QString transcript;
    bool splits;
};

class MapReduceSplitTest : public MapReduceNotesTest, public ::testing::WithParamInterface<SplitRow> {};

TEST_P(MapReduceSplitTest, FailedChunkSplitsOnlyFromTwoThousand)
{
    // Given a transcript that is one chunk (budget 3500: chunks up to 2000), whose first request fails
    harness.budget = 3500;
    harness.generator.queue<Kind::chunkNotes>(failing(AIProcessingError::generationFailed(u"refused"_s)));
    harness.generator.respond<Kind::chunkNotes>([](const auto& call) { return notesOfChunk(call.prompt); });

    // When it goes through map-reduce
    const auto notes = mapReduce(GetParam().transcript);

    // Then it is either asked again in halves of at most 1001, or skipped and nothing is left
    const QStringList chunks = askedChunks();
    if (GetParam().splits) {
        ASSERT_TRUE(notes.has_value());
        ASSERT_EQ(chunks.size(), 3);
        EXPECT_EQ(chunks.at(0), GetParam().transcript);
        EXPECT_LE(weightedLength(chunks.at(1)), 1001);
        EXPECT_LE(weightedLength(chunks.at(2)), 1001);
        EXPECT_EQ(chunks.at(1) + u'\n' + chunks.at(2), GetParam().transcript);
    } else {
        ASSERT_EQ(chunks.size(), 1);
        ASSERT_FALSE(notes.has_value());
        const AIProcessingError* error = processingError(notes.error());
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->errorCase, AIProcessingError::Case::generationFailed);
        EXPECT_EQ(error->detail, u"No part of the transcript could be processed."_s);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Weights, MapReduceSplitTest,
    ::testing::Values(SplitRow{"weight1999", lines(20, 99), false}, SplitRow{"weight2000", lines(20, 99) + u'x', true},
                      SplitRow{"oneLongLine", QString(2500, u'x'), false}),
    [](const auto& info) { return std::string(info.param.name); });

// A piece of a halved chunk that fails again: halved again only after a context overflow
struct SecondFailureRow {
    const char* name;
    AIProcessingError error;
    int requests;
    QStringList skipped;
};

class MapReduceSecondFailureTest : public MapReduceNotesTest,
                                   public ::testing::WithParamInterface<SecondFailureRow> {};

TEST_P(MapReduceSecondFailureTest, PieceFailingAgain)
{
    // Given a chunk of 44 lines that fails, then its first half that fails with the row's error
    harness.budget = 6000;
    harness.generator.queue<Kind::chunkNotes>(failing(AIProcessingError::generationFailed(u"refused"_s)));
    harness.generator.queue<Kind::chunkNotes>(failing(GetParam().error));
    harness.generator.respond<Kind::chunkNotes>([](const auto& call) { return notesOfChunk(call.prompt); });

    const auto notes = mapReduce(lines(44, 99));

    ASSERT_TRUE(notes.has_value());
    EXPECT_EQ(int(askedChunks().size()), GetParam().requests);
    EXPECT_EQ(failureParts(*notes), GetParam().skipped);
    for (const auto& failure : notes->failures) {
        EXPECT_TRUE(failure.recovered);
        EXPECT_EQ(failure.model, AIProcessingModel::onDevice);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Errors, MapReduceSecondFailureTest,
    ::testing::Values(
        // the first half is skipped; the second half gives notes
        SecondFailureRow{"ordinaryFailure", AIProcessingError::generationFailed(u"refused again"_s), 3,
                         {u"chunk 1/2"_s}},
        // the first half is halved into quarters, which both give notes, as does the second half
        SecondFailureRow{"contextOverflow", AIProcessingError::contextOverflow(), 5, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapReduceNotesTest, NotesWithOnlyPeopleAndQuotesCountAsFailed)
{
    // Given a one-chunk transcript answered with names and quotes only
    ChunkNotesDTO empty;
    empty.peopleMentioned = {u"Ana"_s};
    empty.quotes = {u"We ship on Friday."_s};
    harness.generator.answerAlways<Kind::chunkNotes>(empty);

    const auto notes = mapReduce(lines(5, 50));

    // Then the chunk is skipped as failed and nothing of it is collected
    ASSERT_FALSE(notes.has_value());
    const AIProcessingError* error = processingError(notes.error());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->detail, u"No part of the transcript could be processed."_s);
    EXPECT_FALSE(error->failureCause.has_value());
}

TEST_F(MapReduceNotesTest, SkippedChunkIsRecordedAndTheRestMerged)
{
    // Given three chunks, the second answered with nothing worth merging
    harness.budget = 3500;
    harness.generator.respond<Kind::chunkNotes>([](const auto& call) {
        if (chunkPromptNumber(call.prompt) == 2)
            return NotesAnswer(ChunkNotesDTO{});
        return NotesAnswer(notesOfChunk(call.prompt));
    });

    const auto notes = mapReduce(lines(45, 99));

    ASSERT_TRUE(notes.has_value());
    ASSERT_EQ(notes->failures.size(), 1u);
    EXPECT_EQ(notes->failures.front().part, u"chunk 2/3"_s);
    EXPECT_EQ(notes->failures.front().error.detail, u"emptyChunkNotes"_s);
    EXPECT_TRUE(notes->failures.front().recovered);
    EXPECT_TRUE(notes->mergedNotes.contains(u"## Part 1\n"_s));
    EXPECT_FALSE(notes->mergedNotes.contains(u"## Part 2\n"_s));
    EXPECT_TRUE(notes->mergedNotes.contains(u"## Part 3\n"_s));
}

TEST_F(MapReduceNotesTest, AllChunksSkippedCarriesTheLastCause)
{
    harness.budget = 3500;
    harness.generator.answerAlways<Kind::chunkNotes>(
        failing(AIProcessingError::generationFailed(u"refused"_s, AIFailureCause::contentRejected)));

    const auto notes = mapReduce(QString(2500, u'x') + u'\n' + QString(2500, u'y'));

    ASSERT_FALSE(notes.has_value());
    const AIProcessingError* error = processingError(notes.error());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->failureCause, AIFailureCause::contentRejected);
}

// The failures that end the map step rather than the chunk
struct EndingRow {
    const char* name;
    ModelRequestError error;
};

class MapReduceEndingTest : public MapReduceNotesTest, public ::testing::WithParamInterface<EndingRow> {};

TEST_P(MapReduceEndingTest, FailureEndsTheStepAsReceived)
{
    harness.budget = 3500;
    harness.generator.queue<Kind::chunkNotes>(notesOfChunk(u"This is part 1 of 3\nTranscript part:\n[00:00]"_s));
    harness.generator.queue<Kind::chunkNotes>(std::unexpected(GetParam().error));

    const auto notes = mapReduce(lines(45, 99));

    ASSERT_FALSE(notes.has_value());
    EXPECT_EQ(notes.error().index(), GetParam().error.index());
    if (const AIProcessingError* error = processingError(notes.error())) {
        EXPECT_EQ(error->errorCase, processingError(GetParam().error)->errorCase);
    }
    EXPECT_EQ(askedChunks().size(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, MapReduceEndingTest,
    ::testing::Values(
        EndingRow{"busyModel", ModelRequestError(AIProcessingError::temporarilyUnavailable(u"busy"_s))},
        EndingRow{"cloudSilent", ModelRequestError(AIProcessingError::cloudUnavailable(u"no answer"_s))},
        EndingRow{"movedToBackground", ModelRequestError(MovedToBackground{})},
        EndingRow{"cancelled", ModelRequestError(RequestCancelled{})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapReduceNotesTest, StoppedRunAsksNothingMore)
{
    std::stop_source stop;
    stop.request_stop();

    const auto notes = mapReduce(lines(45, 99), nullptr, stop.get_token());

    ASSERT_FALSE(notes.has_value());
    EXPECT_TRUE(std::holds_alternative<RequestCancelled>(notes.error()));
    EXPECT_TRUE(harness.generator.calls().empty());
}

TEST_F(MapReduceNotesTest, RequestWithoutSegmentsCondensesItsPlainTranscript)
{
    // Given a request with no segments whose plain transcript is long
    harness.budget = 3500;
    harness.request.transcript = lines(45, 99);
    harness.generator.respond<Kind::chunkNotes>([](const auto& call) { return notesOfChunk(call.prompt); });

    // When the run hands the map-reduce its (empty) transcript lines
    const auto notes = mapReduce(QString());

    // Then the plain transcript is what the chunks are cut from
    ASSERT_TRUE(notes.has_value());
    const QStringList chunks = askedChunks();
    ASSERT_EQ(chunks.size(), 3);
    EXPECT_TRUE(chunks.front().startsWith(u"L00 "_s));
    EXPECT_TRUE(chunks.back().endsWith(u"L44 "_s + QString(95, u'x')));
}

TEST_F(MapReduceNotesTest, BusyModelRetriedIsRecordedAsRecovered)
{
    LongRunHarness retrying(3500, 2);
    retrying.generator.queue<Kind::chunkNotes>(failing(AIProcessingError::temporarilyUnavailable(u"busy"_s)));
    retrying.generator.respond<Kind::chunkNotes>([](const auto& call) { return notesOfChunk(call.prompt); });

    const auto notes = QCoro::waitFor(mapReduceNotes(retrying.start(), lines(10, 99)));

    ASSERT_TRUE(notes.has_value());
    ASSERT_EQ(notes->failures.size(), 1u);
    EXPECT_EQ(notes->failures.front().part, u"retry chunk 1/1"_s);
    EXPECT_TRUE(notes->failures.front().recovered);
}

// With a checkpoint: notes and split marks survive the run that made them

class MapReduceCheckpointTest : public MapReduceNotesTest {
protected:
    CheckpointFolder folder;
};

TEST_F(MapReduceCheckpointTest, BusyModelMidwayThenResumedRunReusesFinishedChunks)
{
    // Given nine chunks, the model busy at the fifth
    harness.budget = 3500;
    const QString transcript = lines(150, 99);
    harness.generator.respond<Kind::chunkNotes>([](const auto& call) {
        if (chunkPromptNumber(call.prompt) == 5)
            return failing(AIProcessingError::temporarilyUnavailable(u"busy"_s));
        return NotesAnswer(notesOfChunk(call.prompt));
    });
    const auto first = mapReduce(transcript, &folder.open(transcript));
    ASSERT_FALSE(first.has_value());
    ASSERT_EQ(askedChunks().size(), 5);
    const QStringList firstChunks = askedChunks();

    // When a new session of the same transcript runs again with a model that answers
    LongRunHarness again(3500);
    again.generator.respond<Kind::chunkNotes>([](const auto& call) { return notesOfChunk(call.prompt); });
    const auto second =
        QCoro::waitFor(mapReduceNotes(again.start(DeliverableRunContext{&folder.open(transcript), false, {}}), transcript));

    // Then only chunks 5 to 9 are asked, and the notes of all nine are merged
    ASSERT_TRUE(second.has_value());
    ASSERT_EQ(again.generator.calls().size(), 5u);
    EXPECT_EQ(chunkOfPrompt(again.generator.calls().front().prompt), firstChunks.at(4));
    EXPECT_EQ(chunkPromptNumber(again.generator.calls().front().prompt), 5);
    EXPECT_TRUE(second->mergedNotes.contains(u"## Part 9\n"_s));
    EXPECT_EQ(second->timeline.size(), 9u);
    EXPECT_EQ(folder.session().progress().mapCompleted, 9);
    EXPECT_EQ(folder.session().progress().mapTotal, 9);
}

TEST_F(MapReduceCheckpointTest, SplitMarkHalvesTheChunkBeforeAnyRequest)
{
    // Given a run whose one chunk failed, was halved, and then stopped with a busy model
    harness.budget = 3500;
    const QString transcript = lines(20, 99) + u'x';
    harness.generator.queue<Kind::chunkNotes>(failing(AIProcessingError::generationFailed(u"refused"_s)));
    harness.generator.queue<Kind::chunkNotes>(failing(AIProcessingError::temporarilyUnavailable(u"busy"_s)));
    ASSERT_FALSE(mapReduce(transcript, &folder.open(transcript)).has_value());

    // When the same transcript runs again
    LongRunHarness again(3500);
    again.generator.respond<Kind::chunkNotes>([](const auto& call) { return notesOfChunk(call.prompt); });
    const auto second =
        QCoro::waitFor(mapReduceNotes(again.start(DeliverableRunContext{&folder.open(transcript), false, {}}), transcript));

    // Then the whole chunk is never asked again: its halves are, numbered by their new positions
    ASSERT_TRUE(second.has_value());
    ASSERT_EQ(again.generator.calls().size(), 2u);
    EXPECT_EQ(chunkPromptNumber(again.generator.calls().at(0).prompt), 1);
    EXPECT_TRUE(again.generator.calls().at(0).prompt.contains(u"part 1 of 2 "_s));
    EXPECT_LE(weightedLength(chunkOfPrompt(again.generator.calls().at(0).prompt)), 1001);
}

TEST_F(MapReduceCheckpointTest, EveryChunkSkippedLeavesTheSplitMarks)
{
    harness.budget = 3500;
    const QString transcript = lines(20, 99) + u'x';
    harness.generator.answerAlways<Kind::chunkNotes>(failing(AIProcessingError::generationFailed(u"refused"_s)));

    ASSERT_FALSE(mapReduce(transcript, &folder.open(transcript)).has_value());

    const auto stored = folder.store().load(folder.meetingID());
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->splitChunks.size(), 1);
    EXPECT_TRUE(stored->notes.empty());
}

} // namespace
