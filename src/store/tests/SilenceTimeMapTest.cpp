#include "store/SilenceTimeMap.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

/// Original seconds 2 to 12 and 20 to 25 kept, back to back from trimmed 0.
const SilenceTimeMap m{{{0, 2, 10}, {10, 20, 5}}};

struct TimeCase {
    double in;
    double out;
};

TEST(SilenceTimeMap_Mapping, TrimmedTimeForOriginal)
{
    for (const auto& [in, out] : {TimeCase{0, 0}, {2, 0}, {5, 3}, {12, 10}, {15, 10}, {22, 12}, {25, 15}, {30, 20}})
        EXPECT_DOUBLE_EQ(m.trimmedTime(in), out) << in;
}

TEST(SilenceTimeMap_Mapping, OriginalTimeForTrimmed)
{
    for (const auto& [in, out] : {TimeCase{-1, 1}, {0, 2}, {3, 5}, {10, 20}, {12, 22}, {15, 25}, {16, 26}})
        EXPECT_DOUBLE_EQ(m.originalTime(in), out) << in;
}

TEST(SilenceTimeMap_Mapping, OriginalEndTimeStaysInItsStretch)
{
    for (const auto& [in, out] : {TimeCase{0, 2}, {3, 5}, {10, 12}, {10.5, 20.5}, {15, 25}, {16, 26}})
        EXPECT_DOUBLE_EQ(m.originalEndTime(in), out) << in;
}

TEST(SilenceTimeMap_Mapping, EmptyMapLeavesTimesUnchanged)
{
    const SilenceTimeMap empty;
    EXPECT_DOUBLE_EQ(empty.trimmedTime(7.5), 7.5);
    EXPECT_TRUE(empty.isIdentity());
    EXPECT_FALSE(empty.isValid());
}

TEST(SilenceTimeMap_Segments, MovedToTheOriginalTimeline)
{
    // Given segments of the trimmed audio
    const std::vector<TranscriptSegmentDTO> trimmed{{u"a"_s, 9, 10, Speaker::me, 0, std::nullopt},
                                                    {u"b"_s, 10, 10, Speaker::me, 0, std::nullopt},
                                                    {u"c"_s, 11, 14, Speaker::remote, 2, u"Ana"_s}};

    // When they are moved
    const auto moved = m.originalSegments(trimmed);

    // Then starts and ends follow the kept stretches and an end never precedes its start
    ASSERT_EQ(moved.size(), 3u);
    EXPECT_DOUBLE_EQ(moved[0].start, 11);
    EXPECT_DOUBLE_EQ(moved[0].end, 12);
    EXPECT_DOUBLE_EQ(moved[1].start, 20);
    EXPECT_DOUBLE_EQ(moved[1].end, 20);
    EXPECT_DOUBLE_EQ(moved[2].start, 21);
    EXPECT_DOUBLE_EQ(moved[2].end, 24);
    EXPECT_EQ(moved[2].text, u"c"_s);
    EXPECT_EQ(moved[2].speakerName, u"Ana"_s);
}

TEST(SilenceTimeMap_Segments, IdentityAndEmptyMapsLeaveTimesAlone)
{
    const std::vector<TranscriptSegmentDTO> segments{{u"a"_s, 1, 2, Speaker::me, 0, std::nullopt}};
    const SilenceTimeMap nearlyIdentity{{{0, 0.0003, 60}}};
    EXPECT_TRUE(nearlyIdentity.isIdentity());
    EXPECT_EQ(nearlyIdentity.originalSegments(segments), segments);
    EXPECT_EQ(SilenceTimeMap{}.originalSegments(segments), segments);
    EXPECT_FALSE(m.isIdentity());
}

struct ValidityCase {
    const char* name;
    SilenceTimeMap map;
    bool valid;
};

class SilenceTimeMapValidityTest : public ::testing::TestWithParam<ValidityCase> {};

TEST_P(SilenceTimeMapValidityTest, IsValid)
{
    EXPECT_EQ(GetParam().map.isValid(), GetParam().valid);
}

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Cases, SilenceTimeMapValidityTest,
    ::testing::Values(ValidityCase{"wellFormed", m, true},
                      ValidityCase{"withinTolerance", {{{0.0009, 2, 10}, {10.0005, 11.9995, 5}}}, true},
                      ValidityCase{"empty", {}, false},
                      ValidityCase{"trimmedGap", {{{0, 2, 10}, {10.002, 20, 5}}}, false},
                      ValidityCase{"originalOverlap", {{{0, 2, 10}, {10, 11.998, 5}}}, false},
                      ValidityCase{"firstNotAtZero", {{{0.002, 2, 10}, {10.002, 20, 5}}}, false},
                      ValidityCase{"negativeOriginal", {{{0, -1, 10}}}, false},
                      ValidityCase{"zeroDuration", {{{0, 2, 10}, {10, 20, 0}}}, false},
                      ValidityCase{"negativeDuration", {{{0, 2, -1}}}, false},
                      ValidityCase{"infiniteDuration", {{{0, 2, inf}}}, false},
                      ValidityCase{"nanDuration", {{{0, 2, nan}}}, false},
                      ValidityCase{"nanStart", {{{nan, 2, 10}}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SilenceTimeMap_Json, RoundTrip)
{
    const QJsonObject json = m.toJson();
    EXPECT_EQ(QJsonDocument(json).toJson(QJsonDocument::Compact),
              R"({"entries":[{"duration":10,"originalStart":2,"trimmedStart":0},{"duration":5,"originalStart":20,"trimmedStart":10}]})");
    EXPECT_EQ(SilenceTimeMap::fromJson(json), m);
}

TEST(SilenceTimeMap_Json, EveryKeyRequired)
{
    for (const char* text : {R"({})", R"({"entries":{}})", R"({"entries":[{"trimmedStart":0,"originalStart":1}]})",
                             R"({"entries":[{"trimmedStart":0,"duration":1}]})",
                             R"({"entries":[{"originalStart":0,"duration":1}]})",
                             R"({"entries":[{"trimmedStart":"0","originalStart":0,"duration":1}]})",
                             R"({"entries":[3]})"}) {
        EXPECT_FALSE(SilenceTimeMap::fromJson(QJsonDocument::fromJson(text).object())) << text;
    }
    const auto empty = SilenceTimeMap::fromJson(QJsonDocument::fromJson(R"({"entries":[]})").object());
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->entries.empty());
}

} // namespace
} // namespace tessaro
