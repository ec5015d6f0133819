#include "transcription/SearchTokens.h"
#include "transcription/TranscriptNoiseFilter.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

std::vector<TranscriptSegmentDTO> segments(const QStringList& texts)
{
    std::vector<TranscriptSegmentDTO> result;
    double start = 0;
    for (const QString& text : texts) {
        result.push_back({text, start, start + 2, Speaker::unknown, 0, std::nullopt});
        start += 2;
    }
    return result;
}

NoiseVerdict speech()
{
    return NoiseVerdict::speech();
}

NoiseVerdict noise(NoiseReason reason)
{
    return NoiseVerdict::noise(reason);
}

QString repeated(const QString& word, int times)
{
    QStringList words;
    for (int i = 0; i < times; ++i)
        words.append(word);
    return words.join(u' ');
}

struct SingleCase {
    const char* name;
    QString text;
    NoiseVerdict verdict;
};

class NoiseVerdictTest : public ::testing::TestWithParam<SingleCase> {};

TEST_P(NoiseVerdictTest, Verdict_OfOneSegment)
{
    const auto verdicts = noiseVerdicts(segments({GetParam().text}), {});
    ASSERT_EQ(verdicts.size(), 1u);
    EXPECT_EQ(verdicts.front(), GetParam().verdict);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoiseVerdictTest,
    ::testing::Values(
        SingleCase{"thankYouAlone", u"Thank you."_s, noise(NoiseReason::fillerPhrase)},
        SingleCase{"thankYouEveryone", u"Thank you, everyone."_s, speech()},
        SingleCase{"spanishOutro", u"¡Gracias por ver el vídeo!"_s, noise(NoiseReason::fillerPhrase)},
        SingleCase{"subscribe", u"Suscríbete al canal"_s, noise(NoiseReason::fillerPhrase)},
        SingleCase{"music", u"[Música]"_s, noise(NoiseReason::fillerPhrase)},
        SingleCase{"amaraCredit", u"Subtítulos realizados por la comunidad de Amara"_s, noise(NoiseReason::fillerPhrase)},
        SingleCase{"shortAmaraCredit", u"Subtítulos por Amara"_s, noise(NoiseReason::fillerPhrase)},
        SingleCase{"domainCredit", u"Subtítulos realizados por la comunidad de Amara.org"_s, noise(NoiseReason::fillerPhrase)},
        SingleCase{"englishDomainCredit", u"Subtitles by the Amara.org community"_s, noise(NoiseReason::fillerPhrase)},
        SingleCase{"creditOfSomeoneElse", u"Subtítulos por Juan Pérez"_s, speech()},
        SingleCase{"oneWordLoop", u"no no no no"_s, noise(NoiseReason::repetitionLoop)},
        SingleCase{"twoWords", u"yes yes"_s, noise(NoiseReason::repetitionLoop)},
        SingleCase{"phraseCoverage", u"I think I think so"_s, noise(NoiseReason::repetitionLoop)},
        SingleCase{"threeWordPhraseLoop", u"and then we and then we and then we and then we"_s, noise(NoiseReason::repetitionLoop)},
        SingleCase{"longLoopStillLoop", repeated(u"okay"_s, 30), noise(NoiseReason::repetitionLoop)},
        SingleCase{"ordinarySentence", u"The cat and the dog"_s, speech()},
        SingleCase{"numberSequence", u"1 2 3 4 5 6"_s, noise(NoiseReason::numberSequence)},
        SingleCase{"fiveOfSixNumbers", u"1 2 3 4 5 six"_s, noise(NoiseReason::numberSequence)},
        SingleCase{"fourOfSixNumbers", u"1 2 3 4 five six"_s, speech()},
        SingleCase{"fewNumbers", u"1 2 3"_s, speech()},
        SingleCase{"numberWords", u"uno dos tres cuatro cinco seis"_s, speech()},
        SingleCase{"longNumbersAreSpeech",
                   u"11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35"_s, speech()},
        SingleCase{"noTokens", u"…"_s, speech()},
        SingleCase{"empty", QString(), speech()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TranscriptNoiseFilter_Repeats, ThirdAndLaterCopiesOfALineAreNoise)
{
    // Given the same line four times, with small differences of punctuation
    const auto verdicts =
        noiseVerdicts(segments({u"Let's begin."_s, u"Let's begin."_s, u"Let's begin!"_s, u"let's begin"_s}), {});

    // Then the first stays speech and the rest of the run is marked
    EXPECT_EQ(verdicts, (std::vector<NoiseVerdict>{speech(), noise(NoiseReason::repeatedSegment),
                                                   noise(NoiseReason::repeatedSegment),
                                                   noise(NoiseReason::repeatedSegment)}));
}

TEST(TranscriptNoiseFilter_Repeats, TwoEqualLinesStaySpeech)
{
    const auto verdicts = noiseVerdicts(segments({u"We agree."_s, u"We agree."_s, u"Next topic is hiring."_s}), {});
    EXPECT_EQ(verdicts, (std::vector<NoiseVerdict>{speech(), speech(), speech()}));
}

TEST(TranscriptNoiseFilter_Repeats, NearlyEqualLinesChainIntoARun)
{
    // Lines within a fifth of their length of the previous one continue the run.
    const auto verdicts = noiseVerdicts(
        segments({u"the quarterly budget is ready"_s, u"the quarterly budget is ready"_s,
                  u"the quarterly budgets is ready"_s, u"something else entirely now"_s}),
        {});
    EXPECT_EQ(verdicts, (std::vector<NoiseVerdict>{speech(), noise(NoiseReason::repeatedSegment),
                                                   noise(NoiseReason::repeatedSegment), speech()}));
}

TEST(TranscriptNoiseFilter_Repeats, AnEmptySegmentBreaksTheRun)
{
    const auto verdicts = noiseVerdicts(segments({u"Okay then."_s, u"Okay then."_s, u"..."_s, u"Okay then."_s}), {});
    EXPECT_EQ(verdicts, (std::vector<NoiseVerdict>{speech(), speech(), speech(), speech()}));
}

TEST(TranscriptNoiseFilter_Repeats, EarlierReasonsSurviveInsideARun)
{
    // Given a filler repeated (whisper's loop on a silent stretch)
    const auto verdicts = noiseVerdicts(segments({u"Thank you."_s, u"Thank you."_s, u"Thank you."_s}), {});

    // Then each keeps its own reason
    EXPECT_EQ(verdicts, std::vector<NoiseVerdict>(3, noise(NoiseReason::fillerPhrase)));
}

TEST(TranscriptNoiseFilter_Protection, VocabularyTermsKeepSegmentsAsSpeech)
{
    // Given a loop and a run of repeats, all holding the protected term "Core ML"
    const auto verdicts = noiseVerdicts(
        segments({u"core ml core ml core ml core ml"_s, u"We use Core ML daily."_s, u"We use Core ML daily."_s,
                  u"We use Core ML daily."_s}),
        {u"Core ML"_s});

    // Then all stay speech
    EXPECT_EQ(verdicts, std::vector<NoiseVerdict>(4, speech()));
}

TEST(TranscriptNoiseFilter_Protection, TermMustMatchConsecutiveTokens)
{
    // "core" and "ml" apart do not hold the term; a term without letters protects nothing
    const auto verdicts = noiseVerdicts(segments({u"ml core core core core"_s, u"thank you"_s}), {u"Core ML"_s, u"¿?"_s});
    EXPECT_EQ(verdicts, (std::vector<NoiseVerdict>{noise(NoiseReason::repetitionLoop), noise(NoiseReason::fillerPhrase)}));
}

TEST(TranscriptNoiseFilter_Filter, KeepsSpeechUnchangedInOrder)
{
    // Given whisper's typical output on a recording that ends in silence
    const auto input = segments({u"Let's review the budget."_s, u"Thank you for watching!"_s, u"Next item: hiring."_s,
                                 u"you you you you you"_s, u"Subtitles by the Amara.org community"_s});

    // When noise is filtered out
    const auto kept = filterNoise(input, {});

    // Then only the two real lines remain, untouched
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0], input[0]);
    EXPECT_EQ(kept[1], input[2]);
    EXPECT_TRUE(filterNoise({}, {}).empty());
}

