#include "transcription/internal/WhisperRecognizer.h"
#include "transcription/testing/SpeechFixtures.h"
#include "transcription/testing/TinyWhisperModel.h"
#include "transcription/tests/WhisperTestModels.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using testing::WhisperTestModel;

std::vector<float> samplesOf(const QString& wav)
{
    int rate = 0;
    std::vector<float> samples = testing::readWavSamples(wav, &rate);
    EXPECT_EQ(rate, kSpeechSampleRate);
    return samples;
}

QString joinedText(const std::vector<RecognizedSpeech>& results)
{
    QStringList texts;
    for (const RecognizedSpeech& result : results)
        texts.append(result.text);
    return texts.join(u' ');
}

// What every result list must be: trimmed non-empty texts, in order, inside the stretch.
void expectWellFormed(const std::vector<RecognizedSpeech>& results, double offset, double seconds)
{
    double previousStart = offset;
    for (const RecognizedSpeech& result : results) {
        SCOPED_TRACE(result.text.toStdString());
        EXPECT_FALSE(result.text.isEmpty());
        EXPECT_EQ(result.text, result.text.trimmed());
        EXPECT_GE(result.start, previousStart);
        EXPECT_LE(result.start, result.end);
        EXPECT_LE(result.end, offset + seconds + 1e-9);
        previousStart = result.start;
    }
}

class WhisperRecognizer_Model : public ::testing::TestWithParam<std::function<WhisperTestModel()>> {
protected:
    void SetUp() override
    {
        m_model = GetParam()();
        if (m_model.path.isEmpty())
            GTEST_SKIP() << m_model.skipReason.toStdString();
    }

    bool isReal() const { return m_model.name == u"real"_s; }
    WhisperDecoding noFallback() const { return {.temperatureFallback = false, .threads = m_model.threads}; }

    WhisperTestModel m_model;
    testing::SpeechFixtures m_speech;
};

TEST_P(WhisperRecognizer_Model, DecodesSpeechIntoTimedSegmentsInTrackTime)
{
    // Given one sentence of speech that begins 12.5 s into the track
    const QString sentence = testing::whisperTestSentences().at(0);
    const std::vector<float> samples = samplesOf(m_speech.joinedWithSilence({m_speech.spoken(sentence)}, 0.5));
    ASSERT_FALSE(samples.empty());
    const double seconds = double(samples.size()) / kSpeechSampleRate;
    auto recognizer = WhisperRecognizer::load(m_model.path, u"en"_s, {}, noFallback());
    ASSERT_TRUE(recognizer.has_value()) << recognizer.error().errorDescription().toStdString();

    // When
    const auto results = (*recognizer)->recognize(samples, 12.5, {});

    // Then
    ASSERT_TRUE(results.has_value()) << results.error().errorDescription().toStdString();
    ASSERT_FALSE(results->empty());
    expectWellFormed(*results, 12.5, seconds);
    EXPECT_LT(results->front().start, 12.5 + seconds);
    if (isReal()) {
        EXPECT_LE(testing::wordErrorRate(sentence, joinedText(*results)), 0.3) << joinedText(*results).toStdString();
    }
}

TEST_P(WhisperRecognizer_Model, DecodesTheStretchesOfATrackOneAfterAnother)
{
    // Given one recognizer and three stretches of different speech
    auto recognizer = WhisperRecognizer::load(m_model.path, u"en"_s, {u"Anna"_s}, noFallback());
    ASSERT_TRUE(recognizer.has_value());
    const QStringList sentences = testing::whisperTestSentences().mid(1, 3);

    double offset = 0;
    for (const QString& sentence : sentences) {
        SCOPED_TRACE(sentence.toStdString());
        const std::vector<float> samples = samplesOf(m_speech.spoken(sentence, u"rms"_s));
        const double seconds = double(samples.size()) / kSpeechSampleRate;

        // When
        const auto results = (*recognizer)->recognize(samples, offset, {});

        // Then each stretch gets its own results in its own part of the track
        ASSERT_TRUE(results.has_value());
        EXPECT_FALSE(results->empty());
        expectWellFormed(*results, offset, seconds);
        if (isReal()) {
            EXPECT_LE(testing::wordErrorRate(sentence, joinedText(*results)), 0.35) << joinedText(*results).toStdString();
        }
        offset += seconds;
    }
}

