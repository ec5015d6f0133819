#include "speakers/internal/EngineSpeakerEmbedder.h"

#include "doubles/ScriptedSpeakerModel.h"
#include "transcription/testing/SpeechFixtures.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

using Engine = SpeakerDiarizerSelector::Engine;
using testing::ScriptedSpeakerModel;

const QString kModelPath = u"/opt/tessaro/resources/SpeakerEmbedding.aimodel"_s;
const QString kLongPassage = u"When the meeting starts, please read this passage aloud in your normal voice. The "
                             u"weather was calm, so we walked along the river to the old bridge and talked about the "
                             u"plans for next summer."_s;

class SpeakerEmbedder_Embed : public ::testing::Test {
protected:
    EngineSpeakerEmbedder embedder(Engine engine, bool runtime, SpeakerEmbeddingModelLoader loader = &loadSpeakerEmbeddingModel)
    {
        return EngineSpeakerEmbedder(std::move(engine), runtime, AcousticSpeakerDiarizer(), std::move(loader));
    }

    testing::SpeechFixtures fixtures;
    std::shared_ptr<std::vector<size_t>> inputs = std::make_shared<std::vector<size_t>>();
    std::shared_ptr<int> loads = std::make_shared<int>(0);
};

TEST_F(SpeakerEmbedder_Embed, LongSampleGivesAnAcousticVoiceprint)
{
    const QString sample = fixtures.spoken(kLongPassage);
    const auto embedding = embedder(Engine::acoustic(), false).embed(sample, {});
    ASSERT_TRUE(embedding.has_value()) << embedding.error().errorDescription().toStdString();
    EXPECT_EQ(embedding->kind, SpeakerEmbeddingKind::acoustic(1));
    EXPECT_EQ(embedding->vector.size(), 11u);
}

TEST_F(SpeakerEmbedder_Embed, ThreeSecondSampleIsNotEnoughSpeech)
{
    // Given about three seconds of continuous speech
    const QString sample = fixtures.spoken(u"Please send me the report today."_s);
    // When
    const auto embedding = embedder(Engine::acoustic(), false).embed(sample, {});
    // Then
    ASSERT_FALSE(embedding.has_value());
    const NotEnoughSpeech* shortfall = embedding.error().notEnoughSpeech();
    ASSERT_NE(shortfall, nullptr);
    EXPECT_GT(shortfall->found, 0.0);
    EXPECT_LT(shortfall->found, 4.0);
    EXPECT_EQ(shortfall->required, 4.0);
    EXPECT_EQ(embedding.error().errorDescription(),
              u"Not enough speech to recognize the voice. Record at least 4 seconds of talking."_s);
}

TEST_F(SpeakerEmbedder_Embed, SilenceFindsNoSpeechAtAll)
{
    const auto embedding = embedder(Engine::acoustic(), false).embed(fixtures.silence(6), {});
    ASSERT_FALSE(embedding.has_value());
    EXPECT_EQ(embedding.error(), SpeakerEmbedderError::notEnoughSpeech(0, 4.0));
}

TEST_F(SpeakerEmbedder_Embed, UnreadableFileIsTheAnalysisError)
{
    const auto embedding = embedder(Engine::acoustic(), false).embed(fixtures.folder() + u"/none.m4a"_s, {});
    ASSERT_FALSE(embedding.has_value());
    EXPECT_TRUE(embedding.error().errorDescription().startsWith(u"Could not read the recorded audio: "_s));
}

TEST_F(SpeakerEmbedder_Embed, ModelThatCannotLoadFallsBackToAcoustic)
{
    const auto embedding = embedder(Engine::coreAI(kModelPath), true).embed(fixtures.spoken(kLongPassage), {});
    ASSERT_TRUE(embedding.has_value());
    EXPECT_EQ(embedding->kind, SpeakerEmbeddingKind::acoustic(1));
}

