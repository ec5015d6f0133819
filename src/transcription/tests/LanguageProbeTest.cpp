#include "transcription/LanguageProbe.h"

#include "transcription/testing/SpeechFixtures.h"
#include "transcription/tests/doubles/ScriptedSpeechRecognizerFactory.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

class LanguageProbeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings().clear();
        // Window files go to the temporary folder; give each test its own to look into.
        m_previousTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
        recognizers = std::make_shared<testing::ScriptedSpeechRecognizerFactory>();
    }
    void TearDown() override { qputenv("TMPDIR", m_previousTemp); }

    SpeechLanguageProbe probe(bool supported = true)
    {
        return SpeechLanguageProbe(
            [supported](const SpeechLocale& requested) -> std::optional<TranscriptionEngineChoice> {
                if (!supported)
                    return std::nullopt;
                return TranscriptionEngineChoice{TranscriptionEngine::speech, requested};
            },
            recognizers, assets.assets());
    }

    QStringList windowFiles() const
    {
        return QDir(m_temp.path()).entryList({u"language-probe-*"_s}, QDir::Files);
    }

    // 10 s of audio: silence around one sentence.
    QString track()
    {
        const QString speech = fixtures.spoken(u"Good morning everyone, let us begin."_s);
        return speech.isEmpty() ? QString() : fixtures.converted(fixtures.joinedWithSilence({speech}, 3.0), u"caf"_s, 48000);
    }

    testing::SpeechFixtures fixtures;
    testing::ScriptedSpeechAssets assets;
    std::shared_ptr<testing::ScriptedSpeechRecognizerFactory> recognizers;

private:
    QTemporaryDir m_temp;
    QByteArray m_previousTemp;
};

TEST_F(LanguageProbeTest, Transcribe_LanguageWithoutEngineGivesEmptyTranscriptAndNoFile)
{
    // When
    const auto result = probe(false).transcribe(track(), SpeechLocale::fromIdentifier(u"ks-IN"_s), {0, 5}, {});
    // Then
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, ProbeTranscript{});
    EXPECT_TRUE(assets.calls().isEmpty());
    EXPECT_TRUE(recognizers->stretches().empty());
}

TEST_F(LanguageProbeTest, Transcribe_JoinsResultsWithSpacesAndRemovesTheWindowFile)
{
    // Given
    QStringList filesDuringRecognition;
    recognizers->script = [&](std::span<const float>, double offset, std::stop_token) {
        filesDuringRecognition = windowFiles();
        return std::vector<RecognizedSpeech>{{u" good morning "_s, offset, offset + 1}, {u"everyone "_s, offset + 1, offset + 2}};
    };
    // When
    const auto result = probe().transcribe(track(), SpeechLocale::fromIdentifier(u"en-GB"_s), {2, 4}, {});
    // Then
    ASSERT_TRUE(result.has_value()) << result.error().errorDescription().toStdString();
    EXPECT_EQ(result->text, u"good morning everyone"_s);
    EXPECT_FALSE(result->confidence.has_value());
    ASSERT_EQ(filesDuringRecognition.size(), 1);
    EXPECT_TRUE(QRegularExpression(u"^language-probe-[0-9a-f-]{36}\\.caf$"_s).match(filesDuringRecognition.front()).hasMatch());
    EXPECT_TRUE(windowFiles().isEmpty());
    ASSERT_EQ(recognizers->stretches().size(), 1u);
    EXPECT_DOUBLE_EQ(recognizers->stretches().front().offset, 2.0);
    EXPECT_EQ(recognizers->stretches().front().samples, std::size_t(4 * kSpeechSampleRate));
    EXPECT_EQ(assets.calls(), (QStringList{u"reserve en-GB"_s, u"request en-GB"_s}));
}

TEST_F(LanguageProbeTest, Transcribe_WindowRunningPastTheEndCopiesUpToTheEnd)
{
    // Given
    const QString path = track();
    const double seconds = double(testing::readWavSamples(fixtures.joinedWithSilence(
                               {fixtures.spoken(u"Good morning everyone, let us begin."_s)}, 3.0)).size()) / kSpeechSampleRate;
    // When
    const auto result = probe().transcribe(path, SpeechLocale::fromIdentifier(u"en-US"_s), {seconds - 1.5, 20}, {});
    // Then
    ASSERT_TRUE(result.has_value());
    ASSERT_EQ(recognizers->stretches().size(), 1u);
    EXPECT_NEAR(double(recognizers->stretches().front().samples) / kSpeechSampleRate, 1.5, 0.01);
}

TEST_F(LanguageProbeTest, Transcribe_WindowOutsideTheTrackIsAudioUnreadableWithTheFileName)
{
    // When
    const QString path = track();
    const auto beyond = probe().transcribe(path, SpeechLocale::fromIdentifier(u"en-US"_s), {600, 20}, {});
    const auto negative = probe().transcribe(path, SpeechLocale::fromIdentifier(u"en-US"_s), {-1, 20}, {});
    // Then
    ASSERT_FALSE(beyond.has_value());
    EXPECT_EQ(beyond.error(), TranscriptionError::audioUnreadable(QFileInfo(path).fileName()));
    ASSERT_FALSE(negative.has_value());
    EXPECT_EQ(negative.error().code, TranscriptionError::Code::audioUnreadable);
    EXPECT_TRUE(windowFiles().isEmpty());
}

TEST_F(LanguageProbeTest, Transcribe_EngineFailureIsPassedOnAndTheWindowFileRemoved)
{
    // Given
    const auto failure = TranscriptionError::transcriptionFailed(u"engine crashed"_s);
    recognizers->script = [&](auto, double, std::stop_token) { return std::unexpected(failure); };
    // When
    const auto result = probe().transcribe(track(), SpeechLocale::fromIdentifier(u"en-US"_s), {0, 5}, {});
    // Then
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error(), failure);
    EXPECT_TRUE(windowFiles().isEmpty());
}

TEST_F(LanguageProbeTest, Transcribe_FailedModelInstallationIsPassedOnBeforeAnyFile)
{
    // Given
    assets.request = ModelDescriptor{u"base"_s, u"Base"_s, u"ggml-base.bin"_s, 1, "00", QCryptographicHash::Sha1, {}};
    assets.installFailure = TranscriptionError::assetDownloadFailed(u"offline"_s);
    // When
    const auto result = probe().transcribe(track(), SpeechLocale::fromIdentifier(u"de-DE"_s), {0, 5}, {});
    // Then
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error(), TranscriptionError::assetDownloadFailed(u"offline"_s));
    EXPECT_TRUE(recognizers->stretches().empty());
}

TEST_F(LanguageProbeTest, Identify_NoneWithoutAnEarAndTheWindowWithOne)
{
    // Given
    const QString path = track();
    // When
    const auto withoutEar = probe().identify(path, {0, 5}, {});
    recognizers->heard = std::vector<LanguageHypothesis>{{u"en"_s, 0.8}, {u"es"_s, 0.1}};
    const auto withEar = probe().identify(path, {1, 5}, {});
    // Then
    EXPECT_FALSE(withoutEar.has_value());
    ASSERT_TRUE(withEar.has_value());
    ASSERT_TRUE(withEar->has_value());
    EXPECT_EQ(withEar->value().front().language, u"en"_s);
    EXPECT_EQ(recognizers->identifiedSamples(), (std::vector<std::size_t>{std::size_t(5 * kSpeechSampleRate)}));
    EXPECT_TRUE(windowFiles().isEmpty());
}

} // namespace
} // namespace tessaro
