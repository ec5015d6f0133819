#include "speakers/SpeakerDiarizerSelector.h"
#include "speakers/internal/CoreAISpeakerDiarizer.h"
#include "speakers/internal/EngineSpeakerEmbedder.h"
#include "speakers/internal/FallbackSpeakerDiarizer.h"

#include "Conversations.h"
#include "doubles/ScriptedSpeakerModel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

using testing::ScriptedSpeakerModel;

const QString kModelPath = u"/opt/tessaro/resources/SpeakerEmbedding.aimodel"_s;

/// A stand-in for the model's vectors: the acoustic voiceprint of the excerpt.
std::expected<std::vector<float>, SpeakerDiarizationError> acousticAnswer(std::span<const float> samples)
{
    auto embedding = EngineSpeakerEmbedder::acousticEmbedding(samples, SpeakerEmbeddingModel::kInputRate, AcousticSpeakerDiarizer());
    return embedding ? embedding->vector : std::vector<float>{1, 0};
}

std::expected<std::unique_ptr<SpeakerEmbeddingModel>, SpeakerDiarizationError> unloadable(const QString& path)
{
    return loadSpeakerEmbeddingModel(path);
}

struct FitCase {
    std::string name;
    size_t length;
    std::optional<size_t> fixedLength;
    size_t first;  ///< the input index of the first fitted sample
    size_t fitted; ///< the fitted length
};

class SpeakerEmbeddingModel_Fit : public ::testing::TestWithParam<FitCase> {};

TEST_P(SpeakerEmbeddingModel_Fit, RepeatsOrCutsToTheModelLength)
{
    std::vector<float> input(GetParam().length);
    for (size_t i = 0; i < input.size(); ++i)
        input[i] = float(i);
    const std::vector<float> fitted = SpeakerEmbeddingModel::fitToLength(input, GetParam().fixedLength);
    ASSERT_EQ(fitted.size(), GetParam().fitted);
    for (size_t i = 0; i < fitted.size(); ++i)
        ASSERT_EQ(fitted[i], float((GetParam().first + i) % input.size())) << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, SpeakerEmbeddingModel_Fit,
                         ::testing::Values(FitCase{"short_input_repeats", 20000, 48000, 0, 48000},
                                           FitCase{"long_input_keeps_the_middle", 60000, 48000, 6000, 48000},
                                           FitCase{"exact_length_unchanged", 48000, 48000, 0, 48000},
                                           FitCase{"dynamic_length_unchanged", 20000, std::nullopt, 0, 20000}),
                         [](const auto& info) { return info.param.name; });

TEST(SpeakerEmbeddingModel_Embed, RefusesEmptyInputAndUnusableOutput)
{
    auto inputs = std::make_shared<std::vector<size_t>>();
    const ScriptedSpeakerModel nan([](auto) { return std::vector<float>{1, std::numeric_limits<float>::quiet_NaN()}; },
                                   std::nullopt, inputs);
    const ScriptedSpeakerModel empty([](auto) { return std::vector<float>{}; }, std::nullopt, inputs);
    const std::vector<float> samples(100, 0.1f);

    EXPECT_EQ(nan.embed({}).error(), SpeakerDiarizationError::modelUnavailable(u"audio"_s));
    EXPECT_EQ(nan.embed(samples).error().errorDescription(), u"The speaker model could not be loaded: embedding"_s);
    EXPECT_EQ(empty.embed(samples).error(), SpeakerDiarizationError::modelUnavailable(u"embedding"_s));
}

TEST(SpeakerEmbeddingModel_Load, LinuxHasNoRuntimeForTheModel)
{
    const auto loaded = loadSpeakerEmbeddingModel(kModelPath);
    ASSERT_FALSE(loaded.has_value());
    EXPECT_EQ(loaded.error().errorDescription(), u"The speaker model could not be loaded: SpeakerEmbedding.aimodel"_s);
}

