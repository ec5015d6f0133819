#include "ai/TranscriptChunking.h"
#include "ai/WeightedLength.h"
#include "ai/tests/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

struct TruncationRow {
    const char* name;
    QString text;
    qsizetype limit;
    QString expected;
};

void PrintTo(const TruncationRow& row, std::ostream* out)
{
    *out << row.name;
}

class TruncatedToWeightedLengthTest : public ::testing::TestWithParam<TruncationRow> {};

TEST_P(TruncatedToWeightedLengthTest, TruncatedToWeightedLength_KeepsTheLongestFittingPrefix)
{
    const TruncationRow& row = GetParam();
    EXPECT_EQ(truncatedToWeightedLength(row.text, row.limit), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TruncatedToWeightedLengthTest,
    ::testing::Values(
        TruncationRow{"fitsExactly", u"abcde"_s, 5, u"abcde"_s},
        TruncationRow{"latinCut", u"abcdef"_s, 4, u"abcd"_s},
        // Each ideograph weighs 3: two of them (6) fit in 7, the third would make 9.
        TruncationRow{"ideographsBeforeLatin", u"会議室abc"_s, 7, u"会議"_s},
        TruncationRow{"limitZero", u"abc"_s, 0, QString()},
        TruncationRow{"negativeLimit", u"abc"_s, -3, QString()},
        TruncationRow{"emptyText", QString(), 0, QString()},
        // A decomposed accent stays with its letter: characters are never split.
        TruncationRow{"combiningMarkStaysWhole", u"e\u0301e\u0301x"_s, 2, u"e\u0301e\u0301"_s},
        TruncationRow{"emojiWithSkinToneIsOneCharacter", u"👍🏽👍🏽"_s, 1, u"👍🏽"_s},
        // Conjoining jamo make one character of weight 7: it does not fit in 6.
        TruncationRow{"conjoiningJamoWeighsPerScalar", u"\u1112\u1161\u11ABx"_s, 6, QString()},
        TruncationRow{"crLfIsOneCharacter", u"a\r\nb"_s, 2, u"a\r\n"_s}),
    [](const auto& info) { return std::string(info.param.name); });

struct ChunkRow {
    const char* name;
    QString text;
    qsizetype budget;
    qsizetype overlap;
    QStringList expected;
};

void PrintTo(const ChunkRow& row, std::ostream* out)
{
    *out << row.name;
}

class ChunkTranscriptTest : public ::testing::TestWithParam<ChunkRow> {};

TEST_P(ChunkTranscriptTest, ChunkTranscript_CutsAtLineEndsWithinTheBudget)
{
    const ChunkRow& row = GetParam();
    EXPECT_EQ(chunkTranscript(row.text, row.budget, row.overlap), row.expected);
}

// Lines of four Latin letters weigh 5 with their line feed.
INSTANTIATE_TEST_SUITE_P(
    Texts, ChunkTranscriptTest,
    ::testing::Values(
        ChunkRow{"fitsWhole", u"AAAA\nBBBB"_s, 9, 0, {u"AAAA\nBBBB"_s}},
        ChunkRow{"threeLinesNoOverlap", u"AAAA\nBBBB\nCCCC"_s, 10, 0, {u"AAAA\nBBBB"_s, u"CCCC"_s}},
        ChunkRow{"threeLinesOverlapOne", u"AAAA\nBBBB\nCCCC"_s, 10, 1, {u"AAAA\nBBBB"_s, u"BBBB\nCCCC"_s}},
        ChunkRow{"heavyFirstLineAlone", u"AAAAAAAAAAAA\nBB\nCC"_s, 8, 0, {u"AAAAAAAAAAAA"_s, u"BB\nCC"_s}},
        ChunkRow{"heavyLineAfterOverlap", u"AA\nBBBBBBBBBBBB\nCC"_s, 8, 1,
                 {u"AA"_s, u"AA\nBBBBBBBBBBBB"_s, u"BBBBBBBBBBBB\nCC"_s}},
        // The overlap is larger than the chunk: the whole chunk is carried into the next one.
        ChunkRow{"overlapLargerThanChunk", u"AAAA\nBBBB\nCCCC"_s, 10, 5,
                 {u"AAAA\nBBBB"_s, u"AAAA\nBBBB\nCCCC"_s}},
        ChunkRow{"emptyLinesKept", u"AAAA\n\n\nBBBB\n"_s, 8, 0, {u"AAAA\n\n"_s, u"BBBB\n"_s}},
        // Carriage-return line ends with no lone line feed: one line, one oversize chunk.
        ChunkRow{"crLfDoesNotSplit", u"AAAA\r\nBBBB\r\nCCCC"_s, 6, 0, {u"AAAA\r\nBBBB\r\nCCCC"_s}},
        ChunkRow{"ideographsWeighThree", u"会議\n会議\n会議"_s, 14, 0, {u"会議\n会議"_s, u"会議"_s}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChunkTranscript, ChunkTranscript_EveryChunkFitsAndConsecutiveChunksShareTheOverlap)
{
    // Given a long transcript of timed lines
    QStringList lines;
    for (int i = 0; i < 500; ++i)
        lines.append(u"[%1] Speaker %2: line number %3 of the meeting"_s.arg(i).arg(i % 3).arg(i));
    const QString text = lines.join(u'\n');

    // When it is chunked with an overlap of 3 lines
    const QStringList chunks = chunkTranscript(text, 1000, 3);

    // Then each chunk fits, consecutive chunks share 3 lines, and together they hold every line
    ASSERT_GT(chunks.size(), 1);
    QStringList rebuilt = chunks.front().split(u'\n');
    for (qsizetype i = 0; i < chunks.size(); ++i) {
        EXPECT_LE(weightedLength(chunks[i]), 1000) << i;
        if (i == 0)
            continue;
        const QStringList previous = chunks[i - 1].split(u'\n');
        const QStringList current = chunks[i].split(u'\n');
        EXPECT_EQ(current.mid(0, 3), previous.mid(previous.size() - 3)) << i;
        rebuilt += current.mid(3);
    }
    EXPECT_EQ(rebuilt, lines);
}

TEST(WideScalars, WideScalar_RangesAndSurcharge)
{
    EXPECT_TRUE(isWideScalar(0x1100));
    EXPECT_TRUE(isWideScalar(0x11FF));
    EXPECT_FALSE(isWideScalar(0x1200));
    EXPECT_TRUE(isWideScalar(0x3000));
    EXPECT_FALSE(isWideScalar(0x3200));
    EXPECT_TRUE(isWideScalar(0x3134F));
    EXPECT_FALSE(isWideScalar(0x31350));
    EXPECT_FALSE(isWideScalar(U'a'));
    EXPECT_EQ(wideScalarSurcharge(u""_s), 0);
    EXPECT_EQ(wideScalarSurcharge(u"a会b議"_s), 4);
    EXPECT_EQ(wideScalarSurcharge(u"\U00020000"_s), 2);
}

} // namespace
