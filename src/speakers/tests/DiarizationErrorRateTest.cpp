#include "DiarizationErrorRate.h"

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;

namespace tessaro::testing {
namespace {

const std::vector<ReferenceTurn> kReference{{1, 5, u"awb"_s}, {6, 10, u"rms"_s}};

struct DerCase {
    std::string name;
    std::vector<SpeakerTurn> hypothesis;
    double rate;
};

class DiarizationErrorRate_Score : public ::testing::TestWithParam<DerCase> {};

TEST_P(DiarizationErrorRate_Score, CountsMissesFalseAlarmsAndConfusion)
{
    EXPECT_NEAR(diarizationErrorRate(kReference, GetParam().hypothesis, 0.25), GetParam().rate, 0.011);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DiarizationErrorRate_Score,
    ::testing::Values(DerCase{"exact", {{1, 5, 1}, {6, 10, 2}}, 0.0},
                      DerCase{"speaker_numbers_swapped", {{1, 5, 2}, {6, 10, 1}}, 0.0},
                      DerCase{"boundaries_within_the_collar", {{1.2, 5.2, 1}, {5.8, 9.8, 2}}, 0.0},
                      DerCase{"one_speaker_for_both", {{1, 10, 1}}, (3.5 + 0.5) / 7.0},
                      DerCase{"nothing_found", {}, 1.0},
                      DerCase{"half_of_one_turn_confused", {{1, 3, 1}, {3, 5, 2}, {6, 10, 2}}, (1.75) / 7.0}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tessaro::testing
