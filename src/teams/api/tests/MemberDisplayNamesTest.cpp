#include "teams/api/MemberDisplayNames.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;
using tessaro::teams::Member;
using tessaro::teams::memberDisplayNames;

namespace {

struct NameCase {
    const char* name;
    Member member;
    std::optional<QString> expected; ///< none: the member is left out
};

class MemberDisplayNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(MemberDisplayNameTest, MemberDisplayNames_OneMember_ShowsTheChosenName)
{
    // Given one member
    const NameCase& row = GetParam();

    // When the map is built
    const auto names = memberDisplayNames({row.member});

    // Then the member is shown by the expected name, or not at all
    if (!row.expected) {
        EXPECT_FALSE(names.contains(row.member.userId));
        EXPECT_TRUE(names.isEmpty());
        return;
    }
    ASSERT_EQ(names.size(), 1);
    EXPECT_EQ(names.value(row.member.userId), *row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Members, MemberDisplayNameTest,
    ::testing::Values(
        NameCase{"DisplayName", {u"u1"_s, {}, u"Ana Ruiz"_s, u"ana@acme.example"_s}, u"Ana Ruiz"_s},
        NameCase{"DisplayNameTrimmed", {u"u1"_s, {}, u"  Ana Ruiz\n"_s, {}}, u"Ana Ruiz"_s},
        NameCase{"BlankDisplayNameTakesEmail", {u"u1"_s, {}, u" \t\n"_s, u" ana@acme.example "_s},
                 u"ana@acme.example"_s},
        NameCase{"NoDisplayNameTakesEmail", {u"u1"_s, {}, {}, u"ana@acme.example"_s}, u"ana@acme.example"_s},
        NameCase{"BlankNameAndEmailTakeUserId", {u"u1"_s, {}, u"  "_s, u"\n"_s}, u"u1"_s},
        NameCase{"NothingButUserId", {u"u1"_s, {}, {}, {}}, u"u1"_s},
        NameCase{"PendingInvitationLeftOut", {u"invitation:42"_s, u"42"_s, u"Ana"_s, {}}, std::nullopt},
        NameCase{"InvitationPrefixWithoutInvitationKept", {u"invitation:42"_s, {}, u"Ana"_s, {}}, u"Ana"_s},
        NameCase{"InvitationIdWithRealUserKept", {u"u1"_s, u"42"_s, u"Ana"_s, {}}, u"Ana"_s},
        NameCase{"PrefixIsCaseSensitive", {u"Invitation:42"_s, u"42"_s, {}, {}}, u"Invitation:42"_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MemberDisplayNames, MemberDisplayNames_EmptyList_GivesEmptyMap)
{
    EXPECT_TRUE(memberDisplayNames({}).isEmpty());
}

TEST(MemberDisplayNames, MemberDisplayNames_SameUserTwice_LaterMemberDecides)
{
    // Given two members with one user id, and another member between them
    const std::vector<Member> members{
        {u"u1"_s, {}, u"Old name"_s, {}},
        {u"u2"_s, {}, u"Bea"_s, {}},
        {u"u1"_s, {}, {}, u"new@acme.example"_s},
    };

    // When the map is built
    const auto names = memberDisplayNames(members);

    // Then the later member's name is the one shown
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(names.value(u"u1"_s), u"new@acme.example"_s);
    EXPECT_EQ(names.value(u"u2"_s), u"Bea"_s);
}

} // namespace