TEST_F(SpeakerEmbedder_Embed, WorkingModelGivesTheModelKind)
{
    const auto loader = ScriptedSpeakerModel::loader([](auto) { return std::vector<float>{0.5f, 0.5f, 0.1f}; }, inputs, loads);
    const auto embedding = embedder(Engine::coreAI(kModelPath), true, loader).embed(fixtures.spoken(kLongPassage), {});
    ASSERT_TRUE(embedding.has_value());
    EXPECT_EQ(embedding->kind, SpeakerEmbeddingKind::coreAIModel(u"SpeakerEmbedding-v1"_s));
    EXPECT_EQ(embedding->vector.size(), 3u);
    EXPECT_EQ(*loads, 1);
}

TEST_F(SpeakerEmbedder_Embed, ModelWithTooLittleSpeechIsFinal)
{
    const auto loader = ScriptedSpeakerModel::loader([](auto) { return std::vector<float>{1, 0}; }, inputs, loads);
    const auto embedding = embedder(Engine::coreAI(kModelPath), true, loader).embed(fixtures.spoken(u"Please send it."_s), {});
    ASSERT_FALSE(embedding.has_value());
    ASSERT_NE(embedding.error().notEnoughSpeech(), nullptr);
    EXPECT_EQ(double(inputs->size()) * 0.5, embedding.error().notEnoughSpeech()->found);
}

TEST_F(SpeakerEmbedder_Embed, StopsWhenAsked)
{
    std::stop_source source;
    source.request_stop();
    const auto embedding = embedder(Engine::acoustic(), false).embed(fixtures.spoken(kLongPassage), source.get_token());
    ASSERT_FALSE(embedding.has_value());
    EXPECT_TRUE(embedding.error().isCancellation());
}

TEST(SpeakerEmbedder_ExpectedKind, ModelKindOnlyWhereTheRuntimeExists)
{
    const auto make = [](Engine engine, bool runtime) {
        return EngineSpeakerEmbedder(std::move(engine), runtime, AcousticSpeakerDiarizer(), &loadSpeakerEmbeddingModel);
    };
    EXPECT_EQ(make(Engine::coreAI(kModelPath), true).expectedKind(), SpeakerEmbeddingKind::coreAIModel(u"SpeakerEmbedding-v1"_s));
    EXPECT_EQ(make(Engine::coreAI(kModelPath), false).expectedKind(), SpeakerEmbeddingKind::acoustic(1));
    EXPECT_EQ(make(Engine::acoustic(), true).expectedKind(), SpeakerEmbeddingKind::acoustic(1));
}

TEST(SpeakerEmbedder_AcousticEmbedding, NeedsARateAndSamples)
{
    const AcousticSpeakerDiarizer acoustic;
    const std::vector<float> samples(16000, 0.1f);
    EXPECT_FALSE(EngineSpeakerEmbedder::acousticEmbedding(samples, 0, acoustic).has_value());
    EXPECT_FALSE(EngineSpeakerEmbedder::acousticEmbedding({}, 16000, acoustic).has_value());
}

TEST(SpeakerEmbedder_AcousticEmbedding, OneSecondOfSpeechGivesElevenValues)
{
    testing::SpeechFixtures fixtures;
    int rate = 0;
    std::vector<float> samples = testing::readWavSamples(fixtures.spoken(kLongPassage), &rate);
    ASSERT_GT(samples.size(), size_t(2 * rate));
    samples = std::vector<float>(samples.begin() + rate, samples.begin() + 2 * rate);
    const auto embedding = EngineSpeakerEmbedder::acousticEmbedding(samples, rate, AcousticSpeakerDiarizer());
    ASSERT_TRUE(embedding.has_value());
    EXPECT_EQ(embedding->vector.size(), 11u);
    EXPECT_EQ(embedding->kind, SpeakerEmbeddingKind::acoustic(1));
}

} // namespace
} // namespace tessaro
