#include "transcription/internal/SpeechTranscriptionService.h"

#include "transcription/SpeechLocales.h"
#include "transcription/testing/SpeechFixtures.h"
#include "transcription/tests/doubles/ScriptedSpeechRecognizerFactory.h"

#include <QFile>
#include <QSettings>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

class SpeechTranscriptionServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings().clear();
        recognizers = std::make_shared<testing::ScriptedSpeechRecognizerFactory>();
    }

    SpeechTranscriptionService service(std::optional<TranscriptionEngineChoice> choice)
    {
        return SpeechTranscriptionService([choice, this](const SpeechLocale& requested) {
            const std::lock_guard lock(requestedLocalesMutex);
            requestedLocales << requested.identifier();
            return choice;
        }, recognizers, assets.assets());
    }

    static TranscriptionEngineChoice choice(TranscriptionEngine engine = TranscriptionEngine::speech,
                                            const QString& identifier = u"en-US"_s)
    {
        return {engine, SpeechLocale::fromIdentifier(identifier)};
    }

    static QVariantMap lastTranscriptions() { return QSettings().value(QLatin1String(lastTranscriptionKey)).toMap(); }

    // Speech of a few seconds between stretches of silence.
    QString speechWithSilences(double gap)
    {
        const QString speech = fixtures.spoken(u"The budget review is on Monday."_s);
        return speech.isEmpty() ? QString() : fixtures.joinedWithSilence({speech, speech}, gap);
    }

    testing::SpeechFixtures fixtures;
    testing::ScriptedSpeechAssets assets;
    std::shared_ptr<testing::ScriptedSpeechRecognizerFactory> recognizers;
    // The service asks for the engine on each calling thread.
    std::mutex requestedLocalesMutex;
    QStringList requestedLocales;
};

TEST_F(SpeechTranscriptionServiceTest, Transcribe_LanguageWithoutEngineIsUnavailableAndTouchesNothing)
{
    // Given
    auto transcription = service(std::nullopt);
    // When
    const auto result = transcription.transcribe(fixtures.silence(1.0), SpeechLocale::fromIdentifier(u"fr-CA"_s),
                                                 Speaker::me, {}, {}, {});
    // Then
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error(), TranscriptionError::languageUnavailable(u"fr_CA"_s));
    EXPECT_TRUE(result.error().errorDescription().startsWith(u"The transcription language (fr_CA) is not available"_s));
    EXPECT_TRUE(assets.calls().isEmpty());
    EXPECT_TRUE(lastTranscriptions().isEmpty());
    EXPECT_TRUE(recognizers->choices().empty());
}

TEST_F(SpeechTranscriptionServiceTest, Transcribe_NoLocaleRequestsTheSystemLocale)
{
    // Given
    auto transcription = service(std::nullopt);
    // When
    const auto result = transcription.transcribe(fixtures.silence(1.0), std::nullopt, Speaker::me, {}, {}, {});
    // Then
    ASSERT_EQ(requestedLocales.size(), 1);
    EXPECT_EQ(requestedLocales.front(), SpeechLocale::system().identifier());
    EXPECT_FALSE(result.has_value());
}

TEST_F(SpeechTranscriptionServiceTest, Transcribe_ShortFileGivesNothingButAssetsAreReadyAndRecorded)
{
    // Given: 0.2 s of audio
    auto transcription = service(choice(TranscriptionEngine::speech, u"es-ES"_s));
    // When
    const auto result = transcription.transcribe(fixtures.silence(0.2), SpeechLocale::fromIdentifier(u"es"_s),
                                                 Speaker::remote, {}, {}, {});
    // Then
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->empty());
    EXPECT_TRUE(assets.calls().contains(u"reserve es-ES"_s));
    EXPECT_TRUE(assets.calls().contains(u"request es-ES"_s));
    EXPECT_TRUE(lastTranscriptions().contains(u"es-ES"_s));
    EXPECT_TRUE(recognizers->stretches().empty());
}

