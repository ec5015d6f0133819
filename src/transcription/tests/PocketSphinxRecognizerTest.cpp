#include "transcription/internal/PocketSphinxRecognizer.h"

#include "transcription/testing/SpeechFixtures.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QStringList>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gmock/gmock.h>

#include <unistd.h>

#include <cstdio>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using ::testing::IsEmpty;
using ::testing::Not;

const QString kMeeting = u"We will meet again on Tuesday to discuss the budget for the new project."_s;
const QString kWeather = u"The weather was cold and windy, so everyone stayed inside all afternoon."_s;

QString joinedText(const std::vector<RecognizedSpeech>& results)
{
    QStringList texts;
    for (const RecognizedSpeech& result : results)
        texts.append(result.text);
    return texts.join(u' ');
}

double seconds(const std::vector<float>& samples)
{
    return double(samples.size()) / kSpeechSampleRate;
}

class PocketSphinxRecognizerTest : public ::testing::Test {
protected:
    std::unique_ptr<PocketSphinxRecognizer> recognizer(const QStringList& vocabulary = {})
    {
        auto created = PocketSphinxRecognizer::create(PocketSphinxModel::installed(), vocabulary);
        if (!created) {
            ADD_FAILURE() << qPrintable(created.error().errorDescription());
            return nullptr;
        }
        return std::move(*created);
    }

    std::vector<float> speech(const QString& text, const QString& voice = u"awb"_s)
    {
        const QString path = m_fixtures.spoken(text, voice);
        EXPECT_FALSE(path.isEmpty());
        return testing::readWavSamples(path);
    }

    std::vector<RecognizedSpeech> recognize(PocketSphinxRecognizer& engine, const std::vector<float>& samples,
                                            double offset = 0)
    {
        auto results = engine.recognize(samples, offset, {});
        if (!results) {
            ADD_FAILURE() << qPrintable(results.error().errorDescription());
            return {};
        }
        return *results;
    }

    testing::SpeechFixtures m_fixtures;
};

TEST_F(PocketSphinxRecognizerTest, InstalledModel_IsComplete)
{
    EXPECT_THAT(PocketSphinxModel::installed().missingFiles(), IsEmpty());
}

// A copy of the installed model, as links, without the files `left out` names.
PocketSphinxModel incompleteModel(const QTemporaryDir& folder, const QString& leftOut)
{
    const PocketSphinxModel installed = PocketSphinxModel::installed();
    const PocketSphinxModel copy = PocketSphinxModel::inFolder(folder.path());
    QDir().mkpath(copy.acousticModel);
    const QDir acoustic(installed.acousticModel);
    for (const QString& name : acoustic.entryList(QDir::Files)) {
        if (name != leftOut)
            QFile::link(acoustic.filePath(name), QDir(copy.acousticModel).filePath(name));
    }
    if (leftOut != u"en-us.lm.bin")
        QFile::link(installed.languageModel, copy.languageModel);
    if (leftOut != u"cmudict-en-us.dict")
        QFile::link(installed.dictionary, copy.dictionary);
    return copy;
}

struct MissingFileCase {
    const char* name;
    QString leftOut;
};

class PocketSphinxMissingFileTest : public ::testing::TestWithParam<MissingFileCase> {};

TEST_P(PocketSphinxMissingFileTest, Create_ModelFileMissing_FailsNamingIt)
{
    // Given
    QTemporaryDir folder;
    const PocketSphinxModel model = incompleteModel(folder, GetParam().leftOut);
    // When
    const auto created = PocketSphinxRecognizer::create(model);
    // Then
    ASSERT_FALSE(created.has_value());
    EXPECT_EQ(created.error().code, TranscriptionError::Code::transcriptionFailed);
    EXPECT_TRUE(created.error().text.contains(GetParam().leftOut)) << qPrintable(created.error().text);
}

// Without its mixture weights ("sendump") PocketSphinx would end the process.
INSTANTIATE_TEST_SUITE_P(Files, PocketSphinxMissingFileTest,
                         ::testing::Values(MissingFileCase{"language_model", u"en-us.lm.bin"_s},
                                           MissingFileCase{"dictionary", u"cmudict-en-us.dict"_s},
                                           MissingFileCase{"model_definition", u"mdef"_s},
                                           MissingFileCase{"mixture_weights", u"sendump"_s}),
                         [](const ::testing::TestParamInfo<MissingFileCase>& info) { return std::string(info.param.name); });

TEST_F(PocketSphinxRecognizerTest, Create_EmptyFolder_Fails)
{
    // Given
    QTemporaryDir empty;
    // When
    const auto created = PocketSphinxRecognizer::create(PocketSphinxModel::inFolder(empty.path()));
    // Then
    ASSERT_FALSE(created.has_value());
    EXPECT_EQ(created.error().code, TranscriptionError::Code::transcriptionFailed);
    EXPECT_TRUE(created.error().text.contains(empty.path())) << qPrintable(created.error().text);
}

