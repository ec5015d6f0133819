#include "recording/RecordingConsent.h"
#include "store/Meeting.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

const QString defaultNotice =
    u"This meeting is transcribed on the host's computer to produce the minutes. The AI never leaves this computer."_s;

TEST(RecordingConsentMethodTest, RecordingConsentMethod_RawValues_AreExactAndOrdered)
{
    // Given / When / Then
    EXPECT_EQ(allCases<RecordingConsentMethod>(),
              (std::array{RecordingConsentMethod::spoken, RecordingConsentMethod::email, RecordingConsentMethod::both}));
    EXPECT_EQ(fromRawValue<RecordingConsentMethod>(u"both"_s), RecordingConsentMethod::both);
    EXPECT_EQ(fromRawValue<RecordingConsentMethod>(u"Spoken"_s), std::nullopt);
    EXPECT_EQ(rawValue(RecordingConsentMethod::email), u"email"_s);
    EXPECT_EQ(consentMethodLabel(RecordingConsentMethod::spoken), u"I said it out loud"_s);
    EXPECT_EQ(consentMethodLabel(RecordingConsentMethod::email), u"I sent it by email"_s);
    EXPECT_EQ(consentMethodLabel(RecordingConsentMethod::both), u"Both"_s);
}

struct NoticeCase {
    const char* name;
    std::optional<WorkspaceConsentSettings> settings;
    QString expected;
};

class RecordingNoticeTextTest : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(RecordingNoticeTextTest, RecordingConsent_NoticeText_WorkspaceTextElseDefault)
{
    // Given
    const NoticeCase& c = GetParam();

    // When / Then
    EXPECT_EQ(recordingNoticeText(c.settings), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, RecordingNoticeTextTest,
    ::testing::Values(
        NoticeCase{"NoSettings", std::nullopt, defaultNotice},
        NoticeCase{"NoNotice", WorkspaceConsentSettings{true, std::nullopt}, defaultNotice},
        NoticeCase{"BlankNotice", WorkspaceConsentSettings{false, u"  \n\t \n"_s}, defaultNotice},
        NoticeCase{"TrimmedKeepingInnerBlankLines", WorkspaceConsentSettings{false, u"\n\n We record.\n\nThanks. \n"_s},
                   u"We record.\n\nThanks."_s}),
    [](const auto& info) { return std::string(info.param.name); });

struct NewRecordingCase {
    const char* name;
    ConsentTeamState team;
    bool forceConsent;
    bool shouldAsk;
    bool isRequired;
    QString notice;
};

const WorkspaceConsentSettings requiring{true, u"Acme records its meetings."_s};
const WorkspaceConsentSettings optional{false, u"Acme may record."_s};

class RecordingConsentNewRecordingTest : public ::testing::TestWithParam<NewRecordingCase> {};

TEST_P(RecordingConsentNewRecordingTest, RecordingConsentContext_ForNewRecording_FirstMatchingRule)
{
    // Given
    const NewRecordingCase& c = GetParam();

    // When
    const RecordingConsentContext context = RecordingConsentContext::forNewRecording(c.team, {}, c.forceConsent);

    // Then
    EXPECT_EQ(context.shouldAsk, c.shouldAsk);
    EXPECT_EQ(context.isRequired, c.isRequired);
    EXPECT_EQ(context.noticeText, c.notice);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RecordingConsentNewRecordingTest,
    ::testing::Values(
        NewRecordingCase{"ForcedWithoutConnection", {false, requiring, false, false}, true, true, true, defaultNotice},
        NewRecordingCase{"ForcedOnPersonalWorkspace", {true, optional, true, true}, true, true, true, u"Acme may record."_s},
        NewRecordingCase{"NotReady", {false, requiring, true, false}, false, false, false, defaultNotice},
        NewRecordingCase{"WorkspaceRequires", {true, requiring, true, false}, false, true, true,
                         u"Acme records its meetings."_s},
        NewRecordingCase{"WorkspaceRequiresWithoutOwnNotice",
                         {true, WorkspaceConsentSettings{true, std::nullopt}, true, false}, false, true, true,
                         defaultNotice},
        NewRecordingCase{"NoCurrentWorkspace", {true, optional, false, false}, false, true, false, u"Acme may record."_s},
        NewRecordingCase{"PersonalWorkspace", {true, optional, true, true}, false, false, false, u"Acme may record."_s},
        NewRecordingCase{"TeamWorkspaceOptional", {true, optional, true, false}, false, true, false,
                         u"Acme may record."_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordingConsentInviteesTest, RecordingConsent_InviteeEmails_TrimmedUniqueWithAt)
{
    // Given
    const QStringList attendees{u"  ana@example.com "_s, u"Bo Lee"_s, u"ANA@example.com"_s, u"\ncy@example.org\n"_s,
                                u""_s};

    // When
    const RecordingConsentContext context =
        RecordingConsentContext::forNewRecording(ConsentTeamState{}, attendees, false);

    // Then
    EXPECT_EQ(context.inviteeEmails, (QStringList{u"ana@example.com"_s, u"cy@example.org"_s}));
}

TEST(RecordingConsentExistingTest, RecordingConsentContext_ForExistingMeeting_RequiredWithStoredNotice)
{
    // Given
    const auto meeting = std::make_shared<Meeting>();
    const auto other = std::make_shared<Meeting>();
    meeting->calendarRef.set(std::make_shared<CalendarEventRef>(
        QUuid::createUuid(), u"EV-1"_s, std::nullopt, QStringList{u"ana@example.com"_s, u"Ana@Example.com"_s},
        std::nullopt));
    const MeetingConsent stored{u"We told everyone."_s, u"spoken"_s, QDateTime(QDate(2026, 1, 2), QTime(9, 0), Qt::UTC)};

    // When
    const auto withConsent = RecordingConsentContext::forExistingMeeting(*meeting, stored, requiring);
    const auto withoutConsent = RecordingConsentContext::forExistingMeeting(*other, std::nullopt, requiring);
    const auto emptySettings = RecordingConsentContext::forExistingMeeting(*other, std::nullopt, {});

    // Then
    EXPECT_EQ(withConsent, (RecordingConsentContext{true, true, u"We told everyone."_s, {u"ana@example.com"_s}}));
    EXPECT_EQ(withoutConsent, (RecordingConsentContext{true, true, u"Acme records its meetings."_s, {}}));
    EXPECT_EQ(emptySettings.noticeText, defaultNotice);
}

} // namespace
} // namespace tessaro
