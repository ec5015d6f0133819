#include "speakers/ProfileMatching.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

const SpeakerEmbeddingKind model = SpeakerEmbeddingKind::coreAIModel(u"SpeakerEmbedding-v1"_s);

/// A unit vector of two values whose cosine with (1, 0) is `similarity`.
std::vector<float> at(float similarity)
{
    return {similarity, std::sqrt(1 - similarity * similarity)};
}

VoiceProfile profile(const char* name, bool isMe, std::vector<float> embedding, SpeakerEmbeddingKind kind = model)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    return VoiceProfile{QUuid::createUuid(), QString::fromUtf8(name), isMe, std::move(embedding), std::move(kind), 1, now, now};
}

/// The speaker-model thresholds the recognition service passes.
ProfileMatchInput input(std::map<qint64, std::vector<float>> voiceprints, std::vector<VoiceProfile> profiles)
{
    return ProfileMatchInput{std::move(voiceprints), {}, model, std::move(profiles), 0.62f, 0.55f, 0.05f, 10.0, {}};
}

TEST(ProfileMatchingTest, OtherKind_GivesNothing)
{
    // Given acoustic voiceprints and only model profiles
    auto in = input({{1, at(1)}}, {profile("You", true, {1, 0})});
    in.kind = SpeakerEmbeddingKind::acoustic(1);

    // Then nobody is the user and nobody is suggested
    EXPECT_EQ(matchProfiles(in), ProfileMatch{});
}

struct MeCase {
    const char* name;
    std::map<qint64, float> similarities; ///< per speaker, against the own profile
    std::map<qint64, double> talkTime;
    std::set<qint64> named;
    std::optional<qint64> me;
};

class ProfileMatchingMeTest : public ::testing::TestWithParam<MeCase> {};

TEST_P(ProfileMatchingMeTest, Me_IsTheClearBestUnnamedSpeakerWhoTalkedEnough)
{
    // Given speakers at the case's similarities to the user's own profile
    const MeCase& c = GetParam();
    std::map<qint64, std::vector<float>> voiceprints;
    for (const auto& [speaker, similarity] : c.similarities)
        voiceprints[speaker] = at(similarity);
    auto in = input(voiceprints, {profile("You", true, {1, 0})});
    in.talkTime = c.talkTime;
    in.namedSpeakers = c.named;

    // When they are matched
    const ProfileMatch match = matchProfiles(in);

    // Then the user is the case's speaker, and an own profile is never suggested
    EXPECT_EQ(match.meSpeaker, c.me);
    EXPECT_TRUE(match.suggestions.empty());
}

INSTANTIATE_TEST_SUITE_P(
    ProfileMatching, ProfileMatchingMeTest,
    ::testing::Values(MeCase{"oneSpeakerWhateverTheMargin", {{1, 0.9f}}, {}, {}, 1},
                      MeCase{"oneSpeakerLongEnough", {{1, 0.9f}}, {{1, 10.0}}, {}, 1},
                      MeCase{"oneSpeakerTooShort", {{1, 0.9f}}, {{1, 9.9}}, {}, std::nullopt},
                      MeCase{"leadBelowMargin", {{1, 0.70f}, {2, 0.67f}}, {}, {}, std::nullopt},
                      MeCase{"clearLead", {{1, 0.60f}, {2, 0.80f}}, {}, {}, 2},
                      MeCase{"belowThreshold", {{1, 0.61f}}, {}, {}, std::nullopt},
                      MeCase{"bestIsNamed", {{1, 0.9f}, {2, 0.3f}}, {}, {1}, std::nullopt},
                      MeCase{"equalScoresTakeTheLowerNumberAndHaveNoLead", {{3, 0.9f}, {2, 0.9f}}, {}, {}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileMatchingTest, Suggestions_StrongestPairsFirstEachProfileOnce)
{
    // Given speaker 2 matching A at 0.80 and B at 0.58, speaker 3 matching A at 0.75 (B far away)
    const VoiceProfile a = profile("A", false, {1, 0, 0});
    const VoiceProfile b = profile("B", false, {0, 1, 0});
    auto mix = [](float x, float y) { return std::vector<float>{x, y, std::sqrt(std::max(0.0f, 1 - x * x - y * y))}; };
    auto in = input({{2, mix(0.80f, 0.58f)}, {3, mix(0.75f, 0.1f)}}, {a, b});

    // When they are matched
    const ProfileMatch match = matchProfiles(in);

    // Then speaker 2 gets A, speaker 3 nothing (A is taken, B too far), B is not given to speaker 2
    ASSERT_EQ(match.suggestions.size(), 1u);
    EXPECT_EQ(match.suggestions.at(2).profileId, a.id);
    EXPECT_EQ(match.suggestions.at(2).name, u"A"_s);
    EXPECT_NEAR(match.suggestions.at(2).score, 0.80, 1e-5);
}

TEST(ProfileMatchingTest, Suggestions_SkipTheUserNamedSpeakersAndOtherLengths)
{
    // Given the user (speaker 1), a named speaker 2, speaker 3 of another length, all like A
    const VoiceProfile you = profile("You", true, {1, 0});
    const VoiceProfile a = profile("A", false, {1, 0});
    auto in = input({{1, {1, 0}}, {2, {0.8f, 0.6f}}, {3, {1, 0, 0}}}, {you, a});
    in.namedSpeakers = {2};

    // When they are matched
    const ProfileMatch match = matchProfiles(in);

    // Then speaker 1 is the user and A goes to nobody
    EXPECT_EQ(match.meSpeaker, 1);
    EXPECT_TRUE(match.suggestions.empty());
}

} // namespace
} // namespace tessaro
