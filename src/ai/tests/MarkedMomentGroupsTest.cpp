#include "ai/MarkedMomentGroups.h"
#include "ai/PromptContextBlocks.h"
#include "ai/WeightedLength.h"
#include "ai/tests/QStringPrinting.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tessaro;
using namespace tessaro::AIPrompts;
using namespace Qt::StringLiterals;

namespace {

const QString hintsHeader =
    u"Moments the user marked during the meeting ([mm:ss] from the start of the recording). Hints, never transcript. Rules by type:\n"
    u"- Important and Decision: MUST appear in the minutes (Decision also in the decisions) with their time [mm:ss], explaining in your own words what was said there.\n"
    u"- Task and Follow-up: action item or follow-up candidates, with their time [mm:ss], only if the transcript supports them.\n"
    u"- Question: an open question unless the transcript answers it. Note: context only.\n"
    u"- (auto): detected automatically, not by the user. It weighs less: use it only if the transcript supports it.\n"
    u"- Never invent information from these marks."_s;

MarkerHint manualHint(MarkerKind kind, double offset, std::optional<QString> note = {}, std::optional<QString> excerpt = {})
{
    return {kind, offset, std::move(note), std::move(excerpt), false};
}

MarkerHint automaticHint(MarkerKind kind, double offset)
{
    return {kind, offset, std::nullopt, std::nullopt, true};
}

TranscriptSegmentDTO groupSegment(double start, double end, const QString& text)
{
    TranscriptSegmentDTO dto;
    dto.text = text;
    dto.start = start;
    dto.end = end;
    return dto;
}

QStringList blockLines(const QString& block)
{
    return block.sliced(hintsHeader.size()).split(u'\n', Qt::SkipEmptyParts);
}

TEST(MarkerHintsBlock, Block_IsTheHeaderAndOneLinePerHint)
{
    EXPECT_EQ(characterCount(hintsHeader), 646);
    EXPECT_EQ(markerHintsBlock({}), std::nullopt);

    // Given a decision the user marked and a task the system marked
    const std::vector<MarkerHint> hints{manualHint(MarkerKind::decision, 75, u"Budget approved"_s),
                                        automaticHint(MarkerKind::task, 3725)};

    // Then the block lists them under the fixed rules, the automatic one marked as such
    EXPECT_EQ(markerHintsBlock(hints),
              hintsHeader + u"\n[01:15] Decision — Budget approved\n[1:02:05] Task (auto)"_s);
}

TEST(MarkerHintsBlock, ThirtyHints_TheTwentyFiveFirstByPriorityInInputOrder)
{
    // Given five automatic notes among 25 manual tasks, the tasks listed latest first
    std::vector<MarkerHint> hints;
    for (int i = 0; i < 30; ++i)
        hints.push_back(i % 6 == 0 ? automaticHint(MarkerKind::note, i) : manualHint(MarkerKind::task, 100 - i));

    // When the block is made
    const QStringList lines = blockLines(*markerHintsBlock(hints));

    // Then the automatic notes, last by priority, are left out and the tasks keep their input order
    ASSERT_EQ(lines.size(), 25);
    EXPECT_EQ(lines.front(), u"[01:39] Task"_s);
    EXPECT_EQ(lines.back(), u"[01:11] Task"_s);
    EXPECT_FALSE(lines.join(u'\n').contains(u"(auto)"_s));
}

TEST(MarkerHintsBlock, LineThatDoesNotFit_IsSkippedAndLaterShorterOnesStillEnter)
{
    // Given eleven important moments whose lines take 177 characters each, then a short note
    const QString note(70, u'n');
    const QString excerpt(90, u'e');
    std::vector<MarkerHint> hints;
    for (int i = 1; i <= 11; ++i)
        hints.push_back(manualHint(MarkerKind::important, i, note, excerpt));
    hints.push_back(manualHint(MarkerKind::note, 12));
    ASSERT_EQ(characterCount(hintLine(hints.front())), 177);

    // When the block is made within 2500 characters
    const QString block = *markerHintsBlock(hints);
    const QStringList lines = blockLines(block);

    // Then ten long lines fit (1780 of the 1854 left by the header), the eleventh does not, the note does
    ASSERT_EQ(lines.size(), 11);
    EXPECT_TRUE(lines[9].startsWith(u"[00:10] Important"_s));
    EXPECT_EQ(lines[10], u"[00:12] Note"_s);
    EXPECT_LE(characterCount(block), 2500);
}

TEST(MarkedMomentGroups, AutomaticMoments_NeverFormGroups)
{
    const std::vector<MarkerHint> hints{automaticHint(MarkerKind::important, 5), manualHint(MarkerKind::task, 40),
                                        automaticHint(MarkerKind::decision, 41)};
    const auto groups = markedMomentGroups(hints, {});
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].markers, std::vector<MarkerHint>{manualHint(MarkerKind::task, 40)});
}

struct GroupingRow {
    const char* name;
    std::vector<double> offsets;
    std::vector<std::vector<double>> groups;
};

void PrintTo(const GroupingRow& row, std::ostream* out)
{
    *out << row.name;
}

