#include "meetingviews/MeetingStatusTag.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

struct TagCase {
    const char* name;
    MeetingStatus status;
    bool isMinutesPending;
    std::optional<MeetingStatusTag> expected;
};

class MeetingStatusTagTable : public ::testing::TestWithParam<TagCase> {};

TEST_P(MeetingStatusTagTable, MeetingStatusTag_Of_FollowsTheTable)
{
    const TagCase& row = GetParam();
    EXPECT_EQ(MeetingStatusTag::of(row.status, row.isMinutesPending), row.expected);
}

const MeetingStatusTag failed{u"Failed"_s, u"exclamationmark.triangle"_s, u"danger"_s};
const MeetingStatusTag transcribing{u"Transcribing"_s, u"clock"_s, u"warning"_s};

INSTANTIATE_TEST_SUITE_P(
    AllStatuses, MeetingStatusTagTable,
    ::testing::Values(
        TagCase{"scheduledHasNone", MeetingStatus::scheduled, false, std::nullopt},
        TagCase{"scheduledPendingHasNone", MeetingStatus::scheduled, true, std::nullopt},
        TagCase{"recording", MeetingStatus::recording, false, MeetingStatusTag{u"Recording"_s, u"waveform"_s, u"danger"_s}},
        TagCase{"paused", MeetingStatus::paused, true, MeetingStatusTag{u"Paused"_s, u"pause.circle"_s, u"textSecondary"_s}},
        TagCase{"transcribing", MeetingStatus::processingTranscription, false, transcribing},
        TagCase{"transcribingPending", MeetingStatus::processingTranscription, true, transcribing},
        TagCase{"generating", MeetingStatus::processingAI, false,
                MeetingStatusTag{u"Generating minutes"_s, u"clock"_s, u"warning"_s}},
        TagCase{"readyPending", MeetingStatus::ready, true, MeetingStatusTag{u"Minutes pending"_s, u"doc.text"_s, u"warning"_s}},
        TagCase{"readyDoneHasNone", MeetingStatus::ready, false, std::nullopt},
        TagCase{"failed", MeetingStatus::failed, false, failed},
        TagCase{"failedPendingStillFailed", MeetingStatus::failed, true, failed}),
    [](const ::testing::TestParamInfo<TagCase>& info) { return std::string(info.param.name); });

TEST(MeetingStatusTag, MeetingStatusTag_Equality_ComparesEveryField)
{
    // Given two tags alike but for their token
    const MeetingStatusTag warning{u"Failed"_s, u"clock"_s, u"warning"_s};
    const MeetingStatusTag danger{u"Failed"_s, u"clock"_s, u"danger"_s};
    // Then they differ, and each equals a copy of itself
    EXPECT_NE(warning, danger);
    EXPECT_EQ(warning, MeetingStatusTag(warning));
}

} // namespace
} // namespace tessaro
