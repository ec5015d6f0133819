#include "speakers/SpeakerGraph.h"

#include "speakers/view/WhoSpokeModel.h"
#include "store/Meeting.h"

#include <gtest/gtest.h>

#include <numbers>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using namespace SpeakerGraph;

std::shared_ptr<Meeting> meetingWith(std::vector<std::tuple<double, double, qint64, Speaker>> segments)
{
    auto meeting = std::make_shared<Meeting>();
    for (const auto& [start, end, index, speaker] : segments)
        meeting->segmentsStorage.append(
            std::make_shared<TranscriptSegment>(QUuid::createUuid(), u"text"_s, start, end, speaker, index, false));
    return meeting;
}

TEST(SpeakerGraphTest, Snapshot_CountsTurnsTalkAndPasses)
{
    // Given segments A, A, B, A (out of order in the list) and a named speaker 7 that is blank
    auto meeting = meetingWith({{10, 14, 1, Speaker::unknown},
                                {0, 5, 1, Speaker::unknown},
                                {5, 8, 1, Speaker::unknown},
                                {8, 10, 2, Speaker::unknown},
                                {14, 15, 7, Speaker::unknown},
                                {15, 16, 0, Speaker::unknown}});
    meeting->setSpeakerNames({{2, u" Bea "_s}, {7, u"   "_s}});

    // When the graph is built
    const auto [nodes, links] = snapshot(*meeting);

    // Then speaker 1 talked 12 s in two turns, Bea 2 s, speaker 7 takes the first colour again;
    // the unknown segment without a number is left out
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[0].id, 1);
    EXPECT_DOUBLE_EQ(nodes[0].talkTime, 12);
    EXPECT_EQ(nodes[0].name, u"Speaker 1"_s);
    EXPECT_EQ(nodes[1].name, u"Bea"_s);
    EXPECT_EQ(nodes[1].color.paletteEntry, 1);
    EXPECT_EQ(nodes[2].name, u"Speaker 7"_s);
    EXPECT_EQ(nodes[2].color.paletteEntry, 0);
    EXPECT_EQ(links, (std::vector<Edge>{{1, 2, 1}, {1, 7, 1}, {2, 1, 1}}));
}

TEST(SpeakerGraphTest, Snapshot_MeAndRemoteWithoutNumbers)
{
    // Given segments of the user and of the remote side, not diarized
    auto meeting = meetingWith({{0, 3, 0, Speaker::me}, {3, 4, 0, Speaker::remote}});

    // Then they are "You" in the user's colour and "Others" in the secondary text colour
    const auto [nodes, links] = snapshot(*meeting);
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0].id, -1);
    EXPECT_EQ(nodes[0].name, u"Others"_s);
    EXPECT_EQ(nodes[0].color.source, NodeColor::Source::secondaryText);
    EXPECT_EQ(nodes[1].name, u"You"_s);
    EXPECT_EQ(nodes[1].color.source, NodeColor::Source::user);
}

TEST(SpeakerGraphTest, Snapshot_LiveTurnsWinEvenWhenEmpty)
{
    // Given a meeting with diarized segments and a stored live map without turns
    auto meeting = meetingWith({{0, 3, 1, Speaker::unknown}});
    meeting->liveSpeakerMapStorage = uR"({"version":1,"layout":"singleMicrophone","turns":[],"names":{},"sources":{}})"_s;

    // Then the graph is empty
    EXPECT_TRUE(snapshot(*meeting).first.empty());
}

struct ShareCase {
    const char* name;
    std::vector<double> talk;
    std::vector<double> shares;
};

class SpeakerGraphShareTest : public ::testing::TestWithParam<ShareCase> {};

TEST_P(SpeakerGraphShareTest, Share_IsTheFractionOfTheTotal)
{
    std::vector<Node> nodes;
    for (std::size_t i = 0; i < GetParam().talk.size(); ++i)
        nodes.push_back({qint64(i + 1), u"S"_s, GetParam().talk[i], {}});
    for (std::size_t i = 0; i < nodes.size(); ++i)
        EXPECT_DOUBLE_EQ(talkShare(nodes[i].talkTime, nodes), GetParam().shares[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(SpeakerGraph, SpeakerGraphShareTest,
                         ::testing::Values(ShareCase{"thirtyTenSixty", {30, 10, 60}, {0.3, 0.1, 0.6}},
                                           ShareCase{"allZero", {0, 0}, {0, 0}},
                                           ShareCase{"negativeCountsAsZero", {-5, 5}, {0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpeakerGraphTest, WhoSpokeRows_LargestFirstWithPercentages)
{
    // Given speakers of 30, 10 and 60 seconds
    WhoSpokeModel model;
    model.show({{1, u"A"_s, 30, {}}, {2, u"B"_s, 10, {}}, {3, u"C"_s, 60, {}}}, {});

    // Then the rows read 60, 30 and 10 percent
    ASSERT_EQ(model.rowCount(), 3);
    QStringList shown;
    for (int row = 0; row < 3; ++row)
        shown.append(model.data(model.index(row), WhoSpokeModel::NameRole).toString() + u" "_s
                     + model.data(model.index(row), WhoSpokeModel::ShareTextRole).toString());
    EXPECT_EQ(shown, (QStringList{u"C 60%"_s, u"A 30%"_s, u"B 10%"_s}));
}

TEST(SpeakerGraphLayoutTest, Placements_FollowTheCircleClockwiseFromTheTop)
{
    // Given three nodes, the first without talk time, without labels
    const std::vector<Node> nodes{{1, u"A"_s, 0, {}}, {2, u"B"_s, 10, {}}, {3, u"C"_s, 40, {}}};

    // When they are laid out in 300 × 300
    const Layout layout = placements(nodes, QSizeF(300, 300), 26, 60, QSizeF(0, 0));

    // Then the first is at the top with the minimum disc, the largest talker has the maximum and
    // the second sits lower right
    const Placement& a = layout.placements.at(1);
    EXPECT_NEAR(a.center.x(), 150, 1e-9);
    EXPECT_LT(a.center.y(), 150);
    EXPECT_DOUBLE_EQ(a.diameter, 26);
    EXPECT_DOUBLE_EQ(layout.placements.at(3).diameter, 60);
    EXPECT_GT(layout.placements.at(2).center.x(), 150);
    EXPECT_GT(layout.placements.at(2).center.y(), 150);
    EXPECT_TRUE(layout.allLabelsPlaced);
}

TEST(SpeakerGraphLayoutTest, Placements_TwoNodesSitLeftAndRightWithLabelsBelow)
{
    const std::vector<Node> nodes{{1, u"A"_s, 10, {}}, {2, u"B"_s, 10, {}}};
    const Layout layout = placements(nodes, QSizeF(320, 280), 26, 60, QSizeF(104, 32));
    EXPECT_LT(layout.placements.at(1).center.x(), 160);
    EXPECT_GT(layout.placements.at(2).center.x(), 160);
    EXPECT_DOUBLE_EQ(layout.placements.at(1).center.y(), 140);
    EXPECT_EQ(layout.placements.at(1).labelPosition, LabelPosition::below);
    EXPECT_TRUE(layout.allLabelsPlaced);
    EXPECT_EQ(labelCandidates(4, -std::numbers::pi / 4),
              (std::vector<LabelPosition>{LabelPosition::above, LabelPosition::aboveTrailing, LabelPosition::trailing}));
}

} // namespace
} // namespace tessaro