class CoreAISpeakerDiarizer_Run : public ::testing::Test {
protected:
    testing::SpeechFixtures fixtures;
    std::shared_ptr<std::vector<size_t>> inputs = std::make_shared<std::vector<size_t>>();
    std::shared_ptr<int> loads = std::make_shared<int>(0);
};

TEST_F(CoreAISpeakerDiarizer_Run, ModelThatCannotLoadFailsBeforeAnyAudioIsRead)
{
    const CoreAISpeakerDiarizer diarizer(kModelPath, AcousticSpeakerDiarizer(), &unloadable);
    const auto result = diarizer.diarize(fixtures.folder() + u"/missing.wav"_s, std::nullopt, {});
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error(), SpeakerDiarizationError::modelUnavailable(u"SpeakerEmbedding.aimodel"_s));
}

TEST_F(CoreAISpeakerDiarizer_Run, ExcerptsAreThreeSecondsAtTheModelRate)
{
    // Given a 48 kHz recording and a model that notes its inputs
    const QString wav = fixtures.spoken(u"The budget for the second quarter is slightly above our forecast, mostly "
                                        u"because of travel and the new servers."_s);
    const QString high = fixtures.converted(wav, u"wav"_s, 48000);
    const CoreAISpeakerDiarizer diarizer(kModelPath, AcousticSpeakerDiarizer(AcousticDiarizationConfiguration::modelDefaults()),
                                         ScriptedSpeakerModel::loader(&acousticAnswer, inputs, loads));
    // When
    const auto embedded = diarizer.windowEmbeddings(high, std::nullopt, {});
    // Then one model run per window; windows away from the ends hear 3 s at 16 kHz, the first less
    ASSERT_TRUE(embedded.has_value()) << embedded.error().errorDescription().toStdString();
    ASSERT_GT(embedded->windows.size(), 8u);
    EXPECT_EQ(*loads, 1);
    ASSERT_EQ(inputs->size(), embedded->windows.size());
    EXPECT_EQ(embedded->vectors.size(), embedded->windows.size());
    EXPECT_LT(inputs->front(), 48000u);
    EXPECT_NEAR(double((*inputs)[inputs->size() / 2]), 48000.0, 2.0);
}

TEST_F(CoreAISpeakerDiarizer_Run, ResultCarriesTheModelKind)
{
    // Given the two-voice meeting
    const testing::Conversation conversation = fixtures.conversation(testing::twoVoiceMeeting());
    ASSERT_FALSE(conversation.path.isEmpty());
    const CoreAISpeakerDiarizer diarizer(kModelPath, AcousticSpeakerDiarizer(AcousticDiarizationConfiguration::modelDefaults()),
                                         ScriptedSpeakerModel::loader(&acousticAnswer, inputs, loads));
    // When
    const auto result = diarizer.diarize(conversation.path, std::nullopt, {});
    // Then
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->embeddingKind, SpeakerEmbeddingKind::coreAIModel(u"SpeakerEmbedding-v1"_s));
    ASSERT_FALSE(result->turns.empty());
    EXPECT_EQ(result->turns.front().speaker, 1);
}

/// A diarizer answering from a script, counting its calls.
class ScriptedDiarizer final : public SpeakerDiarizationService {
public:
    ScriptedDiarizer(std::expected<SpeakerDiarizationResult, SpeakerDiarizationError> answer, std::shared_ptr<int> calls)
        : m_answer(std::move(answer)), m_calls(std::move(calls))
    {
    }
    std::expected<SpeakerDiarizationResult, SpeakerDiarizationError> diarize(const QString&, const std::optional<DiarizationHints>&,
                                                                             std::stop_token) const override
    {
        ++*m_calls;
        return m_answer;
    }

private:
    std::expected<SpeakerDiarizationResult, SpeakerDiarizationError> m_answer;
    std::shared_ptr<int> m_calls;
};

