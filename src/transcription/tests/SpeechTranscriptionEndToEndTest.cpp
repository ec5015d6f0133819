#include "transcription/internal/EngineSpeechRecognizerFactory.h"
#include "transcription/LanguageProbe.h"
#include "transcription/internal/SpeechTranscriptionService.h"
#include "transcription/SpokenLanguageDetector.h"

#include "transcription/testing/SpeechFixtures.h"
#include "transcription/testing/TinyWhisperModel.h"
#include "transcription/tests/doubles/ScriptedSpeechRecognizerFactory.h"

#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

const QStringList kSentences{
    u"We will meet again on Tuesday to discuss the budget for the new project."_s,
    u"The weather was cold and windy, so everyone stayed inside all afternoon."_s,
    u"Please send the report to the finance team before the end of the week."_s,
};

// Engine choice over fixed locale lists: whisper's when it has a model, PocketSphinx's US English.
ChooseEngine chooseAmong(QStringList speech)
{
    return [speech](const SpeechLocale& requested) {
        return TranscriptionEngineChoice::choose(requested, SpeechLocale::fromIdentifier(u"en-US"_s),
                                                 speechLocales(speech), speechLocales({u"en-US"_s}));
    };
}

QString joinedText(const std::vector<TranscriptSegmentDTO>& segments)
{
    QStringList texts;
    for (const TranscriptSegmentDTO& segment : segments)
        texts << segment.text;
    return texts.join(u' ');
}

class SpeechTranscriptionEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override { QSettings().clear(); }

    // The sentences with `gap` seconds of silence around each, as a 48 kHz CAF like the recorder's.
    QString meetingTrack(double gap)
    {
        QStringList parts;
        for (const QString& sentence : kSentences)
            parts << fixtures.spoken(sentence);
        const QString wav = fixtures.joinedWithSilence(parts, gap);
        m_seconds = double(testing::readWavSamples(wav).size()) / kSpeechSampleRate;
        return fixtures.converted(wav, u"caf"_s, 48000);
    }

    QString tinyWhisperModel()
    {
        const QString path = m_models.filePath(u"ggml-tiny-test.bin"_s);
        if (!QFileInfo::exists(path) && !testing::writeTinyWhisperModel(path))
            return {};
        return path;
    }

    SpeechTranscriptionService whisperService(const QString& model)
    {
        WhisperDecoding decoding;
        decoding.temperatureFallback = false;
        return SpeechTranscriptionService(
            chooseAmong({u"en-US"_s, u"es-ES"_s}),
            std::make_shared<EngineSpeechRecognizerFactory>([model] { return std::optional(model); }, decoding),
            assets.assets());
    }

    static void expectOrderedInside(const std::vector<TranscriptSegmentDTO>& segments, double seconds)
    {
        for (std::size_t i = 0; i < segments.size(); ++i) {
            EXPECT_GE(segments[i].start, 0.0);
            EXPECT_LE(segments[i].start, segments[i].end);
            EXPECT_LE(segments[i].end, seconds + 0.01);
            EXPECT_FALSE(segments[i].text.isEmpty());
            if (i > 0) {
                EXPECT_GE(segments[i].start, segments[i - 1].start);
            }
        }
    }

    testing::SpeechFixtures fixtures;
    testing::ScriptedSpeechAssets assets;
    OfflineNetworkGuard m_network{OfflineNetworkGuard::Mode::online};
    double m_seconds = 0;

private:
    QTemporaryDir m_models;
};

TEST_F(SpeechTranscriptionEndToEndTest, PocketSphinx_TranscribesEnglishWithinAWordErrorBound)
{
    // Given: no whisper model, so English goes to PocketSphinx
    const QString track = meetingTrack(2.0);
    ASSERT_FALSE(track.isEmpty());
    SpeechTranscriptionService service(chooseAmong({}),
                                       std::make_shared<EngineSpeechRecognizerFactory>([] { return std::nullopt; }),
                                       defaultSpeechAssets(m_network));
    // When
    const auto result = service.transcribe(track, SpeechLocale::fromIdentifier(u"en-US"_s), Speaker::me, {}, {}, {});
    // Then
    ASSERT_TRUE(result.has_value()) << result.error().errorDescription().toStdString();
    ASSERT_FALSE(result->empty());
    const QString text = joinedText(*result);
    EXPECT_LT(testing::wordErrorRate(kSentences.join(u' '), text), 0.35) << text.toStdString();
    EXPECT_TRUE(text.contains(u"budget"_s, Qt::CaseInsensitive)) << text.toStdString();
    expectOrderedInside(*result, m_seconds);
    for (const TranscriptSegmentDTO& segment : *result)
        EXPECT_EQ(segment.speaker, Speaker::me);
}

TEST_F(SpeechTranscriptionEndToEndTest, PocketSphinx_OtherLanguagesNeedASpeechModel)
{
    // Given
    SpeechTranscriptionService service(chooseAmong({}),
                                       std::make_shared<EngineSpeechRecognizerFactory>([] { return std::nullopt; }),
                                       defaultSpeechAssets(m_network));
    // When
    const auto result = service.transcribe(fixtures.silence(1.0), SpeechLocale::fromIdentifier(u"es-ES"_s),
                                           Speaker::me, {}, {}, {});
    // Then
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error(), TranscriptionError::languageUnavailable(u"es_ES"_s));
    EXPECT_TRUE(result.error().errorDescription().contains(u"speech model"_s));
}

