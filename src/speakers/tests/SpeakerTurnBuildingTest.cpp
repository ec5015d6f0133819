#include "speakers/internal/SpeakerTurnBuilding.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaro {
namespace {

using Turns = std::vector<SpeakerTurn>;
const AcousticDiarizationConfiguration kDefaults = AcousticDiarizationConfiguration::defaults();

struct LayoutCase {
    std::string name;
    std::vector<double> midpoints;
    std::vector<int> labels;
    Turns turns;
};

class SpeakerTurnBuilding_Turns : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(SpeakerTurnBuilding_Turns, LayTurnsAroundWindowMidpoints)
{
    EXPECT_EQ(SpeakerTurnBuilding::turns(GetParam().midpoints, GetParam().labels, kDefaults), GetParam().turns);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpeakerTurnBuilding_Turns,
    ::testing::Values(
        LayoutCase{"two_speakers", {0.75, 1.25, 1.75, 2.25}, {0, 0, 1, 1}, {{0.5, 1.5, 1}, {1.5, 2.5, 2}}},
        LayoutCase{"first_turn_clamped_at_zero", {0.1}, {0}, {{0, 0.35, 1}}},
        LayoutCase{"gap_above_limit_splits", {1.0, 4.0}, {0, 0}, {{0.75, 1.25, 1}, {3.75, 4.25, 1}}},
        LayoutCase{"gap_within_limit_joins", {1.0, 3.4}, {0, 0}, {{0.75, 3.65, 1}}},
        LayoutCase{"labels_shorter_than_midpoints", {0.75, 1.25, 1.75}, {2}, {{0.5, 1.0, 3}}},
        LayoutCase{"no_windows", {}, {}, {}}),
    [](const auto& info) { return info.param.name; });

TEST(SpeakerTurnBuilding_Renumber, NumbersSpeakersByFirstAppearance)
{
    // Given labels 1, 1, 0 at three midpoints
    const Turns laid = SpeakerTurnBuilding::turns(std::vector<double>{0.75, 1.25, 1.75}, std::vector<int>{1, 1, 0}, kDefaults);
    ASSERT_EQ(laid, (Turns{{0.5, 1.5, 2}, {1.5, 2.0, 1}}));
    // When
    const Turns renumbered = SpeakerTurnBuilding::renumberSpeakers(laid);
    // Then
    EXPECT_EQ(renumbered, (Turns{{0.5, 1.5, 1}, {1.5, 2.0, 2}}));
    EXPECT_EQ(SpeakerTurnBuilding::speakerCount(renumbered), 2);
}

struct AbsorbCase {
    std::string name;
    Turns turns;
    Turns absorbed;
};

class SpeakerTurnBuilding_Absorb : public ::testing::TestWithParam<AbsorbCase> {};

TEST_P(SpeakerTurnBuilding_Absorb, ShortTurnsJoinANeighbour)
{
    EXPECT_EQ(SpeakerTurnBuilding::absorbShortTurns(GetParam().turns, kDefaults), GetParam().absorbed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpeakerTurnBuilding_Absorb,
    ::testing::Values(
        AbsorbCase{"between_turns_of_one_speaker_all_merge", {{0, 4, 1}, {4, 4.5, 2}, {4.5, 8, 1}}, {{0, 8, 1}}},
        AbsorbCase{"joins_the_longer_next", {{0, 4, 1}, {4, 4.5, 3}, {4.5, 10.5, 2}}, {{0, 4, 1}, {4, 10.5, 2}}},
        AbsorbCase{"joins_the_longer_previous", {{0, 6, 1}, {6, 6.5, 3}, {6.5, 10.5, 2}}, {{0, 6.5, 1}, {6.5, 10.5, 2}}},
        AbsorbCase{"equal_neighbours_take_the_previous", {{0, 4, 1}, {4, 4.5, 3}, {4.5, 8.5, 2}}, {{0, 4.5, 1}, {4.5, 8.5, 2}}},
        AbsorbCase{"neighbours_too_far_stay", {{0, 4, 1}, {6.5, 7, 2}, {9.5, 12, 1}}, {{0, 4, 1}, {6.5, 7, 2}, {9.5, 12, 1}}},
        AbsorbCase{"only_turn_stays", {{0, 0.5, 1}}, {{0, 0.5, 1}}},
        AbsorbCase{"shortest_goes_first", {{0, 3, 1}, {3, 3.8, 2}, {3.8, 4.2, 3}, {4.2, 9, 1}}, {{0, 9, 1}}},
        AbsorbCase{"reversed_turn_counts_as_empty", {{0, 4, 1}, {4.2, 4.1, 2}, {4.1, 4.3, 2}}, {{0, 4.3, 1}}}),
    [](const auto& info) { return info.param.name; });

struct SnapCase {
    std::string name;
    Turns turns;
    std::vector<double> changes;
    Turns snapped;
};

class SpeakerTurnBuilding_Snap : public ::testing::TestWithParam<SnapCase> {};

TEST_P(SpeakerTurnBuilding_Snap, MovesChangesOntoHintedInstants)
{
    EXPECT_EQ(SpeakerTurnBuilding::snapBoundaries(GetParam().turns, GetParam().changes, kDefaults), GetParam().snapped);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpeakerTurnBuilding_Snap,
    ::testing::Values(
        SnapCase{"equal_distance_takes_the_earlier_listed", {{0, 10, 1}, {10, 20, 2}}, {10.5, 9.5}, {{0, 10.5, 1}, {10.5, 20, 2}}},
        SnapCase{"too_far_stays", {{0, 10, 1}, {10, 20, 2}}, {11.2}, {{0, 10, 1}, {10, 20, 2}}},
        SnapCase{"not_after_the_earlier_start_stays", {{9.6, 10, 1}, {10, 20, 2}}, {9.5}, {{9.6, 10, 1}, {10, 20, 2}}},
        SnapCase{"gap_boundary_is_its_middle", {{0, 9, 1}, {11, 20, 2}}, {10.9}, {{0, 10.9, 1}, {10.9, 20, 2}}},
        SnapCase{"same_speaker_never_moves", {{0, 10, 1}, {12, 20, 1}}, {10.5}, {{0, 10, 1}, {12, 20, 1}}},
        SnapCase{"one_turn_unchanged", {{0, 10, 1}}, {5}, {{0, 10, 1}}}),
    [](const auto& info) { return info.param.name; });

TEST(SpeakerTurnBuilding_Embeddings, WindowsGoToTheTurnHoldingOrNearestThem)
{
    // Given three windows, one exactly on the boundary, one after the last turn
    const Turns turns{{0, 2, 1}, {2, 4, 2}};
    const std::vector<double> midpoints{1.0, 2.0, 5.0};
    const std::vector<std::vector<float>> vectors{{1, 0}, {3, 0}, {0, 1}};
    // When
    const auto embeddings = SpeakerTurnBuilding::speakerEmbeddings(midpoints, vectors, turns, SpeakerEmbeddingKind::acoustic(1));
    // Then the boundary window belongs to the earlier turn; the late one to the nearest turn
    ASSERT_EQ(embeddings.size(), 2u);
    EXPECT_EQ(embeddings.at(1), (std::vector<float>{1, 0}));
    EXPECT_EQ(embeddings.at(2), (std::vector<float>{0, 1}));
}

TEST(SpeakerTurnBuilding_Result, LeavesEmbeddingsOutUnlessEveryWindowHasAVector)
{
    const std::vector<double> midpoints{0.75, 1.25, 1.75, 2.25};
    const std::vector<int> labels{0, 0, 1, 1};
    const std::vector<std::vector<float>> vectors{{1, 0}, {1, 0}, {0, 1}, {0, 1}};
    const SpeakerEmbeddingKind kind = SpeakerEmbeddingKind::acoustic(1);

    const SpeakerDiarizationResult full = SpeakerTurnBuilding::result(midpoints, labels, vectors, {}, kind, kDefaults);
    const SpeakerDiarizationResult partial =
        SpeakerTurnBuilding::result(midpoints, labels, std::span(vectors).first(3), {}, kind, kDefaults);

    EXPECT_EQ(full.turns, (Turns{{0.5, 1.5, 1}, {1.5, 2.5, 2}}));
    EXPECT_EQ(full.speakerCount, 2);
    EXPECT_EQ(full.speakerEmbeddings.size(), 2u);
    EXPECT_EQ(partial.turns, full.turns);
    EXPECT_TRUE(partial.speakerEmbeddings.empty());
}

} // namespace
} // namespace tessaro
