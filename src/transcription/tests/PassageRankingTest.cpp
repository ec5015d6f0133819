#include "transcription/PassageRanking.h"

#include "transcription/tests/doubles/FixedSentenceEmbedder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

TranscriptSegmentDTO segment(const QString& text, double start, double end, Speaker speaker = Speaker::me,
                             qint64 index = 0, std::optional<QString> name = std::nullopt)
{
    return {text, start, end, speaker, index, std::move(name)};
}

QString words(int count, const QString& word = u"palabra"_s)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(word + QString::number(i % 10));
    return list.join(u' ');
}

TEST(PassageRanking_Split, LongSegmentCutAtWordsWithProportionalTimes)
{
    // Given a 2,000-character segment of ordinary words over 100 seconds
    const QString text = words(250).left(2000).trimmed();
    const auto pieces = splitSegment(segment(text, 10, 110, Speaker::remote, 2, u"Ana"_s), 600);

    // Then the pieces hold at most 600 characters, rebuild the text and share the time by length
    ASSERT_GE(pieces.size(), 4u);
    QStringList texts;
    double total = 0;
    for (const auto& piece : pieces) {
        EXPECT_LE(piece.text.size(), 600);
        texts.append(piece.text);
        total += piece.text.size();
        EXPECT_EQ(piece.speaker, Speaker::remote);
        EXPECT_EQ(piece.speakerIndex, 2);
        EXPECT_EQ(piece.speakerName, u"Ana"_s);
    }
    EXPECT_EQ(texts.join(u' '), text);
    EXPECT_DOUBLE_EQ(pieces.front().start, 10);
    EXPECT_NEAR(pieces.back().end, 110, 1e-9);
    for (std::size_t i = 1; i < pieces.size(); ++i)
        EXPECT_DOUBLE_EQ(pieces[i].start, pieces[i - 1].end);
    EXPECT_NEAR(pieces.front().end - pieces.front().start, 100 * pieces.front().text.size() / total, 1e-9);
}

TEST(PassageRanking_Split, LongWordInSlicesThenRestPacked)
{
    const auto pieces = splitSegment(segment(u"short "_s + QString(1500, u'x') + u" tail"_s, 0, 10), 600);
    QList<qsizetype> sizes;
    for (const auto& piece : pieces)
        sizes.append(piece.text.size());
    // "short", then 600, 600 and the rest of 300 packed with "tail"
    EXPECT_EQ(sizes, (QList<qsizetype>{5, 600, 600, 305}));
}

TEST(PassageRanking_Split, BlankShortAndReversedSegments)
{
    EXPECT_TRUE(splitSegment(segment(u" \n\t "_s, 0, 1), 600).empty());
    const auto one = splitSegment(segment(u"  hola  "_s, 3, 4), 600);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one.front().text, u"hola"_s);
    // A negative duration counts as none: every piece sits at the start
    for (const auto& piece : splitSegment(segment(words(10), 5, 2), 20)) {
        EXPECT_DOUBLE_EQ(piece.start, 5);
        EXPECT_DOUBLE_EQ(piece.end, 5);
    }
}

TEST(PassageRanking_Labels, SpeakerChangesAndTimeMarks)
{
    // Given a conversation with a diarised speaker starting 80 seconds in
    const std::vector<TranscriptSegmentDTO> segments{
        segment(u"Shall we start?"_s, 0, 2, Speaker::me),
        segment(u"Yes."_s, 2, 3, Speaker::remote),
        segment(u"Good."_s, 5, 6, Speaker::remote),
        segment(u"The budget is ready."_s, 80, 84, Speaker::remote, 2, u"  "_s),
        segment(u"Thanks, Ana."_s, 85, 86, Speaker::remote, 3, u" Ana "_s),
    };

    // When labelled
    const auto [labeled, moments] = labelAndMoments(segments);

    // Then labels appear on changes only and a time mark opens a second moment
    EXPECT_EQ(labeled, u"[You] Shall we start? [Others] Yes. Good. [01:20] [Speaker 2] The budget is ready. [Ana] Thanks, Ana."_s);
    EXPECT_EQ(moments, (std::vector<TranscriptMoment>{{0, u"Shall we start? Yes. Good."_s},
                                                      {80, u"The budget is ready. Thanks, Ana."_s}}));
}