TEST_P(WhisperRecognizer_Model, InventsNoTextInSilence)
{
    // Given ten seconds of near silence: a faint hiss, as a quiet room records
    auto recognizer = WhisperRecognizer::load(m_model.path, u"en"_s, {u"Tessaro"_s}, noFallback());
    ASSERT_TRUE(recognizer.has_value());
    std::vector<float> hiss(size_t(10 * kSpeechSampleRate));
    for (size_t i = 0; i < hiss.size(); ++i)
        hiss[i] = 0.0005f * float(int((i * 2654435761u) % 2001) - 1000) / 1000.0f;

    // When
    const auto results = (*recognizer)->recognize(hiss, 60.0, {});

    // Then: a real model hears nothing (random weights transcribe anything as noise)
    ASSERT_TRUE(results.has_value());
    expectWellFormed(*results, 60.0, 10.0);
    if (isReal()) {
        EXPECT_TRUE(results->empty()) << joinedText(*results).toStdString();
    }
}

TEST_P(WhisperRecognizer_Model, GivesNothingForNoAudioOrAnAlreadyStoppedCall)
{
    // Given
    auto recognizer = WhisperRecognizer::load(m_model.path, u"en"_s, {}, noFallback());
    ASSERT_TRUE(recognizer.has_value());
    const std::vector<float> speech = samplesOf(m_speech.spoken(testing::whisperTestSentences().at(2)));
    std::stop_source stopped;
    stopped.request_stop();

    // When / Then
    const auto none = (*recognizer)->recognize({}, 3.0, {});
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
    const auto cancelled = (*recognizer)->recognize(speech, 3.0, stopped.get_token());
    ASSERT_TRUE(cancelled.has_value());
    EXPECT_TRUE(cancelled->empty());
}

TEST_P(WhisperRecognizer_Model, StopRequestedWhileDecodingEndsTheCallWithWhatItHas)
{
    // Given a full 30 s stretch of speech decoded with temperature fallback, the slowest way, and
    // how long a decode of it runs and how much of it it covers when nothing stops it
    QStringList wavs;
    for (const QString& sentence : testing::whisperTestSentences())
        wavs.append(m_speech.spoken(sentence));
    std::vector<float> samples = samplesOf(m_speech.joinedWithSilence(wavs, 0.3));
    samples.resize(size_t(kMaxSpeechStretchSeconds * kSpeechSampleRate));
    auto recognizer = WhisperRecognizer::load(m_model.path, u"en"_s, {}, {.threads = m_model.threads});
    ASSERT_TRUE(recognizer.has_value());
    using Clock = std::chrono::steady_clock;
    const auto coverage = [](const std::vector<RecognizedSpeech>& results) {
        return results.empty() ? 0.0 : results.back().end;
    };
    const auto unstoppedStart = Clock::now();
    const auto whole = (*recognizer)->recognize(samples, 0, {});
    const auto unstopped = Clock::now() - unstoppedStart;
    ASSERT_TRUE(whole.has_value()) << whole.error().errorDescription().toStdString();

    // When the stop comes a tenth of the way into the same decode
    std::stop_source stop;
    const auto stoppedStart = Clock::now();
    auto decoding = std::async(std::launch::async, [&] { return (*recognizer)->recognize(samples, 0, stop.get_token()); });
    std::this_thread::sleep_for(unstopped / 10);
    stop.request_stop();

    // Then the call ends well before an unstopped decode would (the wait only guards against a
    // hang), with well-formed results that cover no more of the stretch, and less where the
    // unstopped decode covered anything
    ASSERT_EQ(decoding.wait_for(std::chrono::seconds(120)), std::future_status::ready);
    const auto stopped = Clock::now() - stoppedStart;
    const auto results = decoding.get();
    ASSERT_TRUE(results.has_value()) << results.error().errorDescription().toStdString();
    expectWellFormed(*results, 0, kMaxSpeechStretchSeconds);
    EXPECT_LT(stopped, unstopped / 2) << "stopped after " << std::chrono::duration<double>(stopped).count()
                                      << " s, unstopped " << std::chrono::duration<double>(unstopped).count() << " s";
    if (coverage(*whole) > 0) {
        EXPECT_LT(coverage(*results), coverage(*whole));
    }
    EXPECT_LE(results->size(), whole->size());
}