TEST_F(SpeechTranscriptionEndToEndTest, Whisper_TinyModelGivesOrderedSegmentsInsideTheAudio)
{
    // Given
    const QString model = tinyWhisperModel();
    ASSERT_FALSE(model.isEmpty());
    const QString track = meetingTrack(1.5);
    ASSERT_FALSE(track.isEmpty());
    auto service = whisperService(model);
    std::vector<double> progress;
    // When
    const auto result = service.transcribe(track, SpeechLocale::fromIdentifier(u"en"_s), Speaker::remote,
                                           {u"Tessaro"_s}, [&](double fraction) { progress.push_back(fraction); }, {});
    // Then: the words are noise, the structure is not
    ASSERT_TRUE(result.has_value()) << result.error().errorDescription().toStdString();
    expectOrderedInside(*result, m_seconds);
    for (const double fraction : progress) {
        EXPECT_GE(fraction, 0.0);
        EXPECT_LE(fraction, 1.0);
    }
    EXPECT_EQ(progress.size(), result->size());
}

TEST_F(SpeechTranscriptionEndToEndTest, Whisper_LongSilenceGivesNoSegments)
{
    // Given: a sentence, 40 s of digital silence, a sentence
    const QString model = tinyWhisperModel();
    ASSERT_FALSE(model.isEmpty());
    const QString first = fixtures.spoken(kSentences[0]);
    const QString second = fixtures.spoken(kSentences[1]);
    const double firstSeconds = double(testing::readWavSamples(first).size()) / kSpeechSampleRate;
    const QString track = fixtures.joinedWithSilence({first, fixtures.silence(40.0), second}, 0.5);
    ASSERT_FALSE(track.isEmpty());
    const double silenceStart = 0.5 + firstSeconds + 0.5;
    const double silenceEnd = silenceStart + 40.0 + 0.5;
    auto service = whisperService(model);
    // When
    const auto result = service.transcribe(track, SpeechLocale::fromIdentifier(u"en-US"_s), Speaker::me, {}, {}, {});
    const auto silent = service.transcribe(fixtures.silence(60.0), SpeechLocale::fromIdentifier(u"en-US"_s),
                                           Speaker::me, {}, {}, {});
    // Then: nothing is made up in the silence (a second of slack at each edge for the widening)
    ASSERT_TRUE(result.has_value()) << result.error().errorDescription().toStdString();
    for (const TranscriptSegmentDTO& segment : *result)
        EXPECT_TRUE(segment.end <= silenceStart + 1.0 || segment.start >= silenceEnd - 1.0)
            << segment.start << "…" << segment.end << " " << segment.text.toStdString();
    ASSERT_TRUE(silent.has_value());
    EXPECT_TRUE(silent->empty());
}

TEST_F(SpeechTranscriptionEndToEndTest, Whisper_RealModelTranscribesEnglishWithinAWordErrorBound)
{
    const QString model = qEnvironmentVariable("TESSARO_TEST_WHISPER_MODEL");
    if (model.isEmpty() || !QFileInfo::exists(model))
        GTEST_SKIP() << "TESSARO_TEST_WHISPER_MODEL does not name a whisper model file";
    // Given
    const QString track = meetingTrack(1.5);
    SpeechTranscriptionService service(chooseAmong({u"en-US"_s}),
                                       std::make_shared<EngineSpeechRecognizerFactory>([model] { return std::optional(model); }),
                                       assets.assets());
    // When
    const auto result = service.transcribe(track, SpeechLocale::fromIdentifier(u"en-US"_s), Speaker::me, {}, {}, {});
    // Then
    ASSERT_TRUE(result.has_value()) << result.error().errorDescription().toStdString();
    EXPECT_LT(testing::wordErrorRate(kSentences.join(u' '), joinedText(*result)), 0.2);
    expectOrderedInside(*result, m_seconds);
}

TEST_F(SpeechTranscriptionEndToEndTest, Detection_WithoutWhisperFindsEnglishFromPocketSphinxAndCLD2)
{
    // Given: English speech; Spanish has no engine here and scores nothing
    const QString track = meetingTrack(1.0);
    auto probe = std::make_shared<SpeechLanguageProbe>(
        chooseAmong({}), std::make_shared<EngineSpeechRecognizerFactory>([] { return std::nullopt; }), assets.assets());
    SpokenLanguageDetector detector(probe);
    const QList<SpokenLanguageDetector::Candidate> candidates{{u"es"_s, u"es-ES"_s}, {u"en"_s, u"en-US"_s}};
    // When
    const auto result = detector.detect({track}, candidates, u"es-ES"_s, {});
    // Then
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->identifier, u"en-US"_s);
    EXPECT_FALSE(result->isFallback);
}

TEST_F(SpeechTranscriptionEndToEndTest, Detection_WithWhisperJudgesByEar)
{
    // Given
    const QString model = tinyWhisperModel();
    ASSERT_FALSE(model.isEmpty());
    const QString track = meetingTrack(1.0);
    auto probe = std::make_shared<SpeechLanguageProbe>(
        chooseAmong({u"en-US"_s, u"es-ES"_s}),
        std::make_shared<EngineSpeechRecognizerFactory>([model] { return std::optional(model); }), assets.assets());
    SpokenLanguageDetector detector(probe);
    const QList<SpokenLanguageDetector::Candidate> candidates{{u"es"_s, u"es-ES"_s}, {u"en"_s, u"en-US"_s}};
    // When
    const auto result = detector.detect({track}, candidates, u"en-US"_s, {});
    // Then: random weights hear anything; what is checked is a well-formed answer among the candidates
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->identifier == u"en-US"_s || result->identifier == u"es-ES"_s);
    double total = 0;
    for (const double share : result->shares)
        total += share;
    if (!result->shares.isEmpty()) {
        EXPECT_NEAR(total, 1.0, 1e-9);
    }
    EXPECT_TRUE(assets.calls().isEmpty()); // judged by ear: nothing transcribed, no locale reserved
}

} // namespace
} // namespace tessaro
