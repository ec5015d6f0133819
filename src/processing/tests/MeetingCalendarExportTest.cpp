#include "processing/MeetingCalendarExport.h"

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

std::shared_ptr<ActionItem> task(QString text, std::optional<QString> assignee = std::nullopt,
                                 std::optional<QDate> due = std::nullopt)
{
    std::optional<QDateTime> dueDate;
    if (due)
        dueDate = QDateTime(*due, QTime(12, 0));
    return std::make_shared<ActionItem>(QUuid::createUuid(), std::move(text), std::move(assignee), dueDate,
                                        Priority::medium, false);
}

std::shared_ptr<FollowUp> followUp(QString text, qint64 order, std::optional<QString> event = std::nullopt)
{
    auto item = std::make_shared<FollowUp>(QUuid::createUuid(), std::move(text), std::nullopt, std::nullopt,
                                           FollowUpKind::followUp, order);
    item->calendarEventIdentifier = std::move(event);
    return item;
}

TEST(MeetingCalendarExportTest, MatchKeyFoldsCaseAccentsSpacesAndEdgePunctuation)
{
    const auto key = MeetingCalendarExport::matchKey(u"  ¡Revisar   el Presupuesto!  "_s, std::nullopt, u" Ána "_s);
    EXPECT_EQ(key.text, u"revisar el presupuesto"_s);
    EXPECT_EQ(key.person, u"ana"_s);
    EXPECT_FALSE(MeetingCalendarExport::matchKey(u"x"_s, std::nullopt, u"  "_s).person);
}

struct MatchCase {
    const char* name;
    std::vector<MeetingCalendarExport::MatchKey> oldKeys;
    std::vector<MeetingCalendarExport::MatchKey> newKeys;
    std::vector<std::optional<std::size_t>> expected;
};

void PrintTo(const MatchCase& c, std::ostream* out)
{
    *out << c.name;
}

class MeetingCalendarExportMatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MeetingCalendarExportMatchTest, MatchesOldKeysToNewOnes)
{
    EXPECT_EQ(MeetingCalendarExport::match(GetParam().oldKeys, GetParam().newKeys), GetParam().expected);
}

using Key = MeetingCalendarExport::MatchKey;
const QDate friday(2025, 3, 14);

INSTANTIATE_TEST_SUITE_P(
    Keys, MeetingCalendarExportMatchTest,
    ::testing::Values(
        MatchCase{"SameText", {Key{u"a"_s, {}, {}}}, {Key{u"b"_s, {}, {}}, Key{u"a"_s, {}, {}}}, {1u}},
        MatchCase{"EachNewKeyOnce", {Key{u"a"_s, {}, {}}, Key{u"a"_s, {}, {}}}, {Key{u"a"_s, {}, {}}}, {0u, std::nullopt}},
        MatchCase{"TextPassBeforeDatePass",
                  {Key{u"x"_s, friday, u"ana"_s}, Key{u"b"_s, {}, {}}},
                  {Key{u"b"_s, friday, u"ana"_s}, Key{u"c"_s, friday, u"ana"_s}},
                  {1u, 0u}},
        MatchCase{"SameDateNeedsSamePerson", {Key{u"x"_s, friday, u"ana"_s}}, {Key{u"y"_s, friday, u"luis"_s}}, {std::nullopt}},
        MatchCase{"SameDateBothWithoutPerson", {Key{u"x"_s, friday, {}}}, {Key{u"y"_s, friday, {}}}, {0u}},
        MatchCase{"NoDateNoSecondPass", {Key{u"x"_s, {}, {}}}, {Key{u"y"_s, {}, {}}}, {std::nullopt}},
        MatchCase{"EmptyTextNeverMatchesByText", {Key{QString(), {}, {}}}, {Key{QString(), {}, {}}}, {std::nullopt}}));

TEST(MeetingCalendarExportTest, CarriesTaskLinksAndReturnsTheUnmatchedLinkedOnes)
{
    // Given two linked old tasks, one repeated by the new run, and an unlinked one
    auto repeated = task(u"Send the budget"_s);
    repeated->reminderIdentifier = u"reminder-1"_s;
    auto dropped = task(u"Call the printer"_s);
    dropped->calendarEventIdentifier = u"event-2"_s;
    auto plain = task(u"Book the room"_s);
    const auto fresh = task(u"send the budget."_s);
    auto alreadyLinked = task(u"Book the room"_s);
    alreadyLinked->reminderIdentifier = u"own"_s;

    // When
    const auto unmatched = MeetingCalendarExport::carryOverTaskLinks({repeated, dropped, plain}, {fresh, alreadyLinked});

    // Then
    EXPECT_EQ(fresh->reminderIdentifier, u"reminder-1"_s);
    EXPECT_FALSE(fresh->done);
    EXPECT_EQ(alreadyLinked->reminderIdentifier, u"own"_s);
    ASSERT_EQ(unmatched.size(), 1u);
    EXPECT_EQ(unmatched.front(), dropped);
}

TEST(MeetingCalendarExportTest, MergesFollowUpsRenumberingTheKeptOldOnes)
{
    auto linked = followUp(u"Survey results"_s, 0, u"event-1"_s);
    auto unmatched = followUp(u"Old review"_s, 1, u"event-2"_s);
    auto plain = followUp(u"Plain"_s, 2);
    auto first = followUp(u"survey results"_s, 0);
    auto second = followUp(u"Schedule"_s, 1);

    const auto merged = MeetingCalendarExport::mergeFollowUps({linked, unmatched, plain}, {first, second});

    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[0], first);
    EXPECT_EQ(first->calendarEventIdentifier, u"event-1"_s);
    EXPECT_EQ(merged[1], second);
    EXPECT_EQ(merged[2], unmatched);
    EXPECT_EQ(unmatched->order, 2);

    const auto onlyOld = MeetingCalendarExport::mergeFollowUps({unmatched}, {});
    ASSERT_EQ(onlyOld.size(), 1u);
    EXPECT_EQ(onlyOld.front()->order, 0);
}

} // namespace
