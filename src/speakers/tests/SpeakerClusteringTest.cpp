#include "speakers/internal/SpeakerClustering.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tessaro {
namespace {

using namespace SpeakerClustering;
using Vectors2 = std::vector<std::vector<float>>;

Configuration defaults()
{
    return Configuration::defaults();
}

/// `count` vectors around `centre`, spread deterministically by ±`spread` in each dimension.
Vectors2 around(std::vector<float> centre, int count, float spread)
{
    Vectors2 vectors;
    for (int i = 0; i < count; ++i) {
        std::vector<float> v = centre;
        for (size_t d = 0; d < v.size(); ++d)
            v[d] += spread * std::sin(float(i * 7 + int(d) * 3 + 1));
        vectors.push_back(v);
    }
    return vectors;
}

Vectors2 joined(std::initializer_list<Vectors2> parts)
{
    Vectors2 all;
    for (const Vectors2& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(SpeakerClustering_Cluster, TrivialInputs)
{
    EXPECT_EQ(cluster(Vectors2{}, defaults(), {}), std::vector<int>{});
    EXPECT_EQ(cluster(Vectors2{{}, {}}, defaults(), {}), std::vector<int>{});
    EXPECT_EQ(cluster(Vectors2{{1, 2}}, defaults(), {}), std::vector<int>{0});
    // Two windows make no large cluster (the least size is 3), so they are one voice.
    EXPECT_EQ(cluster(Vectors2{{1, 0}, {-1, 5}}, defaults(), {}), (std::vector<int>{0, 0}));
}

TEST(SpeakerClustering_Cluster, TwoSeparateVoicesInTurns)
{
    // Given two well-separated voices, speaking in four turns of ten windows
    const Vectors2 a = around({5, 0, 1}, 10, 0.3f);
    const Vectors2 b = around({-5, 2, 0}, 10, 0.3f);
    const Vectors2 vectors = joined({a, b, a, b});
    // When
    const auto labels = cluster(vectors, defaults(), {});
    // Then
    ASSERT_TRUE(labels.has_value());
    std::vector<int> expected;
    for (int turn = 0; turn < 4; ++turn)
        expected.insert(expected.end(), 10, turn % 2);
    EXPECT_EQ(*labels, expected);
}

TEST(SpeakerClustering_Cluster, StopsWhenAsked)
{
    std::stop_source source;
    source.request_stop();
    EXPECT_FALSE(cluster(around({1, 2}, 20, 1), defaults(), source.get_token()).has_value());
}

TEST(SpeakerClustering_Relabel, FirstDistinctValueBecomesZero)
{
    EXPECT_EQ(relabelByFirstAppearance(std::vector<int>{7, 7, 3, 9, 3, 7}), (std::vector<int>{0, 0, 1, 2, 1, 0}));
    EXPECT_TRUE(relabelByFirstAppearance(std::vector<int>{}).empty());
}

struct BlockCase {
    std::string name;
    int count;
    int maxItems;
    size_t groups;
    size_t firstSize;
    size_t lastSize;
};

class SpeakerClustering_InitialGroups : public ::testing::TestWithParam<BlockCase> {};

TEST_P(SpeakerClustering_InitialGroups, PreGroupsLongInputsInBlocks)
{
    const std::vector<Group> groups = initialGroups(GetParam().count, GetParam().maxItems);
    ASSERT_EQ(groups.size(), GetParam().groups);
    EXPECT_EQ(groups.front().size(), GetParam().firstSize);
    EXPECT_EQ(groups.back().size(), GetParam().lastSize);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpeakerClustering_InitialGroups,
                         ::testing::Values(BlockCase{"each_window_alone", 600, 600, 600, 1, 1},
                                           BlockCase{"pairs", 1200, 600, 600, 2, 2},
                                           BlockCase{"last_block_shorter", 601, 600, 301, 2, 1}),
                         [](const auto& info) { return info.param.name; });

TEST(SpeakerClustering_Agglomerate, KeepsMergingWhileTooManyGroupsRemain)
{
    // Given 20 groups all farther apart than the threshold (unit vectors 18° apart)
    Vectors2 vectors;
    for (int i = 0; i < 20; ++i) {
        const float angle = float(i) * 0.3141593f;
        vectors.push_back({std::cos(angle), std::sin(angle)});
    }
    Configuration configuration = defaults();
    configuration.cosineThreshold = 0.01f;
    // When
    const auto groups = agglomerate(initialGroups(20, 600), vectors, configuration, {});
    // Then merging went on until 16 were left
    ASSERT_TRUE(groups.has_value());
    EXPECT_EQ(groups->size(), 16u);
}

struct AbsorbCase {
    std::string name;
    int total;        ///< windows in the recording
    size_t smallSize; ///< the size of the small cluster
    size_t groups;    ///< groups afterwards
};

class SpeakerClustering_Absorb : public ::testing::TestWithParam<AbsorbCase> {};

TEST_P(SpeakerClustering_Absorb, SmallClustersJoinTheNearestLargeOne)
{
    // Given a large cluster near (1, 0), another near (0, 1) and a small one near (1, 0.1)
    const int rest = GetParam().total - int(GetParam().smallSize);
    Vectors2 vectors;
    std::vector<Group> groups(3);
    for (int i = 0; i < rest; ++i) {
        groups[size_t(i % 2)].push_back(i);
        vectors.push_back(i % 2 == 0 ? std::vector<float>{1, 0} : std::vector<float>{0, 1});
    }
    for (size_t i = 0; i < GetParam().smallSize; ++i) {
        groups[2].push_back(int(vectors.size()));
        vectors.push_back({1, 0.1f});
    }
    // When
    const std::vector<Group> absorbed = absorbSmallClusters(groups, vectors, defaults());
    // Then
    ASSERT_EQ(absorbed.size(), GetParam().groups);
    if (absorbed.size() == 2) {
        EXPECT_EQ(absorbed[0].size(), groups[0].size() + GetParam().smallSize);
        EXPECT_EQ(absorbed[0].back(), groups[2].back());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SpeakerClustering_Absorb,
                         ::testing::Values(AbsorbCase{"three_of_two_hundred_join", 200, 3, 2},
                                           AbsorbCase{"three_of_a_hundred_stand", 100, 3, 3},
                                           AbsorbCase{"five_of_two_hundred_join", 200, 5, 2},
                                           AbsorbCase{"six_of_two_hundred_stand", 200, 6, 3}),
                         [](const auto& info) { return info.param.name; });

TEST(SpeakerClustering_Absorb, NoLargeGroupJoinsEverything)
{
    const Vectors2 vectors{{1, 0}, {0, 1}, {1, 1}};
    const std::vector<Group> absorbed = absorbSmallClusters({{0}, {1, 2}}, vectors, defaults());
    EXPECT_EQ(absorbed, (std::vector<Group>{{0, 1, 2}}));
}

struct TransitionCase {
    std::string name;
    std::string labels;          ///< one letter per window: its group
    std::string dissolved;       ///< the windows' groups afterwards ('.' for none)
};

class SpeakerClustering_Transitional : public ::testing::TestWithParam<TransitionCase> {};

TEST_P(SpeakerClustering_Transitional, BriefVisitorsBetweenTwoOthersDissolve)
{
    // Given groups from the letters; A near (1, 0), C near (0, 1), the rest in between
    const std::string& letters = GetParam().labels;
    std::vector<Group> groups;
    Vectors2 vectors;
    for (size_t i = 0; i < letters.size(); ++i) {
        const size_t g = size_t(letters[i] - 'A');
        if (groups.size() <= g)
            groups.resize(g + 1);
        groups[g].push_back(int(i));
        vectors.push_back(letters[i] == 'A' ? std::vector<float>{1, 0}
                          : letters[i] == 'C' ? std::vector<float>{0, 1}
                                              : std::vector<float>{0.9f, 0.2f});
    }
    // When
    const std::vector<Group> result = dissolveTransitionalClusters(groups, vectors, defaults());
    // Then
    std::string after(letters.size(), '.');
    for (size_t g = 0; g < result.size(); ++g) {
        for (int member : result[g])
            after[size_t(member)] = letters[size_t(result[g].front())];
    }
    EXPECT_EQ(after, GetParam().dissolved);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpeakerClustering_Transitional,
    ::testing::Values(TransitionCase{"between_two_others_moves_to_the_nearer", "AAABCCC", "AAAACCC"},
                      TransitionCase{"same_label_on_both_sides_stays", "AABAACCC", "AABAACCC"},
                      TransitionCase{"first_and_last_runs_stay", "BBAAACC", "BBAAACC"},
                      TransitionCase{"run_too_long_stays", "AAABBBCCC", "AAABBBCCC"}),
    [](const auto& info) { return info.param.name; });

TEST(SpeakerClustering_Separation, SevenClustersMergeDownToSix)
{
    // Given seven clusters far apart in the raw space
    std::vector<Group> groups;
    Vectors2 vectors;
    for (int c = 0; c < 7; ++c) {
        Group group;
        for (int i = 0; i < 4; ++i) {
            group.push_back(int(vectors.size()));
            vectors.push_back({float(c * 100) + float(i % 2), float(i / 2)});
        }
        groups.push_back(group);
    }
    // When
    const auto merged = mergeBySeparation(groups, vectors, defaults(), {});
    // Then the closest pair merged even though every separation is above the threshold
    ASSERT_TRUE(merged.has_value());
    EXPECT_EQ(merged->size(), 6u);
}

TEST(SpeakerClustering_Separation, ZeroThresholdOnlyEnforcesTheMaximum)
{
    const std::vector<Group> groups{{0, 1}, {2, 3}, {4, 5}};
    const Vectors2 vectors{{0, 0}, {0.1f, 0}, {0.05f, 0}, {0.1f, 0.01f}, {0, 0.02f}, {0.1f, 0}};
    Configuration configuration = defaults();
    configuration.separationThreshold = 0;
    EXPECT_EQ(mergeBySeparation(groups, vectors, configuration, {})->size(), 3u);
    configuration.separationThreshold = 3;
    EXPECT_EQ(mergeBySeparation(groups, vectors, configuration, {})->size(), 1u);
}

TEST(SpeakerClustering_SimilarCentroids, FewerWindowsTakeTheOtherLabel)
{
    const Vectors2 vectors{{1, 0}, {1, 0.01f}, {0.99f, 0}, {0, 1}};
    // Labels 0 (two windows) and 1 (one window) point the same way; 2 does not.
    EXPECT_EQ(mergeSimilarCentroids({0, 0, 1, 2}, vectors, 0.6f), (std::vector<int>{0, 0, 0, 2}));
    // Equal counts: the later label takes the earlier.
    EXPECT_EQ(mergeSimilarCentroids({1, 0, 2, 2}, Vectors2{{1, 0}, {1, 0}, {0, 1}, {0, 1}}, 0.6f),
              (std::vector<int>{0, 0, 2, 2}));
    // Nothing similar enough.
    EXPECT_EQ(mergeSimilarCentroids({0, 1}, Vectors2{{1, 0}, {0, 1}}, 0.6f), (std::vector<int>{0, 1}));
}

TEST(SpeakerClustering_Cosine, DistanceOfAZeroVectorIsOne)
{
    EXPECT_FLOAT_EQ(cosineDistance(std::vector<float>{0, 0}, std::vector<float>{1, 0}), 1.0f);
    EXPECT_FLOAT_EQ(cosineDistance(std::vector<float>{2, 0}, std::vector<float>{1, 0}), 0.0f);
    EXPECT_FLOAT_EQ(cosineDistance(std::vector<float>{1, 0}, std::vector<float>{-1, 0}), 2.0f);
}

TEST(SpeakerClustering_Standardize, EachDimensionHasZeroMeanAndUnitSpread)
{
    const Vectors2 standardized = standardize(Vectors2{{1, 5}, {3, 5}});
    EXPECT_EQ(standardized, (Vectors2{{-1, 0}, {1, 0}}));
    EXPECT_EQ(unitLength(Vectors2{{3, 4}, {0, 0}}), (Vectors2{{0.6f, 0.8f}, {0, 0}}));
}

} // namespace
} // namespace tessaro
