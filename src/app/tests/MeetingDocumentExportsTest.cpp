#include "app/MeetingDocumentExports.h"

#include "meetings/testing/FixtureStore.h"
#include "store/Meeting.h"
#include "store/MeetingTranslation.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tessaro::testing {
namespace {

/// Runs a coroutine of the exports to its end, serving the event loop meanwhile.
MeetingExportService::Written awaited(QCoro::Task<MeetingExportService::Written> task)
{
    std::optional<MeetingExportService::Written> result;
    [](QCoro::Task<MeetingExportService::Written> running,
       std::optional<MeetingExportService::Written>& out) -> QCoro::Task<> {
        out = co_await std::move(running);
    }(std::move(task), result);
    if (!QTest::qWaitFor([&] { return result.has_value(); }, 30'000))
        return std::unexpected(MeetingExportError{u"timed out"_s});
    return *result;
}

class MeetingDocumentExportsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture.isOpen()) << fixture.error().toStdString();
        ASSERT_TRUE(folder.isValid());
    }

    FixtureStore fixture;
    QTemporaryDir folder;
    MeetingDocumentExports exports;
};

TEST_F(MeetingDocumentExportsTest, WritesThePDFOnAWorkerAndNamesItAfterTheTranslation)
{
    const auto meeting = fixture.meetings().addProcessedMeeting();
    MeetingTranslation spanish;
    spanish.targetLanguage = u"es"_s;
    spanish.meetingTitle = u"Revisión"_s;

    const auto written = awaited(exports.writePDF(*meeting, true, true, &spanish, folder.path()));

    ASSERT_TRUE(written.has_value()) << written.error().message.toStdString();
    EXPECT_TRUE(written->endsWith(u" (es).pdf"_s)) << written->toStdString();
    EXPECT_GT(QFileInfo(*written).size(), 0);
}

TEST_F(MeetingDocumentExportsTest, ReportsAMeetingWithNothingToExportInTheUsersWords)
{
    // A meeting still being transcribed: no summary, no minutes, no lines yet
    const auto meeting = fixture.meetings().addTranscribingMeeting();

    const auto written = awaited(exports.writePDF(*meeting, false, true, nullptr, folder.path()));

    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(written.error().message, u"There is no content to export yet."_s);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(MeetingDocumentExportsTest, WordAndMarkdownComeFromOneExportOfTheMinutes)
{
    const auto meeting = fixture.meetings().addProcessedMeeting();

    const auto word = exports.writeDocument(*meeting, MeetingExportService::Format::word, false, folder.path());
    const auto markdown = exports.writeDocument(*meeting, MeetingExportService::Format::markdown, true, folder.path());

    ASSERT_TRUE(word.has_value());
    ASSERT_TRUE(markdown.has_value());
    EXPECT_TRUE(word->endsWith(u".docx"_s));
    EXPECT_TRUE(markdown->endsWith(u".md"_s));
    EXPECT_TRUE(exports.plainText(*meeting, false, nullptr).startsWith(u"# "_s + meeting->title));
}

} // namespace
} // namespace tessaro::testing