class MarkedMomentGroupingTest : public ::testing::TestWithParam<GroupingRow> {};

TEST_P(MarkedMomentGroupingTest, Groups_FollowTheCountAndTheNinetySecondSpan)
{
    // Given manual moments in reverse time order
    std::vector<MarkerHint> hints;
    for (auto offset = GetParam().offsets.crbegin(); offset != GetParam().offsets.crend(); ++offset)
        hints.push_back(manualHint(MarkerKind::important, *offset));

    // When they are grouped
    std::vector<std::vector<double>> grouped;
    for (const MarkedMomentGroup& group : markedMomentGroups(hints, {})) {
        grouped.emplace_back();
        for (const MarkerHint& marker : group.markers)
            grouped.back().push_back(marker.offsetSeconds);
    }

    // Then the groups are in time order as expected
    EXPECT_EQ(grouped, GetParam().groups);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, MarkedMomentGroupingTest,
    ::testing::Values(
        GroupingRow{"fourAreAlone", {0, 60, 120, 200}, {{0}, {60}, {120}, {200}}},
        GroupingRow{"eightCloseOnesStayAlone", {0, 1, 2, 3, 4, 5, 6, 7}, {{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}}},
        GroupingRow{"nineAreGroupedFromTheFirstMoment",
                    {0, 30, 60, 95, 100, 200, 210, 290, 400},
                    {{0, 30, 60}, {95, 100}, {200, 210, 290}, {400}}},
        GroupingRow{"none", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MarkedMomentGroups, OffsetThatIsNotANumber_FormsNoGroup)
{
    const std::vector<MarkerHint> hints{manualHint(MarkerKind::task, std::numeric_limits<double>::quiet_NaN()),
                                        manualHint(MarkerKind::task, 12)};
    const auto groups = markedMomentGroups(hints, {});
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].markers.front().offsetSeconds, 12);
}

TEST(MarkedMomentGroups, EqualOffsets_KeepTheirInputOrder)
{
    const std::vector<MarkerHint> hints{manualHint(MarkerKind::note, 10, u"first"_s), manualHint(MarkerKind::task, 10, u"second"_s)};
    const auto groups = markedMomentGroups(hints, {});
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].markers.front().note, u"first"_s);
    EXPECT_EQ(groups[1].markers.front().note, u"second"_s);
}

TEST(MarkedMomentGroup, Excerpt_TakesTheSegmentsWithinTwentySecondsAsTimedLines)
{
    // Given segments around moments at 100 and 130 seconds
    const std::vector<TranscriptSegmentDTO> segments{
        groupSegment(50, 79.9, u"too early"_s),      groupSegment(60, 80, u"ends exactly 20 s before"_s),
        groupSegment(95, 105, u"at the first"_s),    groupSegment(150, 160, u"starts exactly 20 s after"_s),
        groupSegment(150.5, 170, u"too late"_s),
    };
    const std::vector<MarkerHint> moments{manualHint(MarkerKind::important, 100), manualHint(MarkerKind::decision, 130)};

    // When the group is made
    const auto group = markedMomentGroup(moments, segments);

    // Then the window's segments are listed in their order with their start times
    ASSERT_TRUE(group);
    EXPECT_EQ(group->markers, moments);
    EXPECT_EQ(group->excerpt, u"[01:00] ends exactly 20 s before\n[01:35] at the first\n[02:30] starts exactly 20 s after"_s);
}

TEST(MarkedMomentGroup, Excerpt_WritesHoursFromOneHourOn)
{
    const auto group = markedMomentGroup({manualHint(MarkerKind::task, 3730)}, {groupSegment(3725.9, 3735, u"late in the day"_s)});
    ASSERT_TRUE(group);
    EXPECT_EQ(group->excerpt, u"[1:02:05] late in the day"_s);
}

TEST(MarkedMomentGroup, NoSegmentNearby_UsesTheFirstMomentsOwnExcerpt)
{
    const std::vector<TranscriptSegmentDTO> far{groupSegment(500, 510, u"far away"_s)};
    EXPECT_EQ(markedMomentGroup({manualHint(MarkerKind::task, 10, {}, u"its own words"_s)}, far)->excerpt, u"its own words"_s);
    EXPECT_EQ(markedMomentGroup({manualHint(MarkerKind::task, 10)}, far)->excerpt, QString());
    EXPECT_EQ(markedMomentGroup({}, far), std::nullopt);
}

TEST(MarkedMomentGroup, Excerpt_IsCutToWeightedLengthOneThousand)
{
    // Given lines of ideographs, each weighing 3
    std::vector<TranscriptSegmentDTO> segments;
    for (int i = 0; i < 40; ++i)
        segments.push_back(groupSegment(i, i + 1, QString(20, QChar(0x4F1A))));

    const auto group = markedMomentGroup({manualHint(MarkerKind::important, 20)}, segments);

    ASSERT_TRUE(group);
    EXPECT_LE(weightedLength(group->excerpt), 1000);
    EXPECT_GT(weightedLength(group->excerpt), 1000 - 3);
    EXPECT_TRUE(group->excerpt.startsWith(u"[00:00] "_s));
}

} // namespace