SpeakerDiarizationResult resultOfKind(SpeakerEmbeddingKind kind)
{
    SpeakerDiarizationResult result;
    result.turns = {{0, 2, 1}};
    result.speakerCount = 1;
    result.embeddingKind = std::move(kind);
    return result;
}

struct FallbackCase {
    std::string name;
    std::expected<SpeakerDiarizationResult, SpeakerDiarizationError> primary;
    std::expected<SpeakerDiarizationResult, SpeakerDiarizationError> fallback;
    std::expected<SpeakerDiarizationResult, SpeakerDiarizationError> expected;
    int fallbackCalls;
};

class FallbackSpeakerDiarizer_Run : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(FallbackSpeakerDiarizer_Run, FallsBackOnAnyFailureButCancellation)
{
    auto primaryCalls = std::make_shared<int>(0);
    auto fallbackCalls = std::make_shared<int>(0);
    const FallbackSpeakerDiarizer diarizer(std::make_unique<ScriptedDiarizer>(GetParam().primary, primaryCalls),
                                           std::make_unique<ScriptedDiarizer>(GetParam().fallback, fallbackCalls));
    EXPECT_EQ(diarizer.diarize(u"meeting.m4a"_s, std::nullopt, {}), GetParam().expected);
    EXPECT_EQ(*primaryCalls, 1);
    EXPECT_EQ(*fallbackCalls, GetParam().fallbackCalls);
}

const auto kModelResult = resultOfKind(SpeakerEmbeddingKind::coreAIModel(u"SpeakerEmbedding-v1"_s));
const auto kAcousticResult = resultOfKind(SpeakerEmbeddingKind::acoustic(1));
const auto kModelFailure = std::unexpected(SpeakerDiarizationError::modelUnavailable(u"embedding"_s));
const auto kAudioFailure = std::unexpected(SpeakerDiarizationError::audioUnreadable(u"damaged"_s));
const auto kCancelled = std::unexpected(SpeakerDiarizationError::cancelled());

INSTANTIATE_TEST_SUITE_P(Cases, FallbackSpeakerDiarizer_Run,
                         ::testing::Values(FallbackCase{"primary_succeeds", kModelResult, kAcousticResult, kModelResult, 0},
                                           FallbackCase{"model_fails", kModelFailure, kAcousticResult, kAcousticResult, 1},
                                           FallbackCase{"cancelled_never_falls_back", kCancelled, kAcousticResult, kCancelled, 0},
                                           FallbackCase{"both_fail_reports_the_fallback", kModelFailure, kAudioFailure, kAudioFailure, 1}),
                         [](const auto& info) { return info.param.name; });

TEST(SpeakerDiarizerSelector_Engine, LinuxRunsTheAcousticDiarizerAlone)
{
    // Given a resource folder that holds the model file
    QTemporaryDir resources;
    QFile model(QDir(resources.path()).filePath(u"SpeakerEmbedding.aimodel"_s));
    ASSERT_TRUE(model.open(QIODevice::WriteOnly));
    model.close();
    // When / Then
    EXPECT_FALSE(SpeakerDiarizerSelector::modelRuntimeAvailable());
    EXPECT_EQ(SpeakerDiarizerSelector::preferredEngine(resources.path()), SpeakerDiarizerSelector::Engine::acoustic());
    const auto diarizer = SpeakerDiarizerSelector::makeDiarizer(SpeakerDiarizerSelector::Engine::coreAI(model.fileName()));
    EXPECT_NE(dynamic_cast<const AcousticSpeakerDiarizer*>(diarizer.get()), nullptr);
    const auto embedder = SpeakerDiarizerSelector::makeEmbedder(SpeakerDiarizerSelector::Engine::coreAI(model.fileName()));
    EXPECT_EQ(embedder->expectedKind(), SpeakerEmbeddingKind::acoustic(1));
}

} // namespace
} // namespace tessaro
