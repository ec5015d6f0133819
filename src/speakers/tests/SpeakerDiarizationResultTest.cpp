#include "speakers/SpeakerDiarization.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaro {
namespace {

SpeakerDiarizationResult resultOf(std::vector<SpeakerTurn> turns, qint64 speakerCount)
{
    SpeakerDiarizationResult result;
    result.turns = std::move(turns);
    result.speakerCount = speakerCount;
    return result;
}

struct SpanCase {
    std::string name;
    std::vector<SpeakerTurn> turns;
    double start;
    double end;
    qint64 speaker;
};

class SpeakerDiarizationResult_SpeakerIndex : public ::testing::TestWithParam<SpanCase> {};

TEST_P(SpeakerDiarizationResult_SpeakerIndex, PicksTheSpeakerOfTheSpan)
{
    // Given
    const SpeakerDiarizationResult result = resultOf(GetParam().turns, 3);
    // When / Then
    EXPECT_EQ(result.speakerIndex(GetParam().start, GetParam().end), GetParam().speaker);
}

const std::vector<SpeakerTurn> kTwoTurns{{0, 5, 1}, {5, 10, 2}};

INSTANTIATE_TEST_SUITE_P(
    Cases, SpeakerDiarizationResult_SpeakerIndex,
    ::testing::Values(
        SpanCase{"wholly_inside_one_turn", kTwoTurns, 6, 8, 2},
        SpanCase{"equal_overlap_takes_the_smaller_number", kTwoTurns, 4, 6, 1},
        SpanCase{"equal_overlap_smaller_number_listed_second", {{0, 5, 2}, {5, 10, 1}}, 4, 6, 1},
        SpanCase{"greatest_overlap_wins", {{0, 1.6, 3}, {1.6, 2.2, 1}}, 1.2, 2.2, 1},
        SpanCase{"overlaps_of_one_speaker_add_up", {{0, 1, 1}, {1, 1.5, 2}, {1.5, 2, 1}}, 0.6, 1.9, 1},
        SpanCase{"zero_length_inside_a_turn", kTwoTurns, 7, 7, 2},
        SpanCase{"reversed_span", kTwoTurns, 9, 6, 2},
        SpanCase{"two_and_a_half_seconds_after_the_end", kTwoTurns, 12.5, 13, 2},
        SpanCase{"exactly_three_seconds_after_the_end", kTwoTurns, 13, 14, 2},
        SpanCase{"three_and_a_half_seconds_after_the_end", kTwoTurns, 13.5, 14, 0},
        SpanCase{"before_the_first_turn", {{4, 5, 1}}, 1, 2, 1},
        SpanCase{"equally_near_keeps_the_first_turn", {{0, 1, 2}, {3, 4, 1}}, 2, 2, 2},
        SpanCase{"no_turns", {}, 1, 2, 0}),
    [](const auto& info) { return info.param.name; });

struct UsableCase {
    std::string name;
    std::vector<SpeakerTurn> turns;
    qint64 speakerCount;
    qint64 minimum;
    std::vector<qint64> indexes;
};

class SpeakerDiarizationResult_SpeakerIndexes : public ::testing::TestWithParam<UsableCase> {};

TEST_P(SpeakerDiarizationResult_SpeakerIndexes, GiveZeroForAnUnusableResult)
{
    const SpeakerDiarizationResult result = resultOf(GetParam().turns, GetParam().speakerCount);
    const std::vector<TimeRange> spans{{1, 2}, {6, 7}};
    EXPECT_EQ(result.speakerIndexes(spans, GetParam().minimum), GetParam().indexes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpeakerDiarizationResult_SpeakerIndexes,
    ::testing::Values(UsableCase{"two_speakers_minimum_two", kTwoTurns, 2, 2, {1, 2}},
                      UsableCase{"one_speaker_minimum_two", {{0, 10, 1}}, 1, 2, {0, 0}},
                      UsableCase{"one_speaker_minimum_zero", {{0, 10, 1}}, 1, 0, {1, 1}},
                      UsableCase{"one_speaker_negative_minimum", {{0, 10, 1}}, 1, -1, {1, 1}},
                      UsableCase{"no_turns_minimum_zero", {}, 0, 0, {0, 0}},
                      UsableCase{"no_turns_minimum_two", {}, 2, 2, {0, 0}}),
    [](const auto& info) { return info.param.name; });

TEST(SpeakerDiarizationResult_TalkTime, ReversedTurnsAddNothingButKeepTheirSpeaker)
{
    // Given
    const SpeakerDiarizationResult result = resultOf({{0, 2, 1}, {2, 5, 2}, {5, 6.5, 1}, {9, 8, 3}}, 3);
    // When
    const std::map<qint64, double> talk = result.talkTimeBySpeaker();
    // Then
    EXPECT_EQ(talk, (std::map<qint64, double>{{1, 3.5}, {2, 3.0}, {3, 0.0}}));
}

TEST(SpeakerDiarizationResult_Empty, HasNoTurnsAndTheAcousticKind)
{
    const SpeakerDiarizationResult empty = SpeakerDiarizationResult::empty();
    EXPECT_TRUE(empty.turns.empty());
    EXPECT_EQ(empty.speakerCount, 0);
    EXPECT_TRUE(empty.speakerEmbeddings.empty());
    EXPECT_EQ(empty.embeddingKind, SpeakerEmbeddingKind::acoustic(1));
    EXPECT_TRUE(empty.talkTimeBySpeaker().empty());
}

} // namespace
} // namespace tessaro