TEST(PassageRanking_Labels, SideWordsAndLongClock)
{
    const auto [labeled, moments] = labelAndMoments({segment(u"a"_s, 3700, 3701, Speaker::unknown, -1, u"Name"_s),
                                                     segment(u"b"_s, 3725, 3726, Speaker::unknown)});
    EXPECT_EQ(labeled, u"[Speaker] a [1:02:05] b"_s);
    EXPECT_EQ(moments.size(), 2u);
    const auto empty = labelAndMoments({});
    EXPECT_TRUE(empty.first.isEmpty());
    EXPECT_TRUE(empty.second.empty());
}

TEST(PassageRanking_Passages, GroupedByTimeAndSizeWithoutNoise)
{
    // Given segments out of order, a filler among them, and a long pause
    const std::vector<TranscriptSegmentDTO> segments{
        segment(u"Second point."_s, 30, 35),
        segment(u"First point."_s, 0, 5),
        segment(u"Thank you."_s, 40, 41),
        segment(u"Still the first minute."_s, 50, 62),
        segment(u"After the pause."_s, 100, 104),
    };

    // When passages are built
    const auto passages = buildPassages(segments, 600, {});

    // Then the first closes at 60 seconds, the filler is gone and order is by time
    ASSERT_EQ(passages.size(), 2u);
    EXPECT_EQ(passages[0].text, u"First point. Second point. Still the first minute."_s);
    EXPECT_DOUBLE_EQ(passages[0].start, 0);
    EXPECT_DOUBLE_EQ(passages[0].end, 62);
    EXPECT_EQ(passages[1].text, u"After the pause."_s);
    EXPECT_EQ(passages[1].labeledText, u"[You] After the pause."_s);
}

TEST(PassageRanking_Passages, ProtectedTermKeepsASegment)
{
    const std::vector<TranscriptSegmentDTO> segments{segment(u"Orvanta Orvanta Orvanta Orvanta"_s, 0, 2)};
    EXPECT_TRUE(buildPassages(segments, 600, {}).empty());
    EXPECT_EQ(buildPassages(segments, 600, {u"Orvanta"_s}).size(), 1u);
}

TEST(PassageRanking_Passages, CharacterLimitAndNinetySecondRule)
{
    // Three 250-character segments within a minute: two fit 600, the third opens a passage
    auto piece = [](char16_t letter) { return QString(249, letter).append(u'.'); };
    auto passages =
        buildPassages({segment(piece(u'a'), 0, 5), segment(piece(u'b'), 6, 10), segment(piece(u'c'), 11, 15)}, 600, {});
    ASSERT_EQ(passages.size(), 2u);
    EXPECT_EQ(passages[0].text.size(), 501);

    // A piece ending more than 90 s after the open passage began goes to the next one
    passages = buildPassages({segment(u"one"_s, 0, 10), segment(u"two"_s, 20, 95)}, 600, {});
    ASSERT_EQ(passages.size(), 2u);

    // A single 100-second piece makes a passage of its own
    passages = buildPassages({segment(u"long"_s, 0, 100), segment(u"next"_s, 101, 102)}, 600, {});
    ASSERT_EQ(passages.size(), 2u);
    EXPECT_EQ(passages[0].text, u"long"_s);
}

TEST(PassageRanking_Languages, NormalizedCodes)
{
    for (const QString& code : {u"en-US"_s, u"EN_gb"_s, u"en"_s})
        EXPECT_EQ(normalizedLanguageCode(code), u"en"_s);
    EXPECT_EQ(normalizedLanguageCode(u"pt_BR"_s), u"pt"_s);
    EXPECT_FALSE(normalizedLanguageCode(u""_s));
    EXPECT_FALSE(normalizedLanguageCode(u"-_-"_s));
    EXPECT_FALSE(normalizedLanguageCode(std::nullopt));
}

TEST(PassageRanking_Languages, DominantLanguageOfAText)
{
    EXPECT_EQ(dominantLanguageCode(u"El presupuesto del próximo trimestre está listo y lo revisaremos mañana con todo el equipo."_s),
              u"es"_s);
    EXPECT_EQ(dominantLanguageCode(u"The budget for next quarter is ready and we will review it tomorrow with the whole team."_s),
              u"en"_s);
    EXPECT_FALSE(dominantLanguageCode(QString()));
    EXPECT_FALSE(dominantLanguageCode(u"1234 5678"_s));
}

