#include "speakers/SpeakerEmbedderError.h"
#include "speakers/SpeakerEmbedding.h"

#include <QJsonDocument>
#include <QSet>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;

QJsonValue parsed(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

struct IdentifierCase {
    std::string name;
    QString text;
    std::optional<SpeakerEmbeddingKind> kind;
};

class SpeakerEmbeddingKind_Identifier : public ::testing::TestWithParam<IdentifierCase> {};

TEST_P(SpeakerEmbeddingKind_Identifier, ParsesTheStringForm)
{
    EXPECT_EQ(SpeakerEmbeddingKind::fromIdentifier(GetParam().text), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpeakerEmbeddingKind_Identifier,
    ::testing::Values(
        IdentifierCase{"acoustic_one", u"acoustic:1"_s, SpeakerEmbeddingKind::acoustic(1)},
        IdentifierCase{"acoustic_negative", u"acoustic:-3"_s, SpeakerEmbeddingKind::acoustic(-3)},
        IdentifierCase{"acoustic_plus_sign", u"acoustic:+2"_s, SpeakerEmbeddingKind::acoustic(2)},
        IdentifierCase{"acoustic_alone", u"acoustic:"_s, std::nullopt},
        IdentifierCase{"acoustic_v1", u"acoustic:v1"_s, std::nullopt},
        IdentifierCase{"acoustic_sign_alone", u"acoustic:-"_s, std::nullopt},
        IdentifierCase{"acoustic_with_space", u"acoustic: 1"_s, std::nullopt},
        IdentifierCase{"acoustic_beyond_64_bits", u"acoustic:9223372036854775808"_s, std::nullopt},
        IdentifierCase{"model", u"coreAIModel:SpeakerEmbedding-v1"_s, SpeakerEmbeddingKind::coreAIModel(u"SpeakerEmbedding-v1"_s)},
        IdentifierCase{"model_empty_id", u"coreAIModel:"_s, SpeakerEmbeddingKind::coreAIModel(QString())},
        IdentifierCase{"system", u"system"_s, SpeakerEmbeddingKind::system()},
        IdentifierCase{"system_capitalised", u"System"_s, std::nullopt},
        IdentifierCase{"empty", QString(), std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(SpeakerEmbeddingKind_Identifier, RoundTripsEveryCase)
{
    for (const SpeakerEmbeddingKind& kind : {SpeakerEmbeddingKind::acoustic(1), SpeakerEmbeddingKind::system(),
                                             SpeakerEmbeddingKind::coreAIModel(u"SpeakerEmbedding-v1"_s)})
        EXPECT_EQ(SpeakerEmbeddingKind::fromIdentifier(kind.identifier()), kind) << kind.identifier().toStdString();
    EXPECT_EQ(SpeakerEmbeddingKind::acoustic(1).identifier(), u"acoustic:1"_s);
    EXPECT_EQ(SpeakerEmbeddingKind::coreAIModel(u"SpeakerEmbedding-v1"_s).identifier(), u"coreAIModel:SpeakerEmbedding-v1"_s);
}

TEST(SpeakerEmbeddingKind_ModelKind, IsTheFileNameAndVersionOne)
{
    EXPECT_EQ(SpeakerEmbeddingKind::modelKind(u"/opt/res/SpeakerEmbedding.aimodel"_s),
              SpeakerEmbeddingKind::coreAIModel(u"SpeakerEmbedding-v1"_s));
}

TEST(SpeakerEmbeddingKind_Hash, DiffersByCaseAndPayload)
{
    const QSet<SpeakerEmbeddingKind> kinds{SpeakerEmbeddingKind::acoustic(1), SpeakerEmbeddingKind::acoustic(2),
                                           SpeakerEmbeddingKind::system(), SpeakerEmbeddingKind::coreAIModel(u"a"_s),
                                           SpeakerEmbeddingKind::coreAIModel(u"a"_s)};
    EXPECT_EQ(kinds.size(), 4);
    EXPECT_EQ(qHash(SpeakerEmbeddingKind::acoustic(1)), qHash(SpeakerEmbeddingKind::acoustic(1)));
}

struct JsonCase {
    std::string name;
    const char* json;
    std::optional<SpeakerEmbeddingKind> kind; ///< none: decoding fails
    QString error;                            ///< checked when not empty
};

class SpeakerEmbeddingKind_Json : public ::testing::TestWithParam<JsonCase> {};

TEST_P(SpeakerEmbeddingKind_Json, DecodesExactlyOneCase)
{
    const auto decoded = SpeakerEmbeddingKind::fromJson(parsed(GetParam().json));
    if (GetParam().kind) {
        ASSERT_TRUE(decoded.has_value()) << decoded.error().toStdString();
        EXPECT_EQ(*decoded, *GetParam().kind);
    } else {
        ASSERT_FALSE(decoded.has_value());
        if (!GetParam().error.isEmpty()) {
            EXPECT_EQ(decoded.error(), GetParam().error);
        }
    }
}

const QString kKeyCountError = u"Invalid number of keys found, expected one."_s;

INSTANTIATE_TEST_SUITE_P(
    Cases, SpeakerEmbeddingKind_Json,
    ::testing::Values(
        JsonCase{"system", R"({"system":{}})", SpeakerEmbeddingKind::system(), {}},
        JsonCase{"system_content_ignored", R"({"system":{"x":1}})", SpeakerEmbeddingKind::system(), {}},
        JsonCase{"system_not_an_object", R"({"system":true})", std::nullopt, {}},
        JsonCase{"acoustic", R"({"acoustic":{"version":1}})", SpeakerEmbeddingKind::acoustic(1), {}},
        JsonCase{"acoustic_beside_unknown_key", R"({"acoustic":{"version":2},"other":5})", SpeakerEmbeddingKind::acoustic(2), {}},
        JsonCase{"acoustic_without_version", R"({"acoustic":{}})", std::nullopt, {}},
        JsonCase{"acoustic_fractional_version", R"({"acoustic":{"version":1.5}})", std::nullopt, {}},
        JsonCase{"acoustic_text_version", R"({"acoustic":{"version":"1"}})", std::nullopt, {}},
        JsonCase{"model", R"({"coreAIModel":{"id":"SpeakerEmbedding-v1"}})",
                 SpeakerEmbeddingKind::coreAIModel(u"SpeakerEmbedding-v1"_s), {}},
        JsonCase{"model_numeric_id", R"({"coreAIModel":{"id":3}})", std::nullopt, {}},
        JsonCase{"empty_object", R"({})", std::nullopt, kKeyCountError},
        JsonCase{"two_cases", R"({"acoustic":{"version":1},"system":{}})", std::nullopt, kKeyCountError}),
    [](const auto& info) { return info.param.name; });

TEST(SpeakerEmbedding_Json, StoredFormRoundTrips)
{
    // Given the stored form of an acoustic embedding
    const QJsonValue stored = parsed(R"({"vector":[0.12,-0.5],"kind":{"acoustic":{"version":1}}})");
    // When
    const auto embedding = SpeakerEmbedding::fromJson(stored);
    // Then
    ASSERT_TRUE(embedding.has_value());
    EXPECT_EQ(embedding->vector, (std::vector<float>{0.12f, -0.5f}));
    EXPECT_EQ(embedding->kind, SpeakerEmbeddingKind::acoustic(1));
    EXPECT_EQ(SpeakerEmbedding::fromJson(embedding->toJson()), *embedding);
    EXPECT_FALSE(SpeakerEmbedding::fromJson(parsed(R"({"vector":[1]})")).has_value());
    EXPECT_FALSE(SpeakerEmbedding::fromJson(parsed(R"({"kind":{"system":{}}})")).has_value());
}

TEST(SpeakerEmbedding_Normalize, ScalesToUnitLengthOrGivesNone)
{
    EXPECT_THAT(*SpeakerEmbedding::normalize(std::vector<float>{3, 4}), ElementsAre(0.6f, 0.8f));
    EXPECT_FALSE(SpeakerEmbedding::normalize(std::vector<float>{0, 0}).has_value());
    EXPECT_FALSE(SpeakerEmbedding::normalize(std::vector<float>{1, std::numeric_limits<float>::infinity()}).has_value());
    EXPECT_FALSE(SpeakerEmbedding::normalize(std::vector<float>{1, std::numeric_limits<float>::quiet_NaN()}).has_value());
    EXPECT_FALSE(SpeakerEmbedding::normalize(std::vector<float>{}).has_value());
}

struct CosineCase {
    std::string name;
    std::vector<float> a;
    std::vector<float> b;
    float similarity;
};

class SpeakerEmbedding_Cosine : public ::testing::TestWithParam<CosineCase> {};

TEST_P(SpeakerEmbedding_Cosine, ComparesDirections)
{
    EXPECT_NEAR(SpeakerEmbedding::cosineSimilarity(GetParam().a, GetParam().b), GetParam().similarity, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpeakerEmbedding_Cosine,
    ::testing::Values(CosineCase{"orthogonal", {1, 0}, {0, 1}, 0},
                      CosineCase{"itself", {0.3f, -2, 5}, {0.3f, -2, 5}, 1},
                      CosineCase{"opposite", {1, 2}, {-1, -2}, -1},
                      CosineCase{"lengths_differ", {1, 2}, {1, 2, 3}, 0},
                      CosineCase{"zero_vector", {0, 0}, {1, 1}, 0},
                      CosineCase{"empty", {}, {}, 0}),
    [](const auto& info) { return info.param.name; });

struct AverageCase {
    std::string name;
    std::vector<std::vector<float>> vectors;
    SpeakerEmbeddingKind kind;
    std::optional<std::vector<float>> average;
};

class SpeakerEmbedding_Average : public ::testing::TestWithParam<AverageCase> {};

TEST_P(SpeakerEmbedding_Average, PointsAlongTheMean)
{
    const auto average = SpeakerEmbedding::average(GetParam().vectors, GetParam().kind);
    ASSERT_EQ(average.has_value(), GetParam().average.has_value());
    if (!average)
        return;
    ASSERT_EQ(average->size(), GetParam().average->size());
    for (size_t i = 0; i < average->size(); ++i)
        EXPECT_NEAR((*average)[i], (*GetParam().average)[i], 1e-3) << i;
}

const SpeakerEmbeddingKind kModel = SpeakerEmbeddingKind::coreAIModel(u"SpeakerEmbedding-v1"_s);
const SpeakerEmbeddingKind kAcoustic = SpeakerEmbeddingKind::acoustic(1);

INSTANTIATE_TEST_SUITE_P(
    Cases, SpeakerEmbedding_Average,
    ::testing::Values(
        AverageCase{"empty_list", {}, kModel, std::nullopt},
        AverageCase{"model_vectors_weigh_alike", {{1, 0}, {0, 1}}, kModel, std::vector<float>{0.7071f, 0.7071f}},
        AverageCase{"model_vectors_normalised_first", {{2, 0}, {0, 1}}, kModel, std::vector<float>{0.7071f, 0.7071f}},
        AverageCase{"acoustic_longer_weighs_more", {{2, 0}, {0, 1}}, kAcoustic, std::vector<float>{0.894f, 0.447f}},
        AverageCase{"lengths_differ", {{1, 0}, {1, 0, 0}}, kAcoustic, std::nullopt},
        AverageCase{"zero_model_vector_skipped", {{0, 0, 0}, {1, 0}}, kModel, std::vector<float>{1, 0}},
        AverageCase{"zero_acoustic_vector_kept_and_adds_nothing", {{0, 0}, {0, 3}}, kAcoustic, std::vector<float>{0, 1}},
        AverageCase{"zero_acoustic_vector_of_other_length_fails", {{0, 0, 0}, {0, 3}}, kAcoustic, std::nullopt},
        AverageCase{"empty_and_not_finite_skipped", {{}, {1, std::numeric_limits<float>::infinity()}, {0, 2}}, kAcoustic,
                    std::vector<float>{0, 1}},
        AverageCase{"only_zero_acoustic", {{0, 0}}, kAcoustic, std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(SpeakerEmbedding_AcousticVector, WeighsCoefficientsOneToEleven)
{
    // Given window embeddings of 11, 12 and 13 values
    std::vector<float> thirteen(13);
    for (size_t i = 0; i < thirteen.size(); ++i)
        thirteen[i] = float(i);
    // When / Then
    EXPECT_TRUE(SpeakerEmbedding::acousticVector(std::span(thirteen).first(11)).empty());
    const std::vector<float> fromTwelve = SpeakerEmbedding::acousticVector(std::span(thirteen).first(12));
    const std::vector<float> fromThirteen = SpeakerEmbedding::acousticVector(thirteen);
    EXPECT_EQ(fromThirteen, (std::vector<float>{2, 6, 12, 20, 30, 42, 56, 72, 90, 110, 132}));
    EXPECT_EQ(fromTwelve, fromThirteen);
}

TEST(SpeakerEmbedderError_Description, NamesTheWholeSecondsRequired)
{
    const SpeakerEmbedderError error = SpeakerEmbedderError::notEnoughSpeech(2.5, 4.0);
    EXPECT_EQ(error.errorDescription(), u"Not enough speech to recognize the voice. Record at least 4 seconds of talking."_s);
    EXPECT_EQ(SpeakerEmbedderError::notEnoughSpeech(3.5, 3.2).errorDescription(),
              u"Not enough speech to recognize the voice. Record at least 4 seconds of talking."_s);
    EXPECT_EQ(error, SpeakerEmbedderError::notEnoughSpeech(2.5, 4.0));
    EXPECT_NE(error, SpeakerEmbedderError::notEnoughSpeech(3.0, 4.0));
    EXPECT_FALSE(error.isCancellation());
    EXPECT_TRUE(SpeakerEmbedderError::analysis(SpeakerDiarizationError::cancelled()).isCancellation());
    EXPECT_EQ(SpeakerEmbedderError::analysis(SpeakerDiarizationError::audioUnreadable(u"no such file"_s)).errorDescription(),
              u"Could not read the recorded audio: no such file"_s);
}

} // namespace
} // namespace tessaro