struct VoiceCase {
    const char* voice;
};

class PocketSphinxVoiceTest : public PocketSphinxRecognizerTest, public ::testing::WithParamInterface<VoiceCase> {};

TEST_P(PocketSphinxVoiceTest, Recognize_FliteVoice_FindsTheKeywordsWithFewErrors)
{
    // Given
    auto engine = recognizer();
    ASSERT_TRUE(engine);
    const std::vector<float> samples = speech(kMeeting, QString::fromLatin1(GetParam().voice));
    // When
    const std::vector<RecognizedSpeech> results = recognize(*engine, samples);
    // Then
    const QString text = joinedText(results).toLower();
    for (const QString& keyword : {u"meet"_s, u"tuesday"_s, u"budget"_s, u"project"_s})
        EXPECT_TRUE(text.contains(keyword)) << qPrintable(keyword) << " missing from: " << qPrintable(text);
    EXPECT_LE(testing::wordErrorRate(kMeeting, text), 0.35) << qPrintable(text);
}

INSTANTIATE_TEST_SUITE_P(Voices, PocketSphinxVoiceTest, ::testing::Values(VoiceCase{"awb"}, VoiceCase{"rms"}),
                         [](const ::testing::TestParamInfo<VoiceCase>& info) { return std::string(info.param.voice); });

TEST_F(PocketSphinxRecognizerTest, Recognize_Speech_TimesOrderedInsideTheAudio)
{
    // Given
    auto engine = recognizer();
    ASSERT_TRUE(engine);
    const std::vector<float> samples = speech(kMeeting + u' ' + kWeather);
    // When
    const std::vector<RecognizedSpeech> results = recognize(*engine, samples);
    // Then
    ASSERT_THAT(results, Not(IsEmpty()));
    double previousEnd = 0;
    for (const RecognizedSpeech& result : results) {
        EXPECT_FALSE(result.text.trimmed().isEmpty());
        EXPECT_FALSE(result.text.contains(u'<') || result.text.contains(u'[') || result.text.contains(u'('))
            << qPrintable(result.text);
        EXPECT_GE(result.start, previousEnd);
        EXPECT_LT(result.start, result.end);
        EXPECT_LE(result.end, seconds(samples));
        previousEnd = result.end;
    }
}

TEST_F(PocketSphinxRecognizerTest, Recognize_WithOffset_GivesTrackTimes)
{
    // Given: the same stretch decoded from the start of a track and 42.5 s into it
    auto atStart = recognizer();
    auto later = recognizer();
    ASSERT_TRUE(atStart && later);
    const std::vector<float> samples = speech(kMeeting);
    // When
    const std::vector<RecognizedSpeech> expected = recognize(*atStart, samples, 0);
    const std::vector<RecognizedSpeech> moved = recognize(*later, samples, 42.5);
    // Then
    ASSERT_THAT(expected, Not(IsEmpty()));
    ASSERT_EQ(moved.size(), expected.size());
    for (std::size_t i = 0; i < moved.size(); ++i) {
        EXPECT_EQ(moved[i].text, expected[i].text);
        EXPECT_DOUBLE_EQ(moved[i].start, expected[i].start + 42.5);
        EXPECT_DOUBLE_EQ(moved[i].end, expected[i].end + 42.5);
    }
}

TEST_F(PocketSphinxRecognizerTest, Recognize_StretchesOfOneTrack_EachGetTheirOwnTimes)
{
    // Given: one recognizer decoding the stretches of a track one after another, as the
    // transcription does with a track longer than a stretch
    auto engine = recognizer();
    ASSERT_TRUE(engine);
    const std::vector<float> samples = speech(kMeeting);
    // When the same speech is decoded as the first, second and third stretch
    const std::vector<RecognizedSpeech> first = recognize(*engine, samples, 0);
    const std::vector<RecognizedSpeech> second = recognize(*engine, samples, 30);
    const std::vector<RecognizedSpeech> third = recognize(*engine, samples, 60);
    // Then each is timed within its own stretch, as the first was
    ASSERT_THAT(first, Not(IsEmpty()));
    for (const auto* later : {&second, &third}) {
        const double offset = later == &second ? 30 : 60;
        ASSERT_EQ(later->size(), first.size());
        for (std::size_t i = 0; i < first.size(); ++i) {
            EXPECT_NEAR((*later)[i].start, first[i].start + offset, 0.05);
            EXPECT_NEAR((*later)[i].end, first[i].end + offset, 0.05);
            EXPECT_LT((*later)[i].start, (*later)[i].end);
        }
    }
}

