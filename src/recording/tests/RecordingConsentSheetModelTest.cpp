#include "recording/view/RecordingConsentSheetModel.h"

#include "recording/tests/doubles/RecordingNoticeSharing.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

struct SheetCase {
    const char* name;
    bool required;
    QStringList invitees;
    const char* subtitleStart;
    bool canSkip;
    bool canEmail;
    const char* emailHelp;
};

class RecordingConsentSheetModelTest : public ::testing::TestWithParam<SheetCase> {
protected:
    void SetUp() override
    {
        const SheetCase& c = GetParam();
        m_presentation = std::make_unique<RecordingConsentModel>(
            RecordingConsentContext{true, c.required, u"This meeting is recorded."_s, c.invitees}, m_sharing,
            [] { return QDateTime(QDate(2026, 3, 4), QTime(9, 30), Qt::UTC); });
        m_sheet = std::make_unique<RecordingConsentSheetModel>(*m_presentation);
    }

    testing::RecordingNoticeSharing m_sharing;
    std::unique_ptr<RecordingConsentModel> m_presentation;
    std::unique_ptr<RecordingConsentSheetModel> m_sheet;
};

TEST_P(RecordingConsentSheetModelTest, RecordingConsentSheetModel_Texts_FollowTheContext)
{
    // Given the sheet over the case's context (built in SetUp)
    const SheetCase& c = GetParam();

    // When it is read before anything was done
    const QString subtitle = m_sheet->subtitle();

    // Then the subtitle, the skip and e-mail buttons and their help follow the context
    EXPECT_TRUE(subtitle.startsWith(QString::fromUtf8(c.subtitleStart))) << subtitle.toStdString();
    EXPECT_EQ(m_sheet->canSkip(), c.canSkip);
    EXPECT_EQ(m_sheet->canEmail(), c.canEmail);
    EXPECT_EQ(m_sheet->emailHelp(), QString::fromUtf8(c.emailHelp));
    EXPECT_EQ(m_sheet->noticeText(), u"This meeting is recorded."_s);
    EXPECT_EQ(m_sheet->copyLabel(), u"Copy notice"_s);
    EXPECT_EQ(m_sheet->copySymbol(), u"doc.on.doc"_s);
    EXPECT_EQ(m_sheet->emailLabel(), u"Email the notice to the invitees"_s);
    EXPECT_FALSE(m_sheet->canConfirm());
}

TEST_P(RecordingConsentSheetModelTest, RecordingConsentSheetModel_Actions_SwitchLabelsAndConfirm)
{
    // Given the sheet and watchers of its labels
    QSignalSpy copied(m_sheet.get(), &RecordingConsentSheetModel::copiedChanged);
    QSignalSpy method(m_sheet.get(), &RecordingConsentSheetModel::methodChanged);

    // When the notice is copied twice and a method chosen
    m_sheet->copyNotice();
    m_sheet->copyNotice();
    m_sheet->chooseMethod(u"spoken"_s);

    // Then the copy label stays switched and confirming becomes possible
    EXPECT_EQ(m_sheet->copyLabel(), u"Copied"_s);
    EXPECT_EQ(m_sheet->copySymbol(), u"checkmark"_s);
    EXPECT_FALSE(copied.isEmpty());
    EXPECT_EQ(m_sharing.copiedTexts.size(), 2);
    EXPECT_EQ(m_sheet->method(), u"spoken"_s);
    EXPECT_TRUE(m_sheet->canConfirm());
    EXPECT_FALSE(method.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Contexts, RecordingConsentSheetModelTest,
    ::testing::Values(SheetCase{"optionalWithoutInvitees", false, {}, "Tell the participants", true, false,
                                "0 invitees from the calendar event"},
                      SheetCase{"optionalWithOneInvitee", false, {u"ana@example.com"_s}, "Tell the participants", true,
                                true, "1 invitee from the calendar event"},
                      SheetCase{"requiredWithThreeInvitees", true,
                                {u"ana@example.com"_s, u"luis@example.com"_s, u"marta@example.com"_s},
                                "Your workspace requires recording consent", false, true,
                                "3 invitees from the calendar event"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordingConsentSheetModelEmailTest, RecordingConsentSheetModel_Email_ReportsTheOutcome)
{
    // Given the sheet of a context with an invitee, on a computer without a mail application
    testing::RecordingNoticeSharing sharing;
    sharing.mailAvailable = false;
    RecordingConsentModel presentation(RecordingConsentContext{true, false, u"Recorded."_s, {u"ana@example.com"_s}},
                                       sharing, [] { return QDateTime(QDate(2026, 3, 4), QTime(9, 30), Qt::UTC); });
    RecordingConsentSheetModel sheet(presentation);
    QSignalSpy mailError(&sheet, &RecordingConsentSheetModel::mailErrorChanged);

    // When the notice is e-mailed, the failure dismissed, and e-mailed again with mail back
    sheet.emailNotice();
    const QString shownError = sheet.mailError();
    sheet.clearMailError();
    sharing.mailAvailable = true;
    sheet.emailNotice();

    // Then the failure was shown then cleared, the label tells the draft exists and the method follows
    EXPECT_EQ(shownError, RecordingConsentModel::noMailClientMessage());
    EXPECT_TRUE(sheet.mailError().isEmpty());
    EXPECT_EQ(mailError.size(), 2);
    EXPECT_EQ(sheet.emailLabel(), u"Email drafted"_s);
    EXPECT_EQ(sheet.method(), u"email"_s);
    EXPECT_TRUE(sheet.canConfirm());
}

} // namespace
} // namespace tessaro
