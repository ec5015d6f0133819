#include "mcp/internal/TranscriptLines.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

struct LineCase {
    const char* name;
    TranscriptSegmentDTO segment;
    std::optional<QString> line;
};

class TranscriptLineOfSegment : public ::testing::TestWithParam<LineCase> {};

TEST_P(TranscriptLineOfSegment, WritesTimeSpeakerAndTrimmedText)
{
    EXPECT_EQ(transcriptLine(GetParam().segment), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TranscriptLineOfSegment,
    ::testing::Values(
        LineCase{"UnknownWithoutIndex_HasNoSpeaker", {u"We start now."_s, 65, 70, Speaker::unknown, 0, std::nullopt},
                 u"[01:05] We start now."_s},
        LineCase{"NamedSpeaker", {u"We start now."_s, 65, 70, Speaker::unknown, 2, u" Ana "_s},
                 u"[01:05] Ana: We start now."_s},
        LineCase{"NumberedWithoutName", {u"Yes"_s, 3725.9, 3727, Speaker::unknown, 3, std::nullopt},
                 u"[1:02:05] Speaker 3: Yes"_s},
        LineCase{"NumberedWithBlankName", {u"Yes"_s, 0, 1, Speaker::remote, 3, u"  "_s}, u"[00:00] Speaker 3: Yes"_s},
        LineCase{"Me", {u"Hi"_s, 0, 1, Speaker::me, 0, std::nullopt}, u"[00:00] You: Hi"_s},
        LineCase{"Remote", {u"Hello"_s, 4, 5, Speaker::remote, 0, std::nullopt}, u"[00:04] Others: Hello"_s},
        LineCase{"TextTrimmed", {u"\n  Hello \n"_s, 4, 5, Speaker::remote, 0, std::nullopt}, u"[00:04] Others: Hello"_s},
        LineCase{"BlankText_GivesNoLine", {u" \n "_s, 4, 5, Speaker::remote, 0, std::nullopt}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TranscriptText_OfSegments, JoinsTheLinesAndLeavesOutBlankSegments)
{
    const std::vector<TranscriptSegmentDTO> segments{
        {u"Hi"_s, 0, 1, Speaker::me, 0, std::nullopt},
        {u"   "_s, 2, 3, Speaker::me, 0, std::nullopt},
        {u"Hello"_s, 4, 5, Speaker::remote, 0, std::nullopt},
    };
    EXPECT_EQ(transcriptText(segments), u"[00:00] You: Hi\n[00:04] Others: Hello"_s);
    EXPECT_EQ(transcriptText({}), u""_s);
}

} // namespace
} // namespace tessaro
