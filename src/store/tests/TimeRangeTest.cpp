#include "store/TimeRange.h"

#include <QJsonObject>

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

struct MergeCase {
    std::string name;
    QList<TimeRange> ranges;
    double gap;
    QList<TimeRange> merged;
};

class TimeRange_Merge : public ::testing::TestWithParam<MergeCase> {};

TEST_P(TimeRange_Merge, JoinsCloseRanges)
{
    EXPECT_EQ(TimeRange::merge(GetParam().ranges, GetParam().gap), GetParam().merged);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimeRange_Merge,
    ::testing::Values(MergeCase{"empty", {}, 0.3, {}},
                      MergeCase{"only_empty_and_reversed", {{1, 1}, {3, 2}}, 0.3, {}},
                      MergeCase{"hole_equal_to_gap_stays", {{0, 1}, {1.5, 2}}, 0.5, {{0, 1}, {1.5, 2}}},
                      MergeCase{"hole_below_gap_joins", {{0, 1}, {1.5, 2}}, 0.6, {{0, 2}}},
                      MergeCase{"end_never_shrinks", {{0, 5}, {1, 2}}, 0.3, {{0, 5}}},
                      MergeCase{"unsorted_comes_out_sorted", {{3, 4}, {0, 1}}, 0.3, {{0, 1}, {3, 4}}}),
    [](const auto& info) { return info.param.name; });

TEST(TimeRange_Json, RoundTripsAndRejectsMissingKeys)
{
    const TimeRange range{1.5, 2.25};
    EXPECT_EQ(TimeRange::fromJson(range.toJson()), range);
    EXPECT_FALSE(TimeRange::fromJson(QJsonObject{{u"start"_s, 1.0}}).has_value());
    EXPECT_FALSE(TimeRange::fromJson(QJsonObject{{u"start"_s, 1.0}, {u"end"_s, u"2"_s}}).has_value());
}

} // namespace
} // namespace tessaro