TEST_P(WhisperRecognizer_Model, RefusesLanguagesTheModelDoesNotKnow)
{
    for (const QString& language : {u"xx"_s, u""_s, u"german"_s, u"en-US"_s}) {
        SCOPED_TRACE(language.toStdString());
        const auto recognizer = WhisperRecognizer::load(m_model.path, language);
        ASSERT_FALSE(recognizer.has_value());
        EXPECT_EQ(recognizer.error(), TranscriptionError::languageUnavailable(language));
    }
    for (const QString& language : {u"es"_s, u"DE"_s, u" fr "_s}) {
        EXPECT_TRUE(WhisperRecognizer::load(m_model.path, language).has_value()) << language.toStdString();
    }
    // A refused language is named as the user asked for it
    const auto asked = WhisperRecognizer::load(m_model.path, {u"xx"_s, u"xx_CA"_s});
    ASSERT_FALSE(asked.has_value());
    EXPECT_EQ(asked.error(), TranscriptionError::languageUnavailable(u"xx_CA"_s));
}

INSTANTIATE_TEST_SUITE_P(Models, WhisperRecognizer_Model,
                         ::testing::Values(testing::tinyWhisperTestModel, testing::realWhisperTestModel),
                         [](const auto& info) { return info.index == 0 ? "tiny" : "real"; });

TEST(WhisperRecognizer_TinyModel, KnowsTheLanguagesOfTheMultilingualModelsButNotLargeV3Extras)
{
    // The tiny model has the vocabulary of the 99-language models; Cantonese came with large-v3.
    const auto recognizer = WhisperRecognizer::load(testing::tinyWhisperTestModel().path, u"yue"_s);
    ASSERT_FALSE(recognizer.has_value());
    EXPECT_EQ(recognizer.error().code, TranscriptionError::Code::languageUnavailable);
}

TEST(WhisperRecognizer_TinyModel, MakesItsPromptOfTheCleanedVocabulary)
{
    // Given / When
    const auto recognizer = WhisperRecognizer::load(testing::tinyWhisperTestModel().path, u"en"_s,
                                                    {u" Tessaro "_s, u""_s, u"Core  ML"_s, u"tessaro"_s});

    // Then
    ASSERT_TRUE(recognizer.has_value());
    EXPECT_EQ((*recognizer)->prompt(), u"Tessaro, Core ML"_s);
}

struct BrokenModelCase {
    std::string name;
    std::function<QByteArray(const QByteArray& tinyModel)> make;
};

class WhisperRecognizer_BrokenModel : public ::testing::TestWithParam<BrokenModelCase> {};

TEST_P(WhisperRecognizer_BrokenModel, FailsToLoadWithoutCrashing)
{
    // Given
    QTemporaryDir folder;
    QFile tiny(testing::tinyWhisperTestModel().path);
    ASSERT_TRUE(tiny.open(QIODevice::ReadOnly));
    const QByteArray bytes = GetParam().make(tiny.readAll());
    const QString path = folder.filePath(u"model.bin"_s);
    QFile broken(path);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    ASSERT_EQ(broken.write(bytes), bytes.size());
    broken.close();

    // When
    const auto recognizer = WhisperRecognizer::load(path, u"en"_s);

    // Then
    ASSERT_FALSE(recognizer.has_value());
    EXPECT_EQ(recognizer.error().code, TranscriptionError::Code::transcriptionFailed);
    EXPECT_FALSE(recognizer.error().errorDescription().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WhisperRecognizer_BrokenModel,
    ::testing::Values(BrokenModelCase{"empty_file", [](const QByteArray&) { return QByteArray(); }},
                      BrokenModelCase{"text_file", [](const QByteArray&) { return QByteArray("{\"model\": \"whisper\"}\n"); }},
                      BrokenModelCase{"random_bytes",
                                      [](const QByteArray& m) {
                                          QByteArray bytes = m.left(4096);
                                          for (qsizetype i = 0; i < bytes.size(); ++i)
                                              bytes[i] = char((i * 7919 + 13) % 251);
                                          return bytes;
                                      }},
                      BrokenModelCase{"weights_cut_short", [](const QByteArray& m) { return m.left(m.size() / 2); }},
                      BrokenModelCase{"last_weights_cut_short", [](const QByteArray& m) { return m.left(m.size() - 100); }}),
    [](const auto& info) { return info.param.name; });

TEST(WhisperRecognizer_BrokenModel, FailsForAMissingFile)
{
    QTemporaryDir folder;
    const auto recognizer = WhisperRecognizer::load(folder.filePath(u"absent.bin"_s), u"en"_s);
    ASSERT_FALSE(recognizer.has_value());
    EXPECT_EQ(recognizer.error().code, TranscriptionError::Code::transcriptionFailed);
}

} // namespace
} // namespace tessaro
