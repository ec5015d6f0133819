#include "processing/redaction/MeetingRedactionLedger.h"

#include "store/Meeting.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

using Category = RedactionCategory;

TEST(MeetingRedactionLedger_Json, SortedKeysBothMapsAlways)
{
    // Given
    const MeetingRedactionLedger ledger{MeetingRedactionLedger::rawCounts({{Category::phone, 2}, {Category::email, 1}}),
                                        {}};

    // When
    const QByteArray json = ledger.toJson();

    // Then
    EXPECT_EQ(json.toStdString(), R"({"deliverables":{},"transcript":{"email":1,"phone":2}})");
    EXPECT_EQ(MeetingRedactionLedger::fromJson(json), ledger);
}

struct LedgerReadCase {
    std::string name;
    QString stored;
    MeetingRedactionLedger expected;
};

void PrintTo(const LedgerReadCase& row, std::ostream* out)
{
    *out << row.name;
}

class MeetingRedactionLedger_Read : public ::testing::TestWithParam<LedgerReadCase> {};

TEST_P(MeetingRedactionLedger_Read, UnreadableTextIsTheEmptyLedger)
{
    // Given
    Meeting meeting;
    meeting.redactionCountsStorage = GetParam().stored;

    // When / Then
    EXPECT_EQ(MeetingRedactionLedger::of(meeting), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MeetingRedactionLedger_Read,
    ::testing::Values(
        LedgerReadCase{"emptyText", u""_s, {}},
        LedgerReadCase{"damagedJson", u"{\"transcript\":"_s, {}},
        LedgerReadCase{"missingDeliverables", uR"({"transcript":{"email":2}})"_s, {}},
        LedgerReadCase{"countNotANumber", uR"({"deliverables":{},"transcript":{"email":"2"}})"_s, {}},
        LedgerReadCase{"bothMaps", uR"({"deliverables":{"phone":1},"transcript":{"email":2,"future_kind":4}})"_s,
                       {{{u"email"_s, 2}, {u"future_kind"_s, 4}}, {{u"phone"_s, 1}}}}));

TEST(MeetingRedactionLedger_Store, EmptyLedgerIsEmptyText)
{
    // Given
    Meeting meeting;
    MeetingRedactionLedger{{{u"email"_s, 1}}, {}}.storeOn(meeting);
    ASSERT_FALSE(meeting.redactionCountsStorage.isEmpty());

    // When
    MeetingRedactionLedger{}.storeOn(meeting);

    // Then
    EXPECT_TRUE(meeting.redactionCountsStorage.isEmpty());
    EXPECT_TRUE(MeetingRedactionLedger::of(meeting).isEmpty());
}

TEST(MeetingRedactionLedger_Totals, BothPassesAddUpAndUnknownKeysAreIgnored)
{
    // Given
    Meeting meeting;
    MeetingRedactionLedger{{{u"email"_s, 2}, {u"future_kind"_s, 5}}, {{u"email"_s, 1}, {u"phone"_s, 1}}}.storeOn(meeting);

    // When
    const RedactionCounts totals = MeetingRedactionLedger::of(meeting).totalsByCategory();

    // Then
    EXPECT_EQ(totals, (RedactionCounts{{Category::email, 3}, {Category::phone, 1}}));
    EXPECT_EQ(redactedItemCount(meeting), 4);
}

TEST(MeetingRedactionLedger_RawCounts, KeepsOnlyPositiveCounts)
{
    EXPECT_EQ(MeetingRedactionLedger::rawCounts({{Category::health, 0}, {Category::nationalId, 3}}),
              (std::map<QString, int>{{u"national_id"_s, 3}}));
}

} // namespace
} // namespace tessaro
