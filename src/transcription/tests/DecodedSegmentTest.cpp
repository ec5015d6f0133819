#include "transcription/internal/DecodedSegment.h"

#include <gmock/gmock.h>

#include <vector>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

struct PiecesCase {
    const char* name;
    std::vector<DecodedSegment> segments;
    double offset;
    double duration;
    std::vector<RecognizedSpeech> expected;
};

void PrintTo(const PiecesCase& row, std::ostream* out)
{
    *out << row.name;
}

class DecodedSegmentTest : public ::testing::TestWithParam<PiecesCase> {};

TEST_P(DecodedSegmentTest, SpeechPieces_FromDecodedSegments)
{
    // Given
    const PiecesCase& row = GetParam();
    // When
    const std::vector<RecognizedSpeech> pieces = speechPieces(row.segments, row.offset, row.duration);
    // Then
    EXPECT_EQ(pieces, row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecodedSegmentTest,
    ::testing::Values(
        PiecesCase{"nothing_decoded", {}, 0, 5, {}},
        PiecesCase{"only_fillers",
                   {{u"<s>"_s, 0, 1}, {u"<sil>"_s, 1, 2}, {u"[NOISE]"_s, 2, 2.5}, {u"+NSN+"_s, 2.5, 3}, {u"</s>"_s, 3, 3.1}},
                   0, 5, {}},
        PiecesCase{"fillers_dropped_and_variants_stripped",
                   {{u"<s>"_s, 0, 0.2}, {u"we"_s, 0.2, 0.4}, {u"meet"_s, 0.4, 0.7}, {u"on(2)"_s, 0.7, 0.8},
                    {u"[NOISE]"_s, 0.8, 0.9}, {u"tuesday"_s, 0.9, 1.4}, {u"</s>"_s, 1.4, 1.5}},
                   0, 5, {{u"We meet on tuesday"_s, 0.2, 1.4}}},
        PiecesCase{"long_pause_splits",
                   {{u"hello"_s, 0.5, 1.0}, {u"there"_s, 1.0, 1.4}, {u"<sil>"_s, 1.4, 2.0}, {u"good"_s, 2.0, 2.3},
                    {u"morning"_s, 2.3, 2.8}},
                   0, 5, {{u"Hello there"_s, 0.5, 1.4}, {u"Good morning"_s, 2.0, 2.8}}},
        PiecesCase{"short_pause_keeps_one_result",
                   {{u"hello"_s, 0.5, 1.0}, {u"<sil>"_s, 1.0, 1.2}, {u"there"_s, 1.2, 1.6}}, 0, 5,
                   {{u"Hello there"_s, 0.5, 1.6}}},
        PiecesCase{"long_result_splits_at_any_pause",
                   {{u"one"_s, 0, 6}, {u"two"_s, 6, 10.5}, {u"<sil>"_s, 10.5, 10.6}, {u"three"_s, 10.6, 11}}, 0, 12,
                   {{u"One two"_s, 0, 10.5}, {u"Three"_s, 10.6, 11}}},
        PiecesCase{"offset_moves_times",
                   {{u"hello"_s, 0.5, 1.0}}, 30, 5, {{u"Hello"_s, 30.5, 31.0}}},
        PiecesCase{"times_kept_inside_the_stretch",
                   {{u"hello"_s, 0.5, 2.01}}, 10, 2, {{u"Hello"_s, 10.5, 12.0}}}),
    [](const ::testing::TestParamInfo<PiecesCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro
