#include "transcription/internal/EngineSpeechRecognizerFactory.h"

#include "transcription/testing/SpeechFixtures.h"
#include "transcription/testing/TinyWhisperModel.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

class EngineSpeechRecognizerFactoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model = folder.filePath(u"ggml-tiny-test.bin"_s);
        ASSERT_TRUE(testing::writeTinyWhisperModel(model));
    }

    EngineSpeechRecognizerFactory withModel()
    {
        WhisperDecoding decoding;
        decoding.temperatureFallback = false;
        return EngineSpeechRecognizerFactory([path = model] { return std::optional(path); }, decoding);
    }
    static EngineSpeechRecognizerFactory withoutModel()
    {
        return EngineSpeechRecognizerFactory([] { return std::nullopt; });
    }
    static TranscriptionEngineChoice speech(const QString& identifier)
    {
        return {TranscriptionEngine::speech, SpeechLocale::fromIdentifier(identifier)};
    }

    QTemporaryDir folder;
    QString model;
};

TEST_F(EngineSpeechRecognizerFactoryTest, Create_SpeechNeedsAnInstalledModel)
{
    // When
    auto factory = withoutModel();
    const auto recognizer = factory.create(speech(u"en-US"_s), {});
    // Then
    ASSERT_FALSE(recognizer.has_value());
    EXPECT_EQ(recognizer.error().code, TranscriptionError::Code::transcriptionFailed);
    EXPECT_EQ(factory.languageIdentifier(), nullptr);
}

TEST_F(EngineSpeechRecognizerFactoryTest, Create_LoadsWhisperInTheLanguagesOfItsLocales)
{
    // Given
    auto factory = withModel();
    // When / Then: Norwegian Bokmål is whisper's "no"; scripts and regions are whisper's concern
    for (const QString& identifier : {u"en-US"_s, u"nb-NO"_s, u"zh-Hans-CN"_s, u"es-419"_s}) {
        const auto recognizer = factory.create(speech(identifier), {u"Tessaro"_s});
        EXPECT_TRUE(recognizer.has_value()) << identifier.toStdString() << ": "
                                            << recognizer.error().errorDescription().toStdString();
    }
}

TEST_F(EngineSpeechRecognizerFactoryTest, Create_UnknownLanguageNamesTheRequestedLocale)
{
    // Given the tiny model, which has the languages of the 99-language models but not Cantonese
    auto factory = withModel();
    // When Cantonese of Hong Kong is asked for
    const auto recognizer = factory.create(speech(u"yue-HK"_s), {});
    // Then the error names the requested identifier in its underscore form, not whisper's code
    ASSERT_FALSE(recognizer.has_value());
    EXPECT_EQ(recognizer.error(), TranscriptionError::languageUnavailable(u"yue_HK"_s));
}

TEST_F(EngineSpeechRecognizerFactoryTest, Create_DictationIsPocketSphinxWithoutAnyModel)
{
    // Given
    testing::SpeechFixtures fixtures;
    const std::vector<float> samples = testing::readWavSamples(fixtures.spoken(u"Good morning everyone."_s));
    auto factory = withoutModel();
    // When
    auto recognizer = factory.create({TranscriptionEngine::dictation, SpeechLocale::fromIdentifier(u"en-US"_s)}, {});
    // Then
    ASSERT_TRUE(recognizer.has_value()) << recognizer.error().errorDescription().toStdString();
    const auto results = (*recognizer)->recognize(samples, 5.0, {});
    ASSERT_TRUE(results.has_value());
    ASSERT_FALSE(results->empty());
    EXPECT_GE(results->front().start, 5.0);
}

TEST_F(EngineSpeechRecognizerFactoryTest, LanguageIdentifier_AnswersInRecognizerLanguages)
{
    // Given
    testing::SpeechFixtures fixtures;
    const std::vector<float> samples = testing::readWavSamples(fixtures.spoken(u"Good morning everyone."_s));
    auto factory = withModel();
    const auto identifier = factory.languageIdentifier();
    ASSERT_NE(identifier, nullptr);
    // When
    const auto heard = identifier->identify(samples, {});
    // Then: every language with a probability, Chinese and Norwegian in the catalogue's codes
    ASSERT_TRUE(heard.has_value());
    const auto has = [&](const QString& code) {
        return std::ranges::any_of(*heard, [&](const LanguageHypothesis& h) { return h.language == code; });
    };
    EXPECT_TRUE(has(u"en"_s));
    EXPECT_TRUE(has(u"zh-hans"_s));
    EXPECT_TRUE(has(u"nb"_s));
    EXPECT_FALSE(has(u"zh"_s));
    EXPECT_FALSE(has(u"no"_s));
    double total = 0;
    for (const LanguageHypothesis& h : *heard)
        total += h.probability;
    EXPECT_NEAR(total, 1.0, 1e-3);
}

} // namespace
} // namespace tessaro
