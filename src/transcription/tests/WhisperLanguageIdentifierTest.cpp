#include "transcription/internal/WhisperLanguageIdentifier.h"
#include "transcription/SpeechRecognizer.h"
#include "transcription/testing/SpeechFixtures.h"
#include "transcription/tests/WhisperTestModels.h"

#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using testing::WhisperTestModel;

TEST(WhisperLanguageIdentifier_Codes, ListsWhispersLanguagesOnceEachInItsOrder)
{
    // Given / When
    const QStringList codes = WhisperLanguageIdentifier::languageCodes();

    // Then
    ASSERT_EQ(codes.size(), 100);
    EXPECT_EQ(codes.front(), u"en"_s);
    EXPECT_EQ(codes.mid(1, 3), (QStringList{u"zh"_s, u"de"_s, u"es"_s}));
    EXPECT_EQ(codes.back(), u"yue"_s);
    EXPECT_TRUE(codes.contains(u"no"_s));
    EXPECT_TRUE(codes.contains(u"haw"_s));
    EXPECT_EQ(QSet<QString>(codes.begin(), codes.end()).size(), codes.size());
}

class WhisperLanguageIdentifier_Model : public ::testing::TestWithParam<std::function<WhisperTestModel()>> {
protected:
    void SetUp() override
    {
        m_model = GetParam()();
        if (m_model.path.isEmpty())
            GTEST_SKIP() << m_model.skipReason.toStdString();
    }

    WhisperTestModel m_model;
    testing::SpeechFixtures m_speech;
};

TEST_P(WhisperLanguageIdentifier_Model, GivesProbabilitiesOverTheModelsLanguages)
{
    // Given English speech
    auto identifier = WhisperLanguageIdentifier::load(m_model.path, m_model.threads);
    ASSERT_TRUE(identifier.has_value()) << identifier.error().errorDescription().toStdString();
    const std::vector<float> samples =
        testing::readWavSamples(m_speech.spoken(testing::whisperTestSentences().at(3), u"slt"_s));
    ASSERT_FALSE(samples.empty());

    // When
    const auto languages = (*identifier)->identify(samples);

    // Then: whisper's codes, each once, most probable first, summing to one
    ASSERT_TRUE(languages.has_value()) << languages.error().errorDescription().toStdString();
    ASSERT_GE(languages->size(), 99u);
    const QStringList whisperCodes = WhisperLanguageIdentifier::languageCodes();
    QSet<QString> seen;
    for (size_t i = 0; i < languages->size(); ++i) {
        const LanguageProbability& language = languages->at(i);
        EXPECT_TRUE(whisperCodes.contains(language.code)) << language.code.toStdString();
        EXPECT_FALSE(seen.contains(language.code)) << language.code.toStdString();
        seen.insert(language.code);
        EXPECT_GE(language.probability, 0.0);
        EXPECT_LE(language.probability, 1.0);
        if (i > 0) {
            EXPECT_GE(languages->at(i - 1).probability, language.probability);
        }
    }
    const double total = std::accumulate(languages->begin(), languages->end(), 0.0,
                                         [](double sum, const LanguageProbability& l) { return sum + l.probability; });
    EXPECT_NEAR(total, 1.0, 1e-4);
    if (m_model.name == u"real"_s) {
        EXPECT_EQ(languages->front().code, u"en"_s);
    }
}

TEST_P(WhisperLanguageIdentifier_Model, HearsOnlyTheFirstThirtySecondsAndNothingInNoAudio)
{
    // Given
    auto identifier = WhisperLanguageIdentifier::load(m_model.path, m_model.threads);
    ASSERT_TRUE(identifier.has_value());
    std::vector<float> speech = testing::readWavSamples(m_speech.spoken(testing::whisperTestSentences().at(4)));
    ASSERT_FALSE(speech.empty());
    std::vector<float> longer = speech;
    longer.resize(size_t(kMaxSpeechStretchSeconds * kSpeechSampleRate), 0.0f);
    std::vector<float> longest = longer;
    longest.resize(longer.size() + 20 * kSpeechSampleRate, 0.5f);

    // When
    const auto none = (*identifier)->identify({});
    const auto thirty = (*identifier)->identify(longer);
    const auto fifty = (*identifier)->identify(longest);

    // Then
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
    ASSERT_TRUE(thirty.has_value());
    ASSERT_TRUE(fifty.has_value());
    EXPECT_EQ(*thirty, *fifty);
}

INSTANTIATE_TEST_SUITE_P(Models, WhisperLanguageIdentifier_Model,
                         ::testing::Values(testing::tinyWhisperTestModel, testing::realWhisperTestModel),
                         [](const auto& info) { return info.index == 0 ? "tiny" : "real"; });

TEST(WhisperLanguageIdentifier_RealModel, HearsSpanishAsSpanish)
{
    // Given Spanish speech from espeak-ng
    const WhisperTestModel model = testing::realWhisperTestModel();
    if (model.path.isEmpty())
        GTEST_SKIP() << model.skipReason.toStdString();
    QTemporaryDir folder;
    const QString raw = folder.filePath(u"raw.wav"_s), wav = folder.filePath(u"es.wav"_s);
    ASSERT_TRUE(testing::SpeechFixtures::run(
        u"espeak-ng"_s, {u"-v"_s, u"es"_s, u"-w"_s, raw,
                         u"La reunión empieza a las nueve con una revisión del presupuesto del año que viene."_s}));
    ASSERT_TRUE(testing::SpeechFixtures::run(u"sox"_s, {raw, u"-r"_s, u"16000"_s, u"-c"_s, u"1"_s, u"-b"_s, u"16"_s, wav}));
    auto identifier = WhisperLanguageIdentifier::load(model.path);
    ASSERT_TRUE(identifier.has_value());

    // When
    const auto languages = (*identifier)->identify(testing::readWavSamples(wav));

    // Then
    ASSERT_TRUE(languages.has_value());
    EXPECT_EQ(languages->front().code, u"es"_s);
}

TEST(WhisperLanguageIdentifier_BrokenModel, FailsToLoadANonModel)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"model.bin"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ggml but not really");
    file.close();

    const auto identifier = WhisperLanguageIdentifier::load(path);

    ASSERT_FALSE(identifier.has_value());
    EXPECT_EQ(identifier.error().code, TranscriptionError::Code::transcriptionFailed);
}

} // namespace
} // namespace tessaro
