#include "ai/MarkerHint.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

QJsonObject parsed(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

TEST(MarkerHint, Json_RoundTripsAndLeavesAbsentTextsOut)
{
    const MarkerHint full{MarkerKind::followUp, 75.5, u"Llamar a Ana"_s, u"lo vemos el lunes"_s, true};
    EXPECT_EQ(MarkerHint::fromJson(full.toJson()), full);
    EXPECT_EQ(full.toJson().value(u"kind"_s).toString(), u"followUp"_s);

    const MarkerHint bare{MarkerKind::decision, 3, std::nullopt, std::nullopt, false};
    const QJsonObject json = bare.toJson();
    EXPECT_FALSE(json.contains(u"note"_s));
    EXPECT_FALSE(json.contains(u"excerpt"_s));
    EXPECT_EQ(MarkerHint::fromJson(json), bare);
}

struct JsonRow {
    const char* name;
    const char* json;
    bool decodes;
};

void PrintTo(const JsonRow& row, std::ostream* out)
{
    *out << row.name;
}

class MarkerHintJsonTest : public ::testing::TestWithParam<JsonRow> {};

TEST_P(MarkerHintJsonTest, FromJson_RequiresKindOffsetAndOrigin)
{
    EXPECT_EQ(MarkerHint::fromJson(parsed(GetParam().json)).has_value(), GetParam().decodes);
}

INSTANTIATE_TEST_SUITE_P(
    Objects, MarkerHintJsonTest,
    ::testing::Values(
        JsonRow{"complete", R"({"kind":"task","offsetSeconds":1,"isAutomatic":false})", true},
        JsonRow{"nullTextsAreAbsent", R"({"kind":"note","offsetSeconds":1,"isAutomatic":true,"note":null,"excerpt":null})", true},
        JsonRow{"unknownKeysIgnored", R"({"kind":"note","offsetSeconds":1,"isAutomatic":true,"colour":"red"})", true},
        JsonRow{"missingKind", R"({"offsetSeconds":1,"isAutomatic":false})", false},
        JsonRow{"unknownKind", R"({"kind":"urgent","offsetSeconds":1,"isAutomatic":false})", false},
        JsonRow{"missingOffset", R"({"kind":"task","isAutomatic":false})", false},
        JsonRow{"offsetAsText", R"({"kind":"task","offsetSeconds":"1","isAutomatic":false})", false},
        JsonRow{"missingOrigin", R"({"kind":"task","offsetSeconds":1})", false},
        JsonRow{"originAsNumber", R"({"kind":"task","offsetSeconds":1,"isAutomatic":0})", false},
        JsonRow{"noteAsNumber", R"({"kind":"task","offsetSeconds":1,"isAutomatic":false,"note":3})", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MarkerHint, Equality_ComparesEveryFieldAndNeverANaNOffset)
{
    const MarkerHint hint{MarkerKind::task, 10, u"n"_s, std::nullopt, false};
    MarkerHint other = hint;
    EXPECT_EQ(hint, other);
    other.note.reset();
    EXPECT_NE(hint, other);
    other = hint;
    other.isAutomatic = true;
    EXPECT_NE(hint, other);
    MarkerHint notANumber = hint;
    notANumber.offsetSeconds = std::numeric_limits<double>::quiet_NaN();
    EXPECT_NE(notANumber, notANumber);
}

TEST(MarkerHint, PriorityOrder_ManualThenKindRankThenTime)
{
    // Given hints in no particular order
    std::vector<MarkerHint> hints{
        {MarkerKind::note, 1, {}, {}, false},      {MarkerKind::important, 50, {}, {}, true},
        {MarkerKind::task, 2, {}, {}, false},      {MarkerKind::decision, 30, {}, {}, false},
        {MarkerKind::question, 3, {}, {}, false},  {MarkerKind::followUp, 4, {}, {}, false},
        {MarkerKind::important, 20, {}, {}, false}, {MarkerKind::important, 10, {}, {}, false},
    };

    // When they are sorted by priority
    std::stable_sort(hints.begin(), hints.end(), &MarkerHint::isOrderedBefore);

    // Then decision ranks before task, and the automatic one comes last whatever its kind
    std::vector<std::pair<MarkerKind, double>> order;
    for (const MarkerHint& hint : hints)
        order.emplace_back(hint.kind, hint.offsetSeconds);
    const std::vector<std::pair<MarkerKind, double>> expected{
        {MarkerKind::important, 10}, {MarkerKind::important, 20}, {MarkerKind::decision, 30},
        {MarkerKind::task, 2},       {MarkerKind::followUp, 4},   {MarkerKind::question, 3},
        {MarkerKind::note, 1},       {MarkerKind::important, 50},
    };
    EXPECT_EQ(order, expected);
    EXPECT_FALSE(MarkerHint::isOrderedBefore(hints[0], hints[0]));
}

} // namespace
