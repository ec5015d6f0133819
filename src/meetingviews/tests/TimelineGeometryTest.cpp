#include "meetingviews/TimelineGeometry.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
namespace G = TimelineGeometry;

TimelineMarker at(double offset, std::optional<QString> note = std::nullopt, MarkerKind kind = MarkerKind::note)
{
    return {QUuid::createUuid(), kind, offset, std::move(note)};
}

std::vector<std::vector<double>> offsetsOf(const std::vector<G::MarkerGroup>& groups)
{
    std::vector<std::vector<double>> result;
    for (const auto& group : groups) {
        std::vector<double> offsets;
        for (const auto& marker : group)
            offsets.push_back(marker.offset);
        result.push_back(offsets);
    }
    return result;
}

struct GroupCase {
    const char* name;
    std::vector<double> offsets;
    double duration;
    double width;
    std::vector<std::vector<double>> groups;
};

class TimelineTabGroups : public ::testing::TestWithParam<GroupCase> {};

TEST_P(TimelineTabGroups, TabGroups_JoinMarkersNearTheLead)
{
    const GroupCase& c = GetParam();
    std::vector<TimelineMarker> markers;
    for (const double offset : c.offsets)
        markers.push_back(at(offset));
    EXPECT_EQ(offsetsOf(G::tabGroups(markers, c.duration, c.width, 72)), c.groups);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimelineTabGroups,
    ::testing::Values(
        GroupCase{"no_markers", {}, 720, 720, {}},
        GroupCase{"measured_from_the_lead", {200, 0, 20, 60, 71.9, 72}, 720, 720, {{0, 20, 60, 71.9}, {72}, {200}}},
        GroupCase{"pairs", {0, 50, 100, 150}, 720, 720, {{0, 50}, {100, 150}}},
        GroupCase{"no_duration_every_marker_alone", {30, 10}, 0, 720, {{10}, {30}}},
        GroupCase{"no_width_every_marker_alone", {10, 30}, 720, 0, {{10}, {30}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TimelineGeometry, TabGroups_EqualOffsets_ShareAGroupLedByTheFirstListed)
{
    const TimelineMarker first = at(40);
    const TimelineMarker second = at(40);
    const auto groups = G::tabGroups({at(200), first, second}, 720, 720, 72);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].front(), first);
    EXPECT_EQ(groups[0][1], second);
}

TEST(TimelineGeometry, Bars_FourSamplesOnAHundredPoints)
{
    // Given
    const QList<float> samples{0.5f, 0.01f, 1.7f, -1};

    // When
    const auto bars = G::bars(samples, 100, 40, 0.5);

    // Then
    ASSERT_EQ(bars.size(), 4u);
    EXPECT_EQ(bars[0].rect, QRectF(5, 10, 15, 20));
    EXPECT_EQ(bars[1].rect, QRectF(30, 19, 15, 2));
    EXPECT_EQ(bars[2].rect, QRectF(55, 0, 15, 40));
    EXPECT_EQ(bars[3].rect, QRectF(80, 19, 15, 2));
    EXPECT_TRUE(bars[0].played);
    EXPECT_TRUE(bars[1].played);
    EXPECT_FALSE(bars[2].played);
    EXPECT_FALSE(bars[3].played);
    EXPECT_TRUE(G::bars({}, 100, 40, 1).empty());
}

struct FractionCase {
    const char* name;
    double time;
    double duration;
    double fraction;
};

class TimelinePlayedFraction : public ::testing::TestWithParam<FractionCase> {};

TEST_P(TimelinePlayedFraction, PlayedFraction_IsClamped)
{
    const FractionCase& c = GetParam();
    EXPECT_DOUBLE_EQ(G::playedFraction(c.time, c.duration), c.fraction);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimelinePlayedFraction,
                         ::testing::Values(FractionCase{"halfway", 30, 60, 0.5},
                                           FractionCase{"past_the_end", 90, 60, 1},
                                           FractionCase{"before_the_start", -5, 60, 0},
                                           FractionCase{"no_length", 5, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TimelineGeometry, PlayheadAndBubble_StayInsideTheTrack)
{
    EXPECT_DOUBLE_EQ(G::playheadX(1, 100, false), 98);
    EXPECT_DOUBLE_EQ(G::playheadX(1, 100, true), 97);
    EXPECT_DOUBLE_EQ(G::playheadX(0.5, 100, false), 49);
    EXPECT_DOUBLE_EQ(G::playheadX(0, 100, true), 0);
    EXPECT_DOUBLE_EQ(G::bubbleX(0.5, 200), 76);
    EXPECT_DOUBLE_EQ(G::bubbleX(1, 200), 144);
    EXPECT_DOUBLE_EQ(G::bubbleX(0, 200), 0);
}

struct SeekCase {
    const char* name;
    double x;
    double width;
    double duration;
    TimelineState state;
    std::optional<double> time;
};

class TimelineSeek : public ::testing::TestWithParam<SeekCase> {};

TEST_P(TimelineSeek, SeekTime_OnlyWhenReadyWithALength)
{
    const SeekCase& c = GetParam();
    EXPECT_EQ(G::seekTime(c.x, c.width, c.duration, c.state), c.time);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimelineSeek,
    ::testing::Values(SeekCase{"tap_in_the_middle", 50, 200, 60, TimelineState::ready, 15.0},
                      SeekCase{"past_the_right_edge", 300, 200, 60, TimelineState::ready, 60.0},
                      SeekCase{"past_the_left_edge", -20, 200, 60, TimelineState::ready, 0.0},
                      SeekCase{"no_length", 50, 200, 0, TimelineState::ready, std::nullopt},
                      SeekCase{"no_width", 50, 0, 60, TimelineState::ready, std::nullopt},
                      SeekCase{"live", 50, 200, 60, TimelineState::live, std::nullopt},
                      SeekCase{"loading", 50, 200, 60, TimelineState::loading, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TimelineGeometry, AdjustTarget_TenSecondsWithinTheRecording)
{
    EXPECT_EQ(G::adjustTarget(true, 55, 60, TimelineState::ready), 60.0);
    EXPECT_EQ(G::adjustTarget(false, 4, 60, TimelineState::ready), 0.0);
    EXPECT_EQ(G::adjustTarget(true, 20, 60, TimelineState::ready), 30.0);
    EXPECT_EQ(G::adjustTarget(true, 0, 0, TimelineState::ready), std::nullopt);
    EXPECT_EQ(G::adjustTarget(true, 5, 60, TimelineState::failed), std::nullopt);
}

TEST(TimelineGeometry, TrackTexts_ByState)
{
    EXPECT_EQ(G::trackLabel(TimelineState::live), u"Recording timeline"_s);
    EXPECT_EQ(G::trackValue(TimelineState::live, 3, 75), u"01:15"_s);
    EXPECT_EQ(G::trackHint(TimelineState::live, 75), QString());
    EXPECT_EQ(G::trackLabel(TimelineState::ready), u"Playback position"_s);
    EXPECT_EQ(G::trackValue(TimelineState::ready, 3, 75), u"00:03 of 01:15"_s);
    EXPECT_EQ(G::trackHint(TimelineState::ready, 75), u"Swipe up or down to move 10 seconds"_s);
    EXPECT_EQ(G::trackHint(TimelineState::ready, 0), QString());
}

TEST(TimelineGeometry, TabTexts_KindAndTimeOrCountAndNotes)
{
    EXPECT_EQ(G::tabLabel({at(75.4, std::nullopt, MarkerKind::task)}), u"Task, 01:15"_s);
    const G::MarkerGroup three{at(1), at(2, u""_s), at(3, u"Budget"_s)};
    EXPECT_EQ(G::tabLabel(three), u"3 moments"_s);
    EXPECT_EQ(G::tabValue(three), u"Budget"_s);
    EXPECT_EQ(G::tabValue({at(1, u"One"_s), at(2, u"Two"_s)}), u"One. Two"_s);
    EXPECT_FALSE(G::countLeads(86, 100));
    EXPECT_TRUE(G::countLeads(86.5, 100));
}

} // namespace
} // namespace tessaro
