#include "meetings/list/MeetingListValues.h"

#include <gtest/gtest.h>

namespace tessaro::testing {
namespace {

using namespace Qt::StringLiterals;

TEST(MeetingListValues, SearchKey_EqualityFollowsQueryAndRevision)
{
    const QDateTime at(QDate(2026, 3, 18), QTime(10, 0), Qt::UTC);

    EXPECT_EQ((SearchKey{u"plan"_s, std::nullopt}), (SearchKey{u"plan"_s, std::nullopt}));
    EXPECT_NE((SearchKey{u"plan"_s, at}), (SearchKey{u"plan"_s, std::nullopt}));
    EXPECT_EQ((SearchKey{u"plan"_s, at}), (SearchKey{u"plan"_s, at}));
    EXPECT_NE((SearchKey{u"plan"_s, at}), (SearchKey{u"plan"_s, at.addSecs(1)}));
    // Case and accents are not folded, but canonically equivalent text is the same query.
    EXPECT_NE((SearchKey{u"Plan"_s, at}), (SearchKey{u"plan"_s, at}));
    EXPECT_EQ((SearchKey{u"reunio\u0301n"_s, std::nullopt}), (SearchKey{u"reuni\u00f3n"_s, std::nullopt}));
}

TEST(MeetingListValues, MeetingMoment_EqualityFollowsMeetingAndTime)
{
    const QUuid id = QUuid::createUuid();

    EXPECT_EQ((MeetingMoment{id, 12.5}), (MeetingMoment{id, 12.5}));
    EXPECT_NE((MeetingMoment{id, 12.5}), (MeetingMoment{id, 13}));
    EXPECT_NE((MeetingMoment{id, 12.5}), (MeetingMoment{QUuid::createUuid(), 12.5}));
}

TEST(MeetingListValues, SearchFieldSymbol_EachFieldButTheTitleHasOne)
{
    const std::vector<std::pair<MeetingSearchField, QString>> table{
        {MeetingSearchField::title, QString()},
        {MeetingSearchField::summary, u"text.alignleft"_s},
        {MeetingSearchField::topic, u"list.bullet"_s},
        {MeetingSearchField::decision, u"hand.raised"_s},
        {MeetingSearchField::task, u"checkmark.square"_s},
        {MeetingSearchField::transcript, u"text.bubble"_s},
        {MeetingSearchField::document, u"paperclip"_s},
    };
    for (const auto& [field, symbol] : table)
        EXPECT_EQ(searchFieldSymbol(field), symbol) << rawValue(field).toStdString();
}

} // namespace
} // namespace tessaro::testing
