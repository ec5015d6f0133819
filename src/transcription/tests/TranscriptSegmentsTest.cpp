#include "transcription/TranscriptSegments.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

TranscriptSegmentDTO segment(double start, double end, Speaker speaker = Speaker::unknown, QString text = {})
{
    return {std::move(text), start, end, speaker, 0, std::nullopt};
}

struct LabelCase {
    const char* name;
    Speaker speaker;
    qint64 index;
    std::optional<QString> speakerName;
    QString expected;
};

class SpeakerLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(SpeakerLabelTest, SpeakerLabel_Case)
{
    // Given
    const LabelCase& c = GetParam();
    TranscriptSegmentDTO s = segment(0, 1, c.speaker);
    s.speakerIndex = c.index;
    s.speakerName = c.speakerName;
    // When / Then
    EXPECT_EQ(speakerLabel(s), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpeakerLabelTest,
    ::testing::Values(LabelCase{"MeWithoutIndexIgnoresName", Speaker::me, 0, u"Ana"_s, u"You"_s},
                      LabelCase{"RemoteWithoutIndex", Speaker::remote, 0, std::nullopt, u"Others"_s},
                      LabelCase{"UnknownWithoutIndex", Speaker::unknown, 0, std::nullopt, u"Speaker"_s},
                      LabelCase{"NegativeIndexCountsAsNone", Speaker::remote, -2, u"Ana"_s, u"Others"_s},
                      LabelCase{"BlankNameGivesNumber", Speaker::me, 2, u"   "_s, u"Speaker 2"_s},
                      LabelCase{"NameIsTrimmed", Speaker::me, 3, u" Ana \n"_s, u"Ana"_s},
                      LabelCase{"NoNameGivesNumber", Speaker::unknown, 7, std::nullopt, u"Speaker 7"_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LabeledTranscriptTest, LabeledTranscript_LinesWithoutTrailingLineFeed)
{
    // Given
    TranscriptSegmentDTO named = segment(2, 3, Speaker::remote, u"  buenos días"_s);
    named.speakerIndex = 1;
    named.speakerName = u"Luis"_s;
    // When / Then
    EXPECT_EQ(labeledTranscript({segment(0, 1, Speaker::me, u"hola"_s)}), u"[You] hola"_s);
    EXPECT_EQ(labeledTranscript({segment(0, 1, Speaker::me, u"hola"_s), named}), u"[You] hola\n[Luis]   buenos días"_s);
    EXPECT_EQ(labeledTranscript({}), QString());
}

TEST(MergedTest, Merged_SortsByStartThenEndKeepingTrackOrderOnTies)
{
    // Given: the system track first, then the microphone track
    const std::vector<TranscriptSegmentDTO> system{segment(1.0, 2.0, Speaker::remote, u"a"_s),
                                                   segment(4.0, 5.0, Speaker::remote, u"tie-system"_s)};
    const std::vector<TranscriptSegmentDTO> microphone{segment(1.0, 1.5, Speaker::me, u"b"_s),
                                                       segment(0.5, 3.0, Speaker::me, u"c"_s),
                                                       segment(4.0, 5.0, Speaker::me, u"tie-mic"_s)};
    // When
    const auto all = merged({system, microphone});
    // Then
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0].text, u"c"_s);
    EXPECT_EQ(all[1].text, u"b"_s);
    EXPECT_EQ(all[2].text, u"a"_s);
    EXPECT_EQ(all[3].text, u"tie-system"_s);
    EXPECT_EQ(all[4].text, u"tie-mic"_s);
    EXPECT_TRUE(merged({}).empty());
}

} // namespace
} // namespace tessaro
