#include "mcp/tests/MCPLibraryFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using namespace Qt::StringLiterals;

namespace tessaro::testing {
namespace {

struct TextCase {
    const char* name;
    QString input;
    QString expected;
};

class MCPSearchKeyTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(MCPSearchKeyTest, SearchKey_FoldsAndJoinsWordsWithSingleSpaces)
{
    EXPECT_EQ(MCPMeetingLibrary::searchKey(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, MCPSearchKeyTest,
                         ::testing::Values(TextCase{"AccentsDashesAndSlashes", u"Café — Q3/Plan!"_s, u"cafe q3 plan"_s},
                                           TextCase{"OnlyPunctuation", u"--!"_s, QString()},
                                           TextCase{"Empty", QString(), QString()},
                                           TextCase{"RunsOfSpaces", u"  Ana \t\n García  "_s, u"ana garcia"_s},
                                           TextCase{"DigitsKept", u"Sprint-42"_s, u"sprint 42"_s}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MCPUniqueNamesTest, Names_AreTrimmedAndKeptOnceAsFirstWritten)
{
    const QStringList names{u"Ana García"_s, u" ana garcia "_s, u"  "_s, u"Luis"_s, u"ANA-GARCIA"_s, u"luis\n"_s,
                            QString(), u"Marta"_s};
    EXPECT_EQ(MCPMeetingLibrary::uniqueNames(names), (QStringList{u"Ana García"_s, u"Luis"_s, u"Marta"_s}));
}

TEST(MCPNonBlankTest, Text_IsTrimmedOrNone)
{
    EXPECT_EQ(MCPMeetingLibrary::nonBlank(u"  a b \n"_s), std::optional<QString>(u"a b"_s));
    EXPECT_EQ(MCPMeetingLibrary::nonBlank(u" \t\n"_s), std::nullopt);
    EXPECT_EQ(MCPMeetingLibrary::nonBlank(std::nullopt), std::nullopt);
}

class MCPRenderersTest : public MCPLibraryFixture {};

TEST_F(MCPRenderersTest, IsoTimestamp_WritesTheLocalOffsetWithoutFractions)
{
    // Given instants in winter and summer, with milliseconds
    const QDateTime winter = madrid(2025, 3, 14, 10, 5).addMSecs(789);
    const QDateTime summer = QDateTime(QDate(2025, 7, 1), QTime(22, 30), Qt::UTC);

    // Then they are written in Madrid time with its offset
    EXPECT_EQ(MCPMeetingLibrary::isoTimestamp(winter), u"2025-03-14T10:05:00+01:00"_s);
    EXPECT_EQ(MCPMeetingLibrary::isoTimestamp(summer), u"2025-07-02T00:30:00+02:00"_s);
}

TEST_F(MCPRenderersTest, IsoTimestamp_WritesZeroOffsetAsZAndWestAsMinus)
{
    // Given the user's time zone changes
    const QDateTime instant(QDate(2025, 1, 15), QTime(12, 0), Qt::UTC);
    const auto writtenIn = [&](const char* zone) {
        qputenv("TZ", zone);
        ::tzset();
        return MCPMeetingLibrary::isoTimestamp(instant);
    };

    // Then each zone's offset is written, a zero offset as Z
    EXPECT_EQ(writtenIn("UTC"), u"2025-01-15T12:00:00Z"_s);
    EXPECT_EQ(writtenIn("America/St_Johns"), u"2025-01-15T08:30:00-03:30"_s);
    EXPECT_EQ(writtenIn("Europe/Madrid"), u"2025-01-15T13:00:00+01:00"_s);
}

TEST_F(MCPRenderersTest, DisplayDate_UsesTheGivenLanguageThenTheTimestamp)
{
    const QDateTime date = madrid(2025, 3, 14, 10, 5);
    EXPECT_EQ(MCPMeetingLibrary::displayDate(date, u"en"_s), u"Mar 14, 2025 at 10:05 AM (2025-03-14T10:05:00+01:00)"_s);
    EXPECT_TRUE(MCPMeetingLibrary::displayDate(date, u"es"_s).startsWith(u"14 "_s));
    EXPECT_TRUE(MCPMeetingLibrary::displayDate(date).endsWith(u" (2025-03-14T10:05:00+01:00)"_s));
}

TEST_F(MCPRenderersTest, TaskOrder_PutsOpenThenDueThenTextFirst)
{
    // Given tasks in every combination, in store order
    auto meeting = addMeeting(u"Tasks"_s, madrid(2025, 3, 14));
    const QDateTime soon = madrid(2025, 3, 20);
    const QDateTime later = madrid(2025, 4, 20);
    addTask(*meeting, u"done without due"_s, true);
    addTask(*meeting, u"open b without due"_s);
    addTask(*meeting, u"done due soon"_s, true, soon);
    addTask(*meeting, u"open due later"_s, false, later);
    addTask(*meeting, u"Open a without due"_s);
    addTask(*meeting, u"open due soon"_s, false, soon);
    addTask(*meeting, u"Écrire"_s);
    addTask(*meeting, u"open b without due"_s);

    // When they are ordered
    QStringList texts;
    for (const auto& item : MCPMeetingLibrary::taskOrder(meeting->actionItems()))
        texts << item->text;

    // Then open come first, those with a due date by date, then by text in code point order
    EXPECT_EQ(texts, (QStringList{u"open due soon"_s, u"open due later"_s, u"Open a without due"_s,
                                  u"open b without due"_s, u"open b without due"_s, u"Écrire"_s, u"done due soon"_s,
                                  u"done without due"_s}));
}

TEST_F(MCPRenderersTest, TopicOrder_FollowsTheTopicsOrder)
{
    auto meeting = addMeeting(u"Topics"_s, madrid(2025, 3, 14));
    EXPECT_TRUE(MCPMeetingLibrary::topicOrder(*meeting).empty());
    auto minutes = std::make_shared<Minutes>(QUuid::createUuid(), QString(), QStringList{}, QStringList{}, std::nullopt);
    minutes->topicsStorage.assign({std::make_shared<Topic>(QUuid::createUuid(), u"Second"_s, QStringList{}, 2),
                                   std::make_shared<Topic>(QUuid::createUuid(), u"First"_s, QStringList{}, 0),
                                   std::make_shared<Topic>(QUuid::createUuid(), u"Also second"_s, QStringList{}, 2)});
    meeting->minutes.set(minutes);

    QStringList titles;
    for (const auto& topic : MCPMeetingLibrary::topicOrder(*meeting))
        titles << topic->title;
    EXPECT_EQ(titles, (QStringList{u"First"_s, u"Second"_s, u"Also second"_s}));
}

} // namespace
} // namespace tessaro::testing