TEST_F(SpeechTranscriptionServiceTest, Transcribe_UnreadableFileFailsAfterTheAssetsAreReady)
{
    // Given
    const QString notAudio = fixtures.folder() + u"/mic.caf"_s;
    QFile file(notAudio);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is not audio");
    file.close();
    assets.request = ModelDescriptor{u"base"_s, u"Base"_s, u"ggml-base.bin"_s, 1, "00", QCryptographicHash::Sha1, {}};
    auto transcription = service(choice());
    // When
    const auto result = transcription.transcribe(notAudio, std::nullopt, Speaker::me, {}, {}, {});
    // Then
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().code, TranscriptionError::Code::audioUnreadable);
    EXPECT_TRUE(result.error().errorDescription().startsWith(u"Could not read the recorded audio: "_s));
    EXPECT_EQ(assets.calls(), (QStringList{u"reserve en-US"_s, u"request en-US"_s, u"install base"_s}));
    EXPECT_TRUE(lastTranscriptions().contains(u"en-US"_s));
}

TEST_F(SpeechTranscriptionServiceTest, Transcribe_FailedModelInstallationIsAssetDownloadFailed)
{
    // Given
    assets.request = ModelDescriptor{u"tiny"_s, u"Tiny"_s, u"ggml-tiny.bin"_s, 1, "00", QCryptographicHash::Sha1, {}};
    assets.installFailure = TranscriptionError::assetDownloadFailed(u"checksum mismatch"_s);
    auto transcription = service(choice());
    // When
    const auto result = transcription.transcribe(fixtures.silence(1.0), std::nullopt, Speaker::me, {}, {}, {});
    // Then
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error(), TranscriptionError::assetDownloadFailed(u"checksum mismatch"_s));
    EXPECT_EQ(result.error().errorDescription(), u"Could not download the speech model: checksum mismatch"_s);
    EXPECT_FALSE(lastTranscriptions().contains(u"en-US"_s));
}

struct EngineFailureCase {
    const char* name;
    bool failCreate;
};

class SpeechTranscriptionServiceFailureTest : public SpeechTranscriptionServiceTest,
                                              public ::testing::WithParamInterface<EngineFailureCase> {};

TEST_P(SpeechTranscriptionServiceFailureTest, Transcribe_EngineFailureIsTranscriptionFailed)
{
    // Given
    const TranscriptionError failure = TranscriptionError::transcriptionFailed(u"decoder refused"_s);
    if (GetParam().failCreate)
        recognizers->createFailure = failure;
    else
        recognizers->script = [failure](auto, double, std::stop_token) { return std::unexpected(failure); };
    const QString track = speechWithSilences(1.0);
    ASSERT_FALSE(track.isEmpty());
    auto transcription = service(choice());
    // When
    const auto result = transcription.transcribe(track, std::nullopt, Speaker::me, {}, {}, {});
    // Then
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error(), failure);
    EXPECT_EQ(result.error().errorDescription(), u"Transcription failed: decoder refused"_s);
}

