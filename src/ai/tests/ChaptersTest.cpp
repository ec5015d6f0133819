#include "ai/internal/Chapters.h"

#include "ai/PassOutputs.h"
#include "ai/TranscriptGrounding.h"
#include "ai/tests/LongRunHarness.h"
#include "store/ClockText.h"

#include <QFile>
#include <QRegularExpression>

#include "ai/tests/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace tessaro;
using namespace tessaro::testing;
using namespace Qt::StringLiterals;

namespace {

using Kind = ScriptedDeliverableGenerator::Kind;
using Entries = std::vector<TimelineEntryDTO>;
using ChaptersAnswer = ScriptedDeliverableGenerator::Answer<Kind::chapters>;

TimelineEntryDTO chapter(QString time, QString label, std::optional<QString> detail = std::nullopt)
{
    return TimelineEntryDTO{std::move(time), std::move(label), TimelineEntryKind::topic, std::move(detail)};
}

/// The piece a piece prompt asks about, in whole seconds: "from [05:00] to [10:50]".
std::pair<int, int> pieceOf(const QString& prompt)
{
    static const QRegularExpression bounds(u"from \\[([0-9:]+)\\] to \\[([0-9:]+)\\]"_s);
    const auto match = bounds.match(prompt);
    return {int(*TranscriptText::parseClockTime(match.captured(1))), int(*TranscriptText::parseClockTime(match.captured(2)))};
}

QString goldenText(const QString& name)
{
    QFile file(QStringLiteral(TESSARO_AI_LONG_TEST_DATA) + u"/"_s + name);
    if (!file.open(QIODevice::ReadOnly))
        return u"(missing golden file %1)"_s.arg(file.fileName());
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

TEST(ChaptersPromptTest, PieceChaptersPrompt_MatchesItsGoldenFile)
{
    const QString prompt = pieceChaptersPrompt({750.4, 1140.9}, u"es"_s, RecordingKind::talk,
                                               u"[13:00] (decision) Budget approved"_s,
                                               u"[12:31] [Ana] Empezamos.\n[13:00] [Ben] Aprobado."_s);
    EXPECT_EQ(prompt, goldenText(u"chapters-piece-talk.txt"_s));
}

TEST(ChaptersPromptTest, PieceChaptersPrompt_WithoutKeyMomentsHasNoBlock)
{
    const QString prompt = pieceChaptersPrompt({3600, 3900}, std::nullopt, RecordingKind::workMeeting, QString(),
                                               u"[1:00:00] [Ana] Hi."_s);
    EXPECT_TRUE(prompt.startsWith(u"Lines below are the part of a recording from [1:00:00] to [1:05:00];"_s));
    EXPECT_TRUE(prompt.contains(u"in the same language as the transcript, with the correct"_s));
    EXPECT_TRUE(prompt.endsWith(u"Return an empty list if there is nothing.\n\nTranscript:\n[1:00:00] [Ana] Hi."_s));
}

TEST(ChaptersPromptTest, ChapterPieceName_DropsTheFractions)
{
    EXPECT_EQ(chapterPieceName({750.4, 1140.9}), u"timeline.split.750-1140"_s);
    EXPECT_EQ(chapterPieceName({0, 59.99}), u"timeline.split.0-59"_s);
}

class ChaptersTest : public ::testing::Test {
protected:
    ChaptersTest()
    {
        harness.request.segments = generatedMeeting(2400);
        harness.generator.respond<Kind::chapters>([this](const auto& call) { return answerPiece(call.prompt); });
    }

    /// One chapter per piece, ten seconds in, titled by its time: the default answer.
    ChaptersAnswer answerPiece(const QString& prompt)
    {
        const auto [start, end] = pieceOf(prompt);
        pieces.push_back({start, end});
        return Entries{chapter(clockText(start + 10), u"Chapter from minute %1"_s.arg(start / 60))};
    }

    std::expected<Entries, ModelRequestError> refine(Entries entries, DeliverableRunContext context = {})
    {
        return QCoro::waitFor(generateChapters(harness.start(std::move(context)), std::move(entries)));
    }

    std::size_t validCount(const Entries& entries) const
    {
        return TranscriptGrounding::validTimeline(entries, 2400, harness.request.segments).size();
    }

    LongRunHarness harness;
    std::vector<std::pair<int, int>> pieces;
    const Entries twoChapters{chapter(u"00:00"_s, u"Opening of the meeting"_s),
                              chapter(u"05:00"_s, u"Lisbon budget review"_s)};
};

TEST_F(ChaptersTest, NoSegmentsReturnsTheEntriesUnchanged)
{
    harness.request.segments.clear();

    const auto refined = refine(twoChapters);

    ASSERT_TRUE(refined.has_value());
    EXPECT_EQ(refined->size(), 2u);
    EXPECT_TRUE(harness.generator.calls().empty());
}

TEST_F(ChaptersTest, ShortRecordingIsNotRefined)
{
    harness.request.segments = generatedMeeting(599);

    const auto refined = refine({chapter(u"00:00"_s, u"Opening of the meeting"_s)});

    ASSERT_TRUE(refined.has_value());
    EXPECT_EQ(refined->size(), 1u);
    EXPECT_TRUE(harness.generator.calls().empty());
}

TEST_F(ChaptersTest, TwelveValidChaptersAreEnough)
{
    Entries twelve;
    for (int i = 0; i < 12; ++i)
        twelve.push_back(chapter(clockText(i * 200), u"Subject number %1"_s.arg(i)));
    ASSERT_EQ(validCount(twelve), 12u);

    const auto refined = refine(twelve);

    ASSERT_TRUE(refined.has_value());
    EXPECT_EQ(refined->size(), 12u);
    EXPECT_TRUE(harness.generator.calls().empty());
}

TEST_F(ChaptersTest, LongGapIsCutIntoPiecesAskedUpToSixTimes)
{
    // Given a 40-minute recording whose only valid chapters start at 0:00 and 5:00
    // When the chapters are refined
    const auto refined = refine(twoChapters);

    // Then the gap from 300 to 2400 seconds is asked in six pieces of 350 seconds, in order
    ASSERT_TRUE(refined.has_value());
    const std::vector<std::pair<int, int>> expected{{300, 650},   {650, 1000},  {1000, 1350},
                                                    {1350, 1700}, {1700, 2050}, {2050, 2400}};
    EXPECT_EQ(pieces, expected);
    // And each piece's chapter follows the given ones, in the order asked
    ASSERT_EQ(refined->size(), 8u);
    EXPECT_EQ(refined->at(0).label, u"Opening of the meeting"_s);
    EXPECT_EQ(refined->at(2).timeText, u"05:10"_s);
    EXPECT_EQ(refined->at(7).timeText, u"34:20"_s);
    // And the piece prompts read that piece's lines and the run's instructions
    const auto& first = harness.generator.calls().front();
    EXPECT_TRUE(first.prompt.contains(u"\n[05:04] [Speaker"_s));
    EXPECT_FALSE(first.prompt.contains(u"\n[10:52] [Speaker"_s));
    EXPECT_EQ(first.instructions, harness.prepared.instructions);
}

TEST_F(ChaptersTest, TwoChaptersPerPieceWhileFewPiecesAreLeft)
{
    // Given pieces answered with two chapters each
    harness.generator.respond<Kind::chapters>([this](const auto& call) {
        const auto [start, end] = pieceOf(call.prompt);
        pieces.push_back({start, end});
        return ChaptersAnswer(Entries{chapter(clockText(start + 10), u"Early part of minute %1"_s.arg(start / 60)),
                                      chapter(clockText(start + 200), u"Later part of minute %1"_s.arg(start / 60))});
    });

    const auto refined = refine(twoChapters);

    // Then both are taken while the pieces left are fewer than the chapters still missing: at the
    // sixth piece one is left and one is missing, so it adds only its first
    ASSERT_TRUE(refined.has_value());
    EXPECT_EQ(pieces.size(), 6u);
    ASSERT_EQ(refined->size(), 2u + 11u);
    EXPECT_EQ(refined->back().label, u"Early part of minute 34"_s);
    EXPECT_EQ(validCount(*refined), 12u);
}

TEST_F(ChaptersTest, ChapterTimedOutsideItsPieceMovesToThePieceStart)
{
    // Given a first piece answered with chapters all timed before it
    harness.generator.queue<Kind::chapters>(
        Entries{chapter(u"01:00"_s, u"Misplaced chapter title"_s), chapter(u"02:00"_s, u"Another misplaced one"_s)});

    const auto refined = refine(twoChapters);

    // Then only the first is kept, at the time of the piece's first segment
    ASSERT_TRUE(refined.has_value());
    EXPECT_EQ(refined->at(2).label, u"Misplaced chapter title"_s);
    EXPECT_EQ(refined->at(2).timeText, u"05:04"_s);
    EXPECT_NE(refined->at(3).label, u"Another misplaced one"_s);
}

struct UselessPieceRow {
    const char* name;
    Entries answer;
};

class ChaptersUselessPieceTest : public ChaptersTest, public ::testing::WithParamInterface<UselessPieceRow> {};

TEST_P(ChaptersUselessPieceTest, PieceContributesNothingButCounts)
{
    harness.request.languageCode = u"en"_s;
    harness.generator.queue<Kind::chapters>(GetParam().answer);

    const auto refined = refine(twoChapters);

    ASSERT_TRUE(refined.has_value());
    EXPECT_EQ(harness.generator.calls().size(), 6u);
    EXPECT_EQ(refined->size(), 2u + 5u);
    EXPECT_EQ(refined->at(2).timeText, u"11:00"_s); // the second piece's
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ChaptersUselessPieceTest,
    ::testing::Values(
        UselessPieceRow{"blankLabels", {chapter(u"05:10"_s, u"  "_s), chapter(u"06:00"_s, u"\n"_s)}},
        UselessPieceRow{"anotherLanguage",
                        {chapter(u"05:10"_s, u"Revisión del presupuesto de la oficina"_s,
                                 u"Hablamos del presupuesto de la oficina de Lisboa, de las contrataciones del "
                                 "equipo y de los próximos pasos que vamos a dar este trimestre."_s)}},
        UselessPieceRow{"nothing", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChaptersTest, DegradedPieceIsNeitherStoredNorAddedToTheRunFailures)
{
    CheckpointFolder folder;
    MapReduceCheckpointSession& session = folder.open(u"transcript"_s);
    harness.generator.queue<Kind::chapters>(
        std::unexpected(ModelRequestError(AIProcessingError::generationFailed(u"refused"_s))));

    const auto refined = refine(twoChapters, DeliverableRunContext{&session, false, {}});

    ASSERT_TRUE(refined.has_value());
    EXPECT_TRUE(harness.run().failures.empty());
    EXPECT_EQ(refined->size(), 2u + 5u);
    EXPECT_FALSE(storedPassOutput<Entries>(u"timeline.split.300-650"_s, harness.run().fingerprint, session));
    EXPECT_TRUE(storedPassOutput<Entries>(u"timeline.split.650-1000"_s, harness.run().fingerprint, session));
}

TEST_F(ChaptersTest, StoredPiecesAreNotAskedAgain)
{
    // Given a first refinement that stored its pieces
    CheckpointFolder folder;
    ASSERT_TRUE(refine(twoChapters, DeliverableRunContext{&folder.open(u"transcript"_s), false, {}}).has_value());
    const std::size_t askedBefore = harness.generator.calls().size();

    // When the same run refines again with the checkpoint
    const auto again = refine(twoChapters, DeliverableRunContext{&folder.open(u"transcript"_s), false, {}});

    // Then no piece is asked, and the same chapters come back
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(harness.generator.calls().size(), askedBefore);
    EXPECT_EQ(again->size(), 8u);
}

TEST_F(ChaptersTest, SilentRemoteBackendEndsTheRefinementWithWhatItHas)
{
    harness.generator.respond<Kind::chapters>([this](const auto& call) {
        if (pieces.size() == 2)
            return ChaptersAnswer(std::unexpected(ModelRequestError(AIProcessingError::cloudUnavailable(u"no answer"_s))));
        return answerPiece(call.prompt);
    });

    const auto refined = refine(twoChapters);

    ASSERT_TRUE(refined.has_value());
    EXPECT_EQ(refined->size(), 4u);
}

TEST_F(ChaptersTest, BusyModelEndsTheRefinementWithItsError)
{
    harness.generator.queue<Kind::chapters>(
        std::unexpected(ModelRequestError(AIProcessingError::temporarilyUnavailable(u"busy"_s))));

    const auto refined = refine(twoChapters);

    ASSERT_FALSE(refined.has_value());
    ASSERT_NE(processingError(refined.error()), nullptr);
    EXPECT_TRUE(processingError(refined.error())->isTemporarilyUnavailable());
}

TEST_F(ChaptersTest, RequestChapters_AsksTheWholeRecordingWithTheChaptersPrompt)
{
    harness.generator.answerAlways<Kind::chapters>(Entries{chapter(u"00:00"_s, u"Opening"_s)});

    const auto chapters = QCoro::waitFor(requestChapters(u"[00:00] [Ana] Hola."_s, u"es"_s, 2400.0,
                                                         RecordingKind::workMeeting, harness.generator,
                                                         u"Instructions"_s, {})());

    ASSERT_TRUE(chapters.has_value());
    EXPECT_EQ(chapters->size(), 1u);
    const auto& call = harness.generator.calls().front();
    EXPECT_TRUE(call.prompt.contains(u" The recording lasts 40:00. Split the meeting into 6 to 12 chapters"_s));
    EXPECT_TRUE(call.prompt.endsWith(u"Transcript:\n[00:00] [Ana] Hola."_s));
    EXPECT_EQ(call.instructions, u"Instructions"_s);
}

TEST_F(ChaptersTest, RequestChapters_InAnotherLanguageIsAskedAgainWithTheReminder)
{
    // Given chapters in Spanish for an English meeting, then the same chapters in English
    harness.generator.queue<Kind::chapters>(
        Entries{chapter(u"00:00"_s, u"Revisión del presupuesto de la oficina"_s,
                        u"Hablamos del presupuesto de la oficina de Lisboa y de los próximos pasos del equipo."_s)});
    harness.generator.queue<Kind::chapters>(
        Entries{chapter(u"00:00"_s, u"Review of the office budget"_s,
                        u"We talked about the budget of the Lisbon office and the next steps of the team."_s)});

    const auto chapters = QCoro::waitFor(requestChapters(u"[00:00] [Ana] Hello."_s, u"en"_s, 2400.0,
                                                         RecordingKind::workMeeting, harness.generator,
                                                         u"Instructions"_s, {})());

    // Then the second request carries the reminder, and its chapters are kept
    ASSERT_TRUE(chapters.has_value());
    ASSERT_EQ(harness.generator.calls().size(), 2u);
    EXPECT_TRUE(harness.generator.calls().at(1).prompt.endsWith(
        u"\n\nImportant: write every title, sentence and point in English, even if the notes above are in another "
        "language; keep only the names of products and technologies as they are."_s));
    EXPECT_EQ(chapters->front().label, u"Review of the office budget"_s);
}

} // namespace