TEST_F(PocketSphinxRecognizerTest, Recognize_TwoSentencesApart_GivesResultsAroundTheGap)
{
    // Given: 1.5 s of silence before, between and after two sentences
    auto engine = recognizer();
    ASSERT_TRUE(engine);
    const QString first = m_fixtures.spoken(kMeeting);
    const QString second = m_fixtures.spoken(kWeather);
    const double firstLength = seconds(testing::readWavSamples(first));
    const std::vector<float> samples = testing::readWavSamples(m_fixtures.joinedWithSilence({first, second}, 1.5));
    const double gapStart = 1.5 + firstLength;
    const double gapEnd = gapStart + 1.5;
    // When
    const std::vector<RecognizedSpeech> results = recognize(*engine, samples);
    // Then: one result ends where the gap begins and the next starts where it ends
    ASSERT_GE(results.size(), 2u) << qPrintable(joinedText(results));
    bool splitAtGap = false;
    for (std::size_t i = 0; i + 1 < results.size(); ++i) {
        if (results[i].end <= gapStart + 0.3 && results[i + 1].start >= gapEnd - 0.3)
            splitAtGap = true;
    }
    EXPECT_TRUE(splitAtGap);
}

TEST_F(PocketSphinxRecognizerTest, Recognize_SilenceOrNothing_GivesNoResults)
{
    // Given
    auto engine = recognizer();
    ASSERT_TRUE(engine);
    const std::vector<float> silence = testing::readWavSamples(m_fixtures.silence(3.0));
    ASSERT_THAT(silence, Not(IsEmpty()));
    // When / Then
    EXPECT_THAT(recognize(*engine, silence), IsEmpty());
    EXPECT_THAT(recognize(*engine, {}), IsEmpty());
}

TEST_F(PocketSphinxRecognizerTest, Recognize_StopRequested_ReturnsNothingAndStaysUsable)
{
    // Given
    auto engine = recognizer();
    ASSERT_TRUE(engine);
    const std::vector<float> samples = speech(kMeeting);
    std::stop_source stop;
    stop.request_stop();
    // When
    const auto cancelled = engine->recognize(samples, 0, stop.get_token());
    // Then
    ASSERT_TRUE(cancelled.has_value());
    EXPECT_THAT(*cancelled, IsEmpty());
    EXPECT_TRUE(joinedText(recognize(*engine, samples)).toLower().contains(u"budget"_s));
}

TEST_F(PocketSphinxRecognizerTest, Create_Vocabulary_AddsDictionaryWordsTheLanguageModelLacks)
{
    // Given: "fluorometer" is in the pronunciation dictionary but not in the language model
    const QString sentence = u"Please send the fluorometer readings to the lab today."_s;
    const std::vector<float> samples = speech(sentence);
    auto plain = recognizer();
    auto personal = recognizer({u"Fluorometer"_s, u"Kubernetes"_s});
    ASSERT_TRUE(plain && personal);
    // When
    const QString withoutVocabulary = joinedText(recognize(*plain, samples)).toLower();
    const QString withVocabulary = joinedText(recognize(*personal, samples)).toLower();
    // Then
    EXPECT_FALSE(withoutVocabulary.contains(u"fluorometer"_s)) << qPrintable(withoutVocabulary);
    EXPECT_TRUE(withVocabulary.contains(u"fluorometer"_s)) << qPrintable(withVocabulary);
}

TEST_F(PocketSphinxRecognizerTest, CreateAndRecognize_WriteNothingToStandardError)
{
    // Given: standard error sent to a file while PocketSphinx works, and our own lines off
    QLoggingCategory::setFilterRules(u"com.orvanta.tessaro.Transcription=false"_s);
    QTemporaryFile captured;
    ASSERT_TRUE(captured.open());
    std::fflush(stderr);
    const int savedError = ::dup(STDERR_FILENO);
    ASSERT_GE(savedError, 0);
    ASSERT_GE(::dup2(captured.handle(), STDERR_FILENO), 0);
    // When
    auto created = PocketSphinxRecognizer::create(PocketSphinxModel::installed(), {u"budget"_s});
    if (created)
        (void)(*created)->recognize(speech(kMeeting), 0, {});
    std::fflush(stderr);
    ::dup2(savedError, STDERR_FILENO);
    ::close(savedError);
    QLoggingCategory::setFilterRules({});
    // Then
    ASSERT_TRUE(created.has_value());
    QFile output(captured.fileName());
    ASSERT_TRUE(output.open(QIODevice::ReadOnly));
    EXPECT_EQ(output.readAll(), QByteArray());
}

} // namespace
} // namespace tessaro