struct DistanceCase {
    const char* name;
    QString a;
    QString b;
    double distance;
};

class NormalizedEditDistanceTest : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(NormalizedEditDistanceTest, Distance)
{
    EXPECT_NEAR(normalizedEditDistance(GetParam().a, GetParam().b), GetParam().distance, 1e-12);
    EXPECT_NEAR(normalizedEditDistance(GetParam().b, GetParam().a), GetParam().distance, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NormalizedEditDistanceTest,
    ::testing::Values(DistanceCase{"bothEmpty", QString(), QString(), 0},
                      DistanceCase{"oneEmpty", u"abc"_s, QString(), 1},
                      DistanceCase{"equal", u"lets begin"_s, u"lets begin"_s, 0},
                      DistanceCase{"oneEditInTen", u"lets begin"_s, u"lets bogin"_s, 0.1},
                      DistanceCase{"twoEditsInTen", u"abcdefghij"_s, u"abcdefghXY"_s, 0.2},
                      DistanceCase{"lengthBeyondAllowance", u"abcde"_s, u"abcdefgh"_s, 1},
                      DistanceCase{"rowsExceedAllowance", u"abcdefghij"_s, u"klmnopqrst"_s, 1},
                      DistanceCase{"onlyTheEndExceedsAllowance", u"abcdefghij"_s, u"bcdefghXjk"_s, 1},
                      DistanceCase{"scalarsNotUnits", u"😀😀😀😀😀"_s, u"😀😀😀😀😁"_s, 0.2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TranscriptNoiseFilter_Tests, TokenTestsOnTheirOwn)
{
    EXPECT_TRUE(isRepetitionLoop(searchTokens(u"la la la la"_s)));
    EXPECT_FALSE(isRepetitionLoop(searchTokens(u"we need to plan the launch"_s)));
    EXPECT_FALSE(isRepetitionLoop({}));
    EXPECT_TRUE(isNumberSequence(searchTokens(u"٣ ٤ ٥ ٦ ٧ ٨"_s)));
    EXPECT_TRUE(isSubtitleCredit(searchTokens(u"Subtitles by Amara"_s)));
    EXPECT_FALSE(isSubtitleCredit(searchTokens(u"Subtitles by"_s)));
    EXPECT_FALSE(isSubtitleCredit(searchTokens(u"Amara"_s)));
}

TEST(TranscriptNoiseFilter_Reasons, RawValuesAreTheCaseNames)
{
    EXPECT_EQ(rawValue(NoiseReason::repetitionLoop), u"repetitionLoop"_s);
    EXPECT_EQ(rawValue(NoiseReason::repeatedSegment), u"repeatedSegment"_s);
    EXPECT_EQ(rawValue(NoiseReason::numberSequence), u"numberSequence"_s);
    EXPECT_EQ(rawValue(NoiseReason::fillerPhrase), u"fillerPhrase"_s);
    EXPECT_EQ(fromRawValue<NoiseReason>(u"fillerphrase"), std::nullopt);
}

} // namespace
} // namespace tessaro