TEST(PassageRanking_Vectors, CosineAndMean)
{
    EXPECT_DOUBLE_EQ(cosineSimilarity({1, 0}, {0, 1}), 0);
    EXPECT_NEAR(cosineSimilarity({1, 2, 3}, {2, 4, 6}), 1, 1e-12);
    EXPECT_EQ(cosineSimilarity({1, 2}, {1, 2, 3}), 0);
    EXPECT_EQ(cosineSimilarity({0, 0}, {1, 1}), 0);
    EXPECT_EQ(cosineSimilarity({}, {}), 0);

    EXPECT_FALSE(meanVector({}));
    EXPECT_EQ(meanVector({{1, 2}, {3, 4}, {5}}), (EmbeddingVector{4.0 / 3, 2}));
    EXPECT_EQ(meanVector({{}, {1}}), EmbeddingVector{});
}

/// A unit vector whose cosine with (1, 0) is `cosine`.
EmbeddingVector atCosine(double cosine)
{
    return {cosine, std::sqrt(1 - cosine * cosine)};
}

TEST(PassageRanking_Hybrid, LexicalOnlyWithoutEmbedder)
{
    const QStringList documents{u"budget review"_s, u"hiring plan"_s};
    EXPECT_EQ(hybridScores(u"budget"_s, documents, nullptr), (QList<double>{1, 0}));
    // An embedder that cannot encode the query leaves lexical scores too
    const testing::FixedSentenceEmbedder mute(u"en"_s, {});
    EXPECT_EQ(hybridScores(u"budget"_s, documents, &mute), (QList<double>{1, 0}));
}

TEST(PassageRanking_Hybrid, SemanticHalfFromCosine)
{
    // Given documents at cosines 0.9, 0.7, 0.5 from the query, and one without a vector
    const testing::FixedSentenceEmbedder embedder(
        u"en"_s, {{u"money"_s, {1, 0}}, {u"a"_s, atCosine(0.9)}, {u"b"_s, atCosine(0.7)}, {u"c money"_s, atCosine(0.5)}});

    // When scored
    const QList<double> scores = hybridScores(u"  money "_s, {u"a"_s, u"b"_s, u"c money"_s, u"d"_s}, &embedder);

    // Then no lexical match still scores up to 0.35, and lexical matches add 0.65
    ASSERT_EQ(scores.size(), 4);
    EXPECT_NEAR(scores[0], 0.35, 1e-9);
    EXPECT_NEAR(scores[1], 0.35 * 0.5, 1e-9);
    EXPECT_NEAR(scores[2], 0.65, 1e-9);
    EXPECT_EQ(scores[3], 0);
    EXPECT_EQ(embedder.requests.front(), u"money"_s);
}

TEST(PassageRanking_Hybrid, PrecomputedVectorsAreUsed)
{
    const testing::FixedSentenceEmbedder embedder(u"en"_s, {{u"money"_s, {1, 0}}});
    const QList<double> scores =
        hybridScores(u"money"_s, {u"x"_s, u"y"_s}, &embedder, std::vector<std::optional<EmbeddingVector>>{atCosine(0.85), std::nullopt});
    EXPECT_NEAR(scores[0], 0.35, 1e-9);
    EXPECT_EQ(scores[1], 0);
    EXPECT_EQ(embedder.requests, QStringList{u"money"_s});
}

TEST(PassageRanking_Pick, BestFirstWithinLimitAndBudget)
{
    EXPECT_EQ(pickTopIndices({0.9, 0.9, 0.8, 0}, {1, 1, 1, 1}, 3, 100), (std::vector<qsizetype>{0, 1, 2}));
    EXPECT_EQ(pickTopIndices({0.2, 0.9, 0.5}, {1, 1, 1}, 2, 100), (std::vector<qsizetype>{1, 2}));
    // A costly passage that does not fit is skipped; a cheaper one after it still goes in
    EXPECT_EQ(pickTopIndices({0.9, 0.8, 0.7}, {50, 80, 40}, 3, 100), (std::vector<qsizetype>{0, 2}));
    // A zero score is never picked
    EXPECT_TRUE(pickTopIndices({0, 0}, {1, 1}, 5, 1000).empty());
    EXPECT_TRUE(pickTopIndices({}, {}, 5, 1000).empty());
}

} // namespace
} // namespace tessaro
