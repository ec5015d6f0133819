#include "store/ClockText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tessaro {
namespace {

struct ClockCase {
    const char* name;
    double seconds;
    const char* text;
};

class ClockTextTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockTextTest, ClockText_RoundsDown)
{
    // Given / When the case's seconds are written as a clock
    const QString text = clockText(GetParam().seconds);

    // Then minutes and seconds show below an hour, hours after
    EXPECT_EQ(text, QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Clocks, ClockTextTest,
                         ::testing::Values(ClockCase{"zero", 0, "00:00"}, ClockCase{"negative", -3, "00:00"},
                                           ClockCase{"notANumber", std::nan(""), "00:00"},
                                           ClockCase{"almostAMinute", 59.9, "00:59"},
                                           ClockCase{"lastSecondOfTheHour", 3599.9, "59:59"},
                                           ClockCase{"oneHour", 3600, "1:00:00"},
                                           ClockCase{"hoursMinutesSeconds", 3725.4, "1:02:05"},
                                           ClockCase{"tenHours", 36000, "10:00:00"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro
