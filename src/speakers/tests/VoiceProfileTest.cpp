#include "speakers/VoiceProfile.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cmath>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

VoiceProfile ana()
{
    const QDateTime created(QDate(2026, 3, 5), QTime(9, 30, 15, 250), Qt::UTC);
    return VoiceProfile{QUuid::fromString(u"6f1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d"_s), u"Ana"_s, false,
                        {0.6f, -0.8f}, SpeakerEmbeddingKind::acoustic(1), 3, created, created.addSecs(3600)};
}

QJsonObject anaJson()
{
    return ana().toJson();
}

TEST(VoiceProfileTest, Json_RoundTripsAndWritesEveryKey)
{
    // Given a profile
    const VoiceProfile profile = ana();

    // When it is encoded and decoded again
    const QJsonObject json = profile.toJson();
    const auto decoded = VoiceProfile::fromJson(json);

    // Then it is the same profile, written with upper-case id and reference-date seconds
    ASSERT_TRUE(decoded) << decoded.error().toStdString();
    EXPECT_EQ(*decoded, profile);
    EXPECT_EQ(json.value(u"id"_s).toString(), u"6F1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D"_s);
    EXPECT_EQ(json.keys(), (QStringList{u"createdAt"_s, u"embedding"_s, u"embeddingKind"_s, u"id"_s, u"isMe"_s,
                                        u"name"_s, u"sampleCount"_s, u"updatedAt"_s}));
    EXPECT_DOUBLE_EQ(json.value(u"createdAt"_s).toDouble(), 794395815.25); // 2026-03-05 09:30:15.25 UTC
}

struct DecodeCase {
    const char* name;
    std::function<void(QJsonObject&)> change;
    bool decodes;
};

class VoiceProfileDecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(VoiceProfileDecodeTest, Decode_RequiresEveryKeyWithItsType)
{
    // Given the JSON of a profile, changed as the case says
    QJsonObject json = anaJson();
    GetParam().change(json);

    // When it is decoded
    const auto decoded = VoiceProfile::fromJson(json);

    // Then it decodes only when every key is there with its type
    EXPECT_EQ(decoded.has_value(), GetParam().decodes);
}

INSTANTIATE_TEST_SUITE_P(
    VoiceProfile, VoiceProfileDecodeTest,
    ::testing::Values(
        DecodeCase{"unchanged", [](QJsonObject&) {}, true},
        DecodeCase{"unknownKeyIgnored", [](QJsonObject& j) { j.insert(u"colour"_s, u"blue"_s); }, true},
        DecodeCase{"withoutSampleCount", [](QJsonObject& j) { j.remove(u"sampleCount"_s); }, false},
        DecodeCase{"isMeAsText", [](QJsonObject& j) { j.insert(u"isMe"_s, u"true"_s); }, false},
        DecodeCase{"fractionalSampleCount", [](QJsonObject& j) { j.insert(u"sampleCount"_s, 1.5); }, false},
        DecodeCase{"idNotUuid", [](QJsonObject& j) { j.insert(u"id"_s, u"ana"_s); }, false},
        DecodeCase{"embeddingWithText",
                   [](QJsonObject& j) {
                       QJsonArray mixed;
                       mixed.append(1);
                       mixed.append(u"x"_s);
                       j.insert(u"embedding"_s, mixed);
                   },
                   false},
        DecodeCase{"kindWithTwoCases",
                   [](QJsonObject& j) {
                       j.insert(u"embeddingKind"_s,
                                QJsonObject{{u"acoustic"_s, QJsonObject{{u"version"_s, 1}}}, {u"system"_s, QJsonObject{}}});
                   },
                   false},
        DecodeCase{"withoutUpdatedAt", [](QJsonObject& j) { j.remove(u"updatedAt"_s); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VoiceProfileTest, Equality_ComparesEveryField)
{
    // Given a profile and copies that differ in one field
    const VoiceProfile profile = ana();
    VoiceProfile later = profile;
    later.updatedAt = later.updatedAt.addMSecs(1);
    VoiceProfile longer = profile;
    longer.embedding.push_back(0);
    VoiceProfile notANumber = profile;
    notANumber.embedding[0] = std::nanf("");

    // Then none of them is equal to it, and a NaN is not equal to itself
    EXPECT_EQ(profile, ana());
    EXPECT_NE(profile, later);
    EXPECT_NE(profile, longer);
    EXPECT_NE(notANumber, notANumber);
}

} // namespace
} // namespace tessaro
