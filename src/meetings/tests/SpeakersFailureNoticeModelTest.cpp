#include "DeliverableTabsFixture.h"

#include "meetings/view/SpeakersFailureNoticeModel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

using SpeakersFailureNotice = testing::DeliverableTabsFixture;

TEST_F(SpeakersFailureNotice, ShowsTheStoredReasonWithoutRetryWhenIdentificationCannotRun)
{
    // Given: no transcript, and no pipeline to run it
    m_meeting->speakersFailureReason = u"Speakers could not be told apart."_s;

    // When
    openScreen();
    const auto* notice = tabs().speakersNotice();

    // Then
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->reason(), u"Speakers could not be told apart."_s);
    EXPECT_FALSE(notice->canRetry());
}

TEST_F(SpeakersFailureNotice, HiddenWithoutAFailureReason)
{
    openScreen();
    EXPECT_FALSE(tabs().speakersNotice()->isVisible());
}

TEST_F(SpeakersFailureNotice, CopyPutsTheReportOnTheClipboardUntilANewDetailIsStored)
{
    // Given
    m_meeting->speakersFailureReason = u"Speakers could not be told apart."_s;
    openScreen();
    auto* notice = tabs().speakersNotice();
    QSignalSpy announcements(notice, &SpeakersFailureNoticeModel::announcement);

    // When: copied twice
    notice->copyErrorDetail();
    notice->copyErrorDetail();

    // Then
    EXPECT_TRUE(notice->copied());
    const QString report = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(report.contains(u"speakers"_s)) << report.toStdString();
    EXPECT_TRUE(report.contains(m_meeting->id.toString(QUuid::WithoutBraces), Qt::CaseInsensitive))
        << report.toStdString();
    ASSERT_EQ(announcements.count(), 2);
    EXPECT_EQ(announcements.at(0).at(0).toString(), u"Error detail copied"_s);

    // When a save that leaves the detail alone
    m_meeting->set(&Meeting::title, u"Renamed"_s);
    ASSERT_TRUE(store().save().has_value());
    EXPECT_TRUE(notice->copied());

    // When a new failure stores a new detail
    m_meeting->set(&Meeting::speakersErrorDetailStorage, std::optional<QString>(u"{}"_s));
    ASSERT_TRUE(store().save().has_value());

    // Then
    EXPECT_FALSE(notice->copied());
}

} // namespace
} // namespace tessaro
