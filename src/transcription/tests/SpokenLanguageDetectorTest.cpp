#include "transcription/SpokenLanguageDetector.h"

#include "transcription/testing/SpeechFixtures.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <gtest/gtest.h>


namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using Candidate = SpokenLanguageDetector::Candidate;
using Observation = SpokenLanguageDetector::Observation;
using Scores = SpokenLanguageDetector::Scores;

// ---- Window choice -------------------------------------------------------------------------

struct WindowsCase {
    const char* name;
    std::vector<TimeRange> voiced;
    double duration;
    std::vector<AudioWindow> expected;
};

class ChooseWindowsTest : public ::testing::TestWithParam<WindowsCase> {};

TEST_P(ChooseWindowsTest, ChooseWindows_Case)
{
    const WindowsCase& c = GetParam();
    EXPECT_EQ(SpokenLanguageDetector::chooseWindows(c.voiced, c.duration, 20, 120), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChooseWindowsTest,
    ::testing::Values(WindowsCase{"NoVoice", {}, 90, {}},
                      WindowsCase{"NoDuration", {{0, 1}}, 0, {}},
                      WindowsCase{"NinetySecondsVoiceFrom4", {{4, 80}}, 90, {{4, 20}}},
                      WindowsCase{"TenSecondsVoiceFrom2", {{2, 9}}, 10, {{0, 10}}},
                      WindowsCase{"SixHundredVoicedThroughout", {{0, 600}}, 600, {{0, 20}, {290, 20}, {580, 20}}},
                      WindowsCase{"VoiceOnlyAtTheEndDropsTheMiddle", {{150, 200}}, 200, {{150, 20}, {180, 20}}},
                      WindowsCase{"SilentMiddleMovesToNextVoice", {{10, 20}, {200, 210}, {250, 290}}, 300,
                                  {{10, 20}, {200, 20}, {270, 20}}},
                      WindowsCase{"UnsortedRanges", {{50, 60}, {5, 10}}, 100, {{5, 20}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Scoring ---------------------------------------------------------------------------------

// Agreement by fiat: the text's first word names the language it reads as.
double firstWordAgreement(const QString& text, const QString& language)
{
    return text.section(u' ', 0, 0) == language ? 1.0 : 0.0;
}

TEST(SpokenLanguageScoreTest, Score_WordsTimesAgreementTimesConfidence)
{
    // Given
    const std::vector<Observation> observations{
        {0, u"en"_s, {u"en one two three"_s, std::nullopt}},   // 4 words, agreement 1
        {0, u"es"_s, {u"en uno dos"_s, std::nullopt}},         // 3 words, agreement 0
        {1, u"en"_s, {u"en four"_s, 0.5}},                     // 2 words × 0.5
        {1, u"fr"_s, {u"fr"_s, -3.0}},                         // negative confidence counts as 0
        {2, u"de"_s, {u"  ... "_s, std::nullopt}},             // no words: adds nothing
        {2, u"it"_s, {u"it a b"_s, 7.0}},                      // confidence clamped to 1
    };
    // When
    const Scores scores = SpokenLanguageDetector::score(observations, firstWordAgreement);
    // Then
    EXPECT_DOUBLE_EQ(scores.score.value(u"en"_s), 5.0);
    EXPECT_EQ(scores.words.value(u"en"_s), 6);
    EXPECT_DOUBLE_EQ(scores.score.value(u"es"_s), 0.0);
    EXPECT_EQ(scores.words.value(u"es"_s), 3);
    EXPECT_DOUBLE_EQ(scores.score.value(u"fr"_s), 0.0);
    EXPECT_FALSE(scores.score.contains(u"de"_s));
    EXPECT_DOUBLE_EQ(scores.score.value(u"it"_s), 3.0);
}

TEST(SpokenLanguageScoreTest, Agreement_SumsTheRecognizerLanguagesOfTheCode)
{
    const std::vector<LanguageHypothesis> hypotheses{{u"zh-hans"_s, 0.5}, {u"zh-hant"_s, 0.25}, {u"ja"_s, 0.2}};
    EXPECT_DOUBLE_EQ(SpokenLanguageDetector::agreement(hypotheses, u"zh"_s), 0.75);
    EXPECT_DOUBLE_EQ(SpokenLanguageDetector::agreement(hypotheses, u"ja"_s), 0.2);
    EXPECT_DOUBLE_EQ(SpokenLanguageDetector::agreement(hypotheses, u"en"_s), 0.0);
}

TEST(SpokenLanguageScoreTest, TextAgreement_CLD2ReadsTheLanguageOfATranscript)
{
    const QString english = u"we will review the quarterly budget and then discuss the hiring plan for next year"_s;
    const QString spanish = u"vamos a revisar el presupuesto trimestral y luego hablaremos del plan de contratación"_s;
    EXPECT_GT(SpokenLanguageDetector::textAgreement(english, u"en"_s), 0.5);
    EXPECT_LT(SpokenLanguageDetector::textAgreement(english, u"es"_s), 0.2);
    EXPECT_GT(SpokenLanguageDetector::textAgreement(spanish, u"es"_s), 0.5);
}

TEST(SpokenLanguageScoreTest, WordCount_CountsWordsNotPunctuation)
{
    EXPECT_EQ(SpokenLanguageDetector::wordCount(u"Good morning, everyone!"_s), 3);
    EXPECT_EQ(SpokenLanguageDetector::wordCount(u"it's 42 ..."_s), 2);
    EXPECT_EQ(SpokenLanguageDetector::wordCount(u"  "_s), 0);
}

TEST(SpokenLanguageScoreTest, AudioScore_OneUnitPerWindowPerCandidateLanguage)
{
    // Given
    const QList<Candidate> candidates{{u"es"_s, u"es-MX"_s}, {u"es"_s, u"es-ES"_s}, {u"en"_s, u"en-US"_s}};
    const std::vector<std::vector<LanguageHypothesis>> windows{
        {{u"es"_s, 0.9}, {u"gl"_s, 0.05}, {u"en"_s, 0.02}}, {}, {{u"es"_s, 0.7}, {u"en"_s, 0.2}}};
    // When
    const Scores scores = SpokenLanguageDetector::audioScore(windows, candidates);
    // Then: the failed window counts for nobody; languages outside the candidates are ignored
    EXPECT_DOUBLE_EQ(scores.score.value(u"es"_s), 1.6);
    EXPECT_EQ(scores.words.value(u"es"_s), 2);
    EXPECT_DOUBLE_EQ(scores.score.value(u"en"_s), 0.22);
    EXPECT_FALSE(scores.score.contains(u"gl"_s));
}

// ---- Narrowing -------------------------------------------------------------------------------

const QList<Candidate> kFour{{u"de"_s, u"de-DE"_s}, {u"fr"_s, u"fr-FR"_s}, {u"es"_s, u"es-ES"_s}, {u"en"_s, u"en-US"_s}};

Scores scoresOf(std::initializer_list<std::pair<QString, double>> entries, qint64 words = 10)
{
    Scores scores;
    for (const auto& [language, value] : entries) {
        scores.score.insert(language, value);
        scores.words.insert(language, words);
    }
    return scores;
}

struct NarrowCase {
    const char* name;
    QList<Candidate> candidates;
    Scores scores;
    QString fallback;
    QStringList expectedIdentifiers;
};

class NarrowCandidatesTest : public ::testing::TestWithParam<NarrowCase> {};

TEST_P(NarrowCandidatesTest, NarrowCandidates_Case)
{
    const NarrowCase& c = GetParam();
    QStringList identifiers;
    for (const Candidate& candidate : SpokenLanguageDetector::narrowCandidates(c.candidates, c.scores, c.fallback))
        identifiers << candidate.identifier;
    EXPECT_EQ(identifiers, c.expectedIdentifiers);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NarrowCandidatesTest,
    ::testing::Values(
        NarrowCase{"TwoCandidatesNeverNarrowed", {kFour[0], kFour[1]}, scoresOf({{u"de"_s, 1}}), u"en-US"_s,
                   {u"de-DE"_s, u"fr-FR"_s}},
        NarrowCase{"NothingScoredKeepsAll", kFour, scoresOf({{u"de"_s, 0}}), u"en-US"_s,
                   {u"de-DE"_s, u"fr-FR"_s, u"es-ES"_s, u"en-US"_s}},
        NarrowCase{"OnlyEnglishScoredPlusFallbackLanguage", kFour, scoresOf({{u"en"_s, 2}}), u"es-MX"_s,
                   {u"es-ES"_s, u"en-US"_s}},
        NarrowCase{"BestTwoInListOrder", kFour, scoresOf({{u"de"_s, 1}, {u"fr"_s, 3}, {u"es"_s, 2}}), u"fr-CA"_s,
                   {u"fr-FR"_s, u"es-ES"_s}},
        NarrowCase{"EqualScoresKeepEarlierPosition", kFour, scoresOf({{u"en"_s, 1}, {u"es"_s, 1}, {u"fr"_s, 1}}),
                   u"xx"_s, {u"fr-FR"_s, u"es-ES"_s}},
        NarrowCase{"AllIdentifiersOfAKeptLanguageStay",
                   {{u"es"_s, u"es-ES"_s}, {u"es"_s, u"es-MX"_s}, {u"en"_s, u"en-US"_s}, {u"de"_s, u"de-DE"_s}},
                   scoresOf({{u"es"_s, 1}}), u"en-GB"_s, {u"es-ES"_s, u"es-MX"_s, u"en-US"_s}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Decision --------------------------------------------------------------------------------

const QList<Candidate> kEsEn{{u"es"_s, u"es-MX"_s}, {u"es"_s, u"es-ES"_s}, {u"en"_s, u"en-US"_s}};
constexpr auto kText = SpokenLanguageDetector::transcriptThresholds;

struct DecideCase {
    const char* name;
    Scores scores;
    SpokenLanguageDetector::Thresholds thresholds;
    QString expectedIdentifier;
    bool expectedFallback;
};

class DecideTest : public ::testing::TestWithParam<DecideCase> {};

TEST_P(DecideTest, Decide_Case)
{
    const DecideCase& c = GetParam();
    const LanguageDetection result = SpokenLanguageDetector::decide(c.scores, kEsEn, u"en-GB"_s, c.thresholds);
    EXPECT_EQ(result.identifier, c.expectedIdentifier);
    EXPECT_EQ(result.isFallback, c.expectedFallback);
    double total = 0;
    for (const double share : result.shares)
        total += share;
    if (!result.shares.isEmpty()) {
        EXPECT_NEAR(total, 1.0, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DecideTest,
    ::testing::Values(
        DecideCase{"NothingScored", {}, kText, u"en-GB"_s, true},
        DecideCase{"ClearSpanishGivesFirstSpanishCandidate", scoresOf({{u"es"_s, 9}, {u"en"_s, 1}}), kText, u"es-MX"_s, false},
        DecideCase{"ShareJustBelowMinimum", scoresOf({{u"es"_s, 5.9}, {u"en"_s, 4.1}}), kText, u"en-GB"_s, true},
        DecideCase{"ShareAtMinimum", scoresOf({{u"es"_s, 6}, {u"en"_s, 4}}), kText, u"es-MX"_s, false},
        DecideCase{"TwoWordsAreTooFew", scoresOf({{u"en"_s, 2}}, 2), kText, u"en-GB"_s, true},
        DecideCase{"LowAgreementFallsBack", scoresOf({{u"en"_s, 4}}, 10), kText, u"en-GB"_s, true},
        DecideCase{"EqualSharesPickTheFirstCode", scoresOf({{u"es"_s, 5}, {u"en"_s, 5}}), kText, u"en-GB"_s, true},
        DecideCase{"StrongestNotACandidate", scoresOf({{u"fr"_s, 9}, {u"en"_s, 1}}), kText, u"en-GB"_s, true},
        DecideCase{"OneWindowSufficesByEar", scoresOf({{u"es"_s, 0.9}, {u"en"_s, 0.05}}, 1),
                   SpokenLanguageDetector::audioThresholds, u"es-MX"_s, false},
        DecideCase{"UnsureEarFallsBack", scoresOf({{u"es"_s, 0.4}, {u"en"_s, 0.1}}, 1),
                   SpokenLanguageDetector::audioThresholds, u"en-GB"_s, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StrongestLanguageTest, StrongestLanguage_EqualSharesPickTheCodeThatSortsFirst)
{
    EXPECT_EQ(SpokenLanguageDetector::strongestLanguage({{u"es"_s, 0.5}, {u"en"_s, 0.5}}), u"en"_s);
    EXPECT_EQ(SpokenLanguageDetector::strongestLanguage({{u"es"_s, 0.6}, {u"en"_s, 0.4}}), u"es"_s);
    EXPECT_FALSE(SpokenLanguageDetector::strongestLanguage({}).has_value());
    EXPECT_EQ(SpokenLanguageDetector::sharesSummary({{u"es"_s, 0.9}, {u"en"_s, 0.1}}), u"en=0.10 es=0.90"_s);
}

// ---- Detection over tracks -------------------------------------------------------------------

// A probe that answers each language with a fixed transcript and remembers what it was asked.
class ScriptedLanguageProbe final : public LanguageProbe {
public:
    QHash<QString, QString> transcripts; ///< language code → text
    std::optional<std::vector<LanguageHypothesis>> heard;
    std::function<void()> onProbe;
    QStringList calls; ///< "<file> <identifier> <window start>" or "<file> heard <window start>"

    std::expected<ProbeTranscript, TranscriptionError> transcribe(const QString& audioPath, const SpeechLocale& locale,
                                                                  AudioWindow window, std::stop_token) override
    {
        calls << QFileInfo(audioPath).fileName() + u' ' + locale.identifier() + u' ' + QString::number(window.start);
        if (onProbe)
            onProbe();
        const QString text = transcripts.value(*locale.languageCode());
        if (text == u"fail"_s)
            return std::unexpected(TranscriptionError::transcriptionFailed(u"boom"_s));
        return ProbeTranscript{text, std::nullopt};
    }

    std::optional<std::expected<std::vector<LanguageHypothesis>, TranscriptionError>>
    identify(const QString& audioPath, AudioWindow window, std::stop_token) override
    {
        if (!heard)
            return std::nullopt;
        calls << QFileInfo(audioPath).fileName() + u" heard "_s + QString::number(window.start);
        return *heard;
    }
};

class SpokenLanguageDetectorTest : public ::testing::Test {
protected:
    void SetUp() override { probe = std::make_shared<ScriptedLanguageProbe>(); }

    SpokenLanguageDetector detector() { return SpokenLanguageDetector(probe, firstWordAgreement); }

    QString speechTrack(const QString& name, int sentences)
    {
        QStringList parts;
        for (int i = 0; i < sentences; ++i)
            parts << fixtures.spoken(u"Let us go over the agenda for today."_s);
        const QString joined = fixtures.joinedWithSilence(parts, 1.0);
        const QString target = fixtures.folder() + u'/' + name;
        QFile::remove(target);
        return QFile::copy(joined, target) ? target : QString();
    }

    testing::SpeechFixtures fixtures;
    std::shared_ptr<ScriptedLanguageProbe> probe;
};

TEST_F(SpokenLanguageDetectorTest, Detect_NoCandidatesFallsBackWithoutReadingAudio)
{
    const auto result = detector().detect({u"/no/such/mic.caf"_s}, {}, u"en-US"_s, {});
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, (LanguageDetection{u"en-US"_s, true, {}}));
    EXPECT_TRUE(probe->calls.isEmpty());
}

TEST_F(SpokenLanguageDetectorTest, Detect_NoVoiceAnywhereFallsBack)
{
    // Given: a silent track and one that cannot be read
    const QString silent = fixtures.silence(5.0);
    // When
    const auto result = detector().detect({silent, fixtures.folder() + u"/missing.caf"_s}, kEsEn, u"es-ES"_s, {});
    // Then
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, (LanguageDetection{u"es-ES"_s, true, {}}));
    EXPECT_TRUE(probe->calls.isEmpty());
}

TEST_F(SpokenLanguageDetectorTest, Detect_ProbesTheMostVoicedTrackFirstOnTies)
{
    // Given: two tracks with the same speech, and a third with less
    const QString first = speechTrack(u"mic.wav"_s, 2);
    const QString second = speechTrack(u"system.wav"_s, 2);
    const QString shorter = speechTrack(u"other.wav"_s, 1);
    probe->transcripts = {{u"en"_s, u"en let us go over the agenda"_s}, {u"es"_s, u"en vamos"_s}};
    // When
    const auto result = detector().detect({shorter, first, second}, kEsEn, u"es-ES"_s, {});
    // Then: every candidate of window 0 on mic.wav; English detected
    ASSERT_TRUE(result.has_value());
    ASSERT_FALSE(probe->calls.isEmpty());
    for (const QString& call : probe->calls)
        EXPECT_TRUE(call.startsWith(u"mic.wav "_s)) << call.toStdString();
    EXPECT_EQ(probe->calls.size(), 3);
    EXPECT_EQ(result->identifier, u"en-US"_s);
    EXPECT_FALSE(result->isFallback);
    EXPECT_DOUBLE_EQ(result->shares.value(u"en"_s), 1.0);
}

TEST_F(SpokenLanguageDetectorTest, Detect_FailedProbeCountsAsEmptyAndDetectionGoesOn)
{
    // Given
    const QString track = speechTrack(u"mic.wav"_s, 1);
    probe->transcripts = {{u"es"_s, u"fail"_s}, {u"en"_s, u"en one two three four"_s}};
    // When
    const auto result = detector().detect({track}, kEsEn, u"es-ES"_s, {});
    // Then
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->identifier, u"en-US"_s);
}

TEST_F(SpokenLanguageDetectorTest, Detect_ByEarJudgesEachWindowOnceWithoutTranscribing)
{
    // Given
    const QString track = speechTrack(u"mic.wav"_s, 1);
    probe->heard = std::vector<LanguageHypothesis>{{u"es"_s, 0.93}, {u"pt"_s, 0.04}, {u"en"_s, 0.01}};
    // When
    const auto result = detector().detect({track}, kEsEn, u"en-US"_s, {});
    // Then
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->identifier, u"es-MX"_s);
    EXPECT_FALSE(result->isFallback);
    EXPECT_EQ(probe->calls.size(), 1);
    EXPECT_TRUE(probe->calls.front().contains(u" heard "_s));
}

TEST_F(SpokenLanguageDetectorTest, Detect_StopDuringAProbeGivesNoResult)
{
    // Given
    const QString track = speechTrack(u"mic.wav"_s, 1);
    std::stop_source stop;
    probe->onProbe = [&stop] { stop.request_stop(); };
    probe->transcripts = {{u"en"_s, u"en one two three four"_s}};
    // When
    const auto result = detector().detect({track}, kEsEn, u"es-ES"_s, stop.get_token());
    // Then
    EXPECT_FALSE(result.has_value());
    EXPECT_EQ(probe->calls.size(), 1);
}

TEST_F(SpokenLanguageDetectorTest, Detect_LongTrackNarrowsCandidatesAfterTheFirstWindow)
{
    // Given: speech over more than 120 s, four candidates, only English reads as itself
    QStringList parts;
    for (int i = 0; i < 40; ++i)
        parts << fixtures.spoken(u"Let us go over the agenda for today."_s);
    const QString track = fixtures.joinedWithSilence(parts, 2.0);
    probe->transcripts = {{u"en"_s, u"en let us go over the agenda"_s}};
    // When
    const auto result = detector().detect({track}, kFour, u"fr-FR"_s, {});
    // Then: window 0 probes all four, the later windows English and the fallback's French
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->identifier, u"en-US"_s);
    ASSERT_EQ(probe->calls.size(), 4 + 2 + 2);
    for (qsizetype i = 4; i < probe->calls.size(); ++i)
        EXPECT_TRUE(probe->calls[i].contains(u" fr-FR "_s) || probe->calls[i].contains(u" en-US "_s));
}

} // namespace
} // namespace tessaro
