#include "speakers/SpeakerColors.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaro {
namespace {

struct ColorCase {
    std::string name;
    qint64 speaker;
    QColor light;
    QColor dark;
};

class SpeakerColors_Position : public ::testing::TestWithParam<ColorCase> {};

TEST_P(SpeakerColors_Position, CyclesThroughTheSixColours)
{
    const SpeakerColor& color = speakerColor(GetParam().speaker);
    EXPECT_EQ(color.light, GetParam().light);
    EXPECT_EQ(color.dark, GetParam().dark);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpeakerColors_Position,
    ::testing::Values(ColorCase{"no_speaker_is_blue", 0, QColor(10, 93, 191), QColor(108, 180, 255)},
                      ColorCase{"negative_is_blue", -4, QColor(10, 93, 191), QColor(108, 180, 255)},
                      ColorCase{"first_is_blue", 1, QColor(10, 93, 191), QColor(108, 180, 255)},
                      ColorCase{"second_is_orange", 2, QColor(155, 72, 0), QColor(255, 169, 77)},
                      ColorCase{"sixth_is_teal", 6, QColor(11, 107, 115), QColor(79, 195, 207)},
                      ColorCase{"seventh_is_blue_again", 7, QColor(10, 93, 191), QColor(108, 180, 255)},
                      ColorCase{"ninth_is_green", 9, QColor(27, 110, 54), QColor(95, 208, 126)}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tessaro