INSTANTIATE_TEST_SUITE_P(Table, SpeechTranscriptionServiceFailureTest,
                         ::testing::Values(EngineFailureCase{"LoadingTheEngine", true},
                                           EngineFailureCase{"Recognizing", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpeechTranscriptionServiceTest, Transcribe_DecodesOnlyTheVoicedStretchesAndLabelsSegments)
{
    // Given: 6 s of silence, speech, 6 s, speech, 6 s
    const QString track = speechWithSilences(6.0);
    ASSERT_FALSE(track.isEmpty());
    auto transcription = service(choice());
    std::vector<double> progress;
    // When
    const auto result = transcription.transcribe(track, std::nullopt, Speaker::remote, {},
                                                 [&](double fraction) { progress.push_back(fraction); }, {});
    // Then: two stretches, each near its speech, none in the silences
    ASSERT_TRUE(result.has_value()) << result.error().errorDescription().toStdString();
    const auto stretches = recognizers->stretches();
    ASSERT_EQ(stretches.size(), 2u);
    EXPECT_NEAR(stretches[0].offset, 6.0, 0.6);
    EXPECT_GT(stretches[1].offset, 8.0);
    ASSERT_EQ(result->size(), 2u);
    for (const TranscriptSegmentDTO& segment : *result) {
        EXPECT_EQ(segment.speaker, Speaker::remote);
        EXPECT_EQ(segment.speakerIndex, 0);
        EXPECT_FALSE(segment.speakerName.has_value());
        EXPECT_EQ(segment.text, u"speech"_s);
    }
    EXPECT_LT((*result)[0].end, (*result)[1].start);
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_LT(progress[0], progress[1]);
    EXPECT_LE(progress[1], 1.0);
}

TEST_F(SpeechTranscriptionServiceTest, Transcribe_SilentTrackIsNeverDecoded)
{
    // Given
    auto transcription = service(choice());
    // When
    const auto result = transcription.transcribe(fixtures.silence(45.0), std::nullopt, Speaker::me, {}, {}, {});
    // Then
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->empty());
    EXPECT_TRUE(recognizers->stretches().empty());
}

TEST_F(SpeechTranscriptionServiceTest, Transcribe_LongSpeechReachesTheEngineInStretchesOfAtMost30Seconds)
{
    // Given: about 40 s of speech with only short pauses
    QStringList parts;
    for (int i = 0; i < 6; ++i)
        parts << fixtures.spoken(u"We will review the quarterly budget, then the hiring plan, and then the roadmap "
                                 u"for the next release of the product."_s,
                                 i % 2 ? u"rms"_s : u"awb"_s);
    const QString track = fixtures.joinedWithSilence(parts, 0.4);
    ASSERT_FALSE(track.isEmpty());
    const double seconds = double(testing::readWavSamples(track).size()) / kSpeechSampleRate;
    ASSERT_GT(seconds, 35.0);
    auto transcription = service(choice());
    // When
    const auto result = transcription.transcribe(track, std::nullopt, Speaker::me, {}, {}, {});
    // Then
    ASSERT_TRUE(result.has_value());
    const auto stretches = recognizers->stretches();
    ASSERT_GE(stretches.size(), 2u);
    double covered = 0;
    for (const auto& stretch : stretches) {
        EXPECT_LE(stretch.samples, std::size_t(kMaxSpeechStretchSeconds * kSpeechSampleRate));
        covered += double(stretch.samples) / kSpeechSampleRate;
    }
    for (std::size_t i = 1; i < stretches.size(); ++i)
        EXPECT_GT(stretches[i].offset, stretches[i - 1].offset);
    EXPECT_GT(covered, 0.9 * seconds);
}

TEST_F(SpeechTranscriptionServiceTest, Transcribe_ProgressIsCappedAtOneAndSilentWithoutCallback)
{
    // Given: the engine reports a result ending after the track
    recognizers->script = [](std::span<const float>, double offset, std::stop_token) {
        return std::vector<RecognizedSpeech>{{u"late"_s, offset, offset + 1000}};
    };
    const QString track = speechWithSilences(1.0);
    auto transcription = service(choice());
    std::vector<double> progress;
    // When
    const auto withCallback = transcription.transcribe(track, std::nullopt, Speaker::me, {},
                                                       [&](double fraction) { progress.push_back(fraction); }, {});
    const auto withoutCallback = transcription.transcribe(track, std::nullopt, Speaker::me, {}, {}, {});
    // Then
    ASSERT_TRUE(withCallback.has_value());
    ASSERT_TRUE(withoutCallback.has_value());
    ASSERT_FALSE(progress.empty());
    for (const double fraction : progress)
        EXPECT_EQ(fraction, 1.0);
}

struct TextCase {
    const char* name;
    TranscriptionEngine engine;
    QString text;
    QString expected; // empty: no segment
};

class SegmentTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(SegmentTextTest, SegmentText_Case)
{
    EXPECT_EQ(SpeechTranscriptionService::segmentText(GetParam().text, GetParam().engine), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SegmentTextTest,
    ::testing::Values(TextCase{"SpeechKeepsPunctuation", TranscriptionEngine::speech, u" … "_s, u"…"_s},
                      TextCase{"DictationDropsPunctuation", TranscriptionEngine::dictation, u" … "_s, {}},
                      TextCase{"SpeechDropsBlank", TranscriptionEngine::speech, u" \n\t "_s, {}},
                      TextCase{"DictationDropsBlank", TranscriptionEngine::dictation, u"\n"_s, {}},
                      TextCase{"DictationKeepsDigits", TranscriptionEngine::dictation, u" 42. "_s, u"42."_s},
                      TextCase{"TrimsWords", TranscriptionEngine::speech, u"  hola  \n"_s, u"hola"_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpeechTranscriptionServiceTest, Transcribe_PunctuationOnlyResultsFollowTheEngine)
{
    // Given
    recognizers->script = [](std::span<const float>, double offset, std::stop_token) {
        return std::vector<RecognizedSpeech>{{u"?"_s, offset, offset + 1}, {u"  "_s, offset + 1, offset + 2}};
    };
    const QString track = speechWithSilences(1.0);
    // When
    const auto speech = service(choice(TranscriptionEngine::speech)).transcribe(track, std::nullopt, Speaker::me, {}, {}, {});
    const auto dictation =
        service(choice(TranscriptionEngine::dictation)).transcribe(track, std::nullopt, Speaker::me, {}, {}, {});
    // Then
    ASSERT_TRUE(speech.has_value());
    ASSERT_TRUE(dictation.has_value());
    ASSERT_EQ(speech->size(), 1u);
    EXPECT_EQ(speech->front().text, u"?"_s);
    EXPECT_TRUE(dictation->empty());
}

TEST_F(SpeechTranscriptionServiceTest, Transcribe_VocabularyReachesTheEngineCleaned)
{
    // Given
    const QString track = speechWithSilences(1.0);
    auto transcription = service(choice());
    // When
    const auto result = transcription.transcribe(track, std::nullopt, Speaker::me,
                                                 {u"  Kubernetes "_s, u""_s, u"kubernetes"_s, u"Tessaro"_s}, {}, {});
    // Then
    ASSERT_TRUE(result.has_value());
    ASSERT_EQ(recognizers->vocabularies().size(), 1u);
    EXPECT_EQ(recognizers->vocabularies().front(), (QStringList{u"Kubernetes"_s, u"Tessaro"_s}));
    EXPECT_EQ(recognizers->choices().front(), choice());
}

TEST_F(SpeechTranscriptionServiceTest, Transcribe_ConcurrentCallsOnOneServiceGiveTheSameSegments)
{
    // Given
    const QString track = speechWithSilences(2.0);
    ASSERT_FALSE(track.isEmpty());
    auto transcription = service(choice());
    const auto alone = transcription.transcribe(track, std::nullopt, Speaker::me, {}, {}, {});
    ASSERT_TRUE(alone.has_value());
    // When: four calls at once, each on its own thread
    std::vector<std::expected<std::vector<TranscriptSegmentDTO>, TranscriptionError>> results(4);
    {
        std::vector<std::jthread> threads;
        for (auto& result : results)
            threads.emplace_back([&] { result = transcription.transcribe(track, std::nullopt, Speaker::me, {}, {}, {}); });
    }
    // Then
    for (const auto& result : results) {
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, *alone);
    }
}

TEST_F(SpeechTranscriptionServiceTest, Transcribe_StopEndsWithTranscriptionFailed)
{
    // Given: the stop arrives while the first stretch is decoded
    std::stop_source stop;
    recognizers->script = [&stop](std::span<const float> samples, double offset, std::stop_token token) {
        stop.request_stop();
        return testing::ScriptedSpeechRecognizerFactory::wholeStretch(samples, offset, token);
    };
    const QString track = speechWithSilences(6.0);
    auto transcription = service(choice());
    // When
    const auto result = transcription.transcribe(track, std::nullopt, Speaker::me, {}, {}, stop.get_token());
    // Then
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().code, TranscriptionError::Code::transcriptionFailed);
    EXPECT_EQ(recognizers->stretches().size(), 1u);
}

} // namespace
} // namespace tessaro
