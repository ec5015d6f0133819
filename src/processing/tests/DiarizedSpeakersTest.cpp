#include "processing/internal/SpeakerIdentification.h"

#include "store/Meeting.h"
#include "store/TranscriptSegment.h"
#include "store/tests/StoreFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

struct Span {
    double start;
    double end;
};

struct LabelCase {
    const char* name;
    std::vector<SpeakerTurn> turns;
    std::vector<Span> segments; ///< in stored order
    std::vector<qint64> before; ///< speaker of each segment before the diarization
    std::vector<qint64> after;  ///< in stored order
};

const LabelCase labelCases[] = {
    {"twoSpeakersByLongestOverlap",
     {{0, 4, 1}, {4, 9, 2}},
     {{0, 3}, {3, 6}, {6.5, 8}},
     {0, 0, 0},
     {1, 2, 2}},
    {"equalOverlapGoesToTheLowerNumber",
     {{0, 2, 2}, {2, 4, 1}},
     {{1, 3}},
     {0},
     {1}},
    {"oneSpeakerFoundClearsEveryLabel",
     {{0, 9, 1}},
     {{0, 3}, {3, 6}},
     {2, 1},
     {0, 0}},
    {"nearestTurnThreeSecondsBefore",
     {{0, 4, 1}, {4, 7, 2}},
     {{10, 12}},
     {0},
     {2}},
    {"nearestTurnThreeAndAHalfSecondsAwayGivesNone",
     {{0, 4, 1}, {4, 6.5, 2}},
     {{10, 12}},
     {1},
     {0}},
    {"segmentsStoredOutOfOrderAreLabelledByTheirOwnTimes",
     {{0, 4, 1}, {4, 9, 2}},
     {{6, 8}, {0, 3}},
     {0, 0},
     {2, 1}},
};

class DiarizedSpeakers_Apply : public testing::StoreFixture, public ::testing::WithParamInterface<LabelCase> {};
class DiarizedSpeakers_ApplyUnchangedTest : public testing::StoreFixture {};

TEST_P(DiarizedSpeakers_Apply, LabelsEverySegmentByItsSpan)
{
    // Given a stored meeting whose segments carry earlier speakers
    const LabelCase& c = GetParam();
    auto meeting = std::make_shared<Meeting>();
    for (std::size_t i = 0; i < c.segments.size(); ++i) {
        meeting->segmentsStorage.append(std::make_shared<TranscriptSegment>(
            QUuid::createUuid(), u"words"_s, c.segments[i].start, c.segments[i].end, Speaker::unknown, c.before[i], false));
    }
    store().context().insert(meeting);
    ASSERT_TRUE(store().context().save().has_value());
    SpeakerDiarizationResult result;
    result.turns = c.turns;
    for (const SpeakerTurn& turn : c.turns)
        result.speakerCount = std::max(result.speakerCount, turn.speaker);

    // When the diarization is applied
    applyDiarizedSpeakers(*meeting, result);

    // Then each segment has the speaker of its span, and the stored segments read back the same
    std::map<QUuid, qint64> labels;
    for (const auto& segment : meeting->segments())
        labels[segment->id] = segment->speakerIndex;
    std::map<QUuid, qint64> expected;
    for (std::size_t i = 0; i < c.after.size(); ++i)
        expected[meeting->segments()[i]->id] = c.after[i];
    EXPECT_EQ(labels, expected);
    ASSERT_TRUE(store().context().save().has_value());
    reopen();
    const auto reread = store().meeting(meeting->id);
    ASSERT_TRUE(reread.has_value() && *reread);
    std::map<QUuid, qint64> stored;
    for (const auto& segment : (*reread)->segments())
        stored[segment->id] = segment->speakerIndex;
    EXPECT_EQ(stored, expected);
}

INSTANTIATE_TEST_SUITE_P(Table, DiarizedSpeakers_Apply, ::testing::ValuesIn(labelCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiarizedSpeakers_ApplyUnchangedTest, SameLabelsWriteNothing)
{
    // Given a saved meeting whose segments already carry the diarized speakers
    auto meeting = std::make_shared<Meeting>();
    meeting->segmentsStorage.append(
        std::make_shared<TranscriptSegment>(QUuid::createUuid(), u"a"_s, 0, 3, Speaker::unknown, 1, false));
    meeting->segmentsStorage.append(
        std::make_shared<TranscriptSegment>(QUuid::createUuid(), u"b"_s, 5, 8, Speaker::unknown, 2, false));
    store().context().insert(meeting);
    ASSERT_TRUE(store().context().save().has_value());
    SpeakerDiarizationResult result;
    result.turns = {{0, 4, 1}, {4, 9, 2}};
    result.speakerCount = 2;

    // When the same diarization is applied again
    applyDiarizedSpeakers(*meeting, result);

    // Then nothing is left to save
    EXPECT_FALSE(store().context().hasChanges());
}

} // namespace
} // namespace tessaro
