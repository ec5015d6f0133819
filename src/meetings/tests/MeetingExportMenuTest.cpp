#include "meetings/tests/MenusTestScreen.h"
#include "meetings/tests/doubles/RecordingMeetingExporter.h"
#include "meetings/view/MeetingDeliverableTabs.h"
#include "meetings/view/MeetingDetailViewModel.h"
#include "meetings/view/MeetingExportMenu.h"
#include "store/CalendarEventRef.h"
#include "store/Deliverables.h"
#include "store/MeetingTranslation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;
using Format = MeetingExportService::Format;

class MeetingExportMenuTest : public ::testing::Test {
protected:
    void SetUp() override { QSettings().remove(u"pdfPageSize"_s); }

    std::unique_ptr<MeetingExportMenu> menu()
    {
        return std::make_unique<MeetingExportMenu>(
            *fixture.screen, &exporter, &mail, [this](const QString& text) { copied.append(text); },
            [this](const QString& path) { revealed.append(path); });
    }

    static QString readAll(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    tessaro::testing::MenusTestScreen fixture;
    RecordingMeetingExporter exporter;
    RecordingEmailService mail;
    QStringList copied;
    QStringList revealed;
};


TEST_F(MeetingExportMenuTest, Items_OnlyThoseWhoseWriterExists)
{
    // Given a writer of plain text only
    exporter.formats = {Format::plainText};
    auto share = menu();

    // Then only copying is offered
    EXPECT_TRUE(share->hasItems());
    EXPECT_TRUE(share->copyShown());
    EXPECT_FALSE(share->pdfShown());
    EXPECT_FALSE(share->emailShown());
    EXPECT_FALSE(share->wordShown());

    // And without any writer the menu has nothing
    MeetingExportMenu none(*fixture.screen, nullptr, nullptr, {}, {});
    EXPECT_FALSE(none.hasItems());
}

TEST_F(MeetingExportMenuTest, Items_InterviewAndWithoutTranscriptFollowTheMeeting)
{
    exporter.formats = {Format::pdf, Format::interviewPDF, Format::interviewMarkdown};
    auto share = menu();
    EXPECT_FALSE(share->pdfWithoutTranscriptShown());
    EXPECT_FALSE(share->interviewPDFShown());

    fixture.addDeliverables(false, false, false);
    fixture.meeting->isInterview = true;

    EXPECT_TRUE(share->pdfWithoutTranscriptShown());
    EXPECT_TRUE(share->interviewPDFShown());
    EXPECT_TRUE(share->interviewMarkdownShown());
}

TEST_F(MeetingExportMenuTest, ExportPDF_SavesOverAnExistingFileAndShowsIt)
{
    // Given a file where the user saves, and the A4 page chosen
    exporter.formats = {Format::pdf};
    auto share = menu();
    share->setPageSize(u"a4"_s);
    QSignalSpy asked(share.get(), &MeetingExportMenu::saveRequested);
    const QString target = fixture.folder.filePath(u"minutes.pdf"_s);
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    // When
    share->exportAs(u"pdf"_s);
    ASSERT_EQ(asked.count(), 1);
    share->saveExport(QUrl::fromLocalFile(target));

    // Then
    EXPECT_TRUE(asked.front().at(0).toUrl().toLocalFile().endsWith(u"/Budget review.pdf"_s));
    // in a folder that exists, with or without a documents folder in the home folder
    EXPECT_TRUE(QFileInfo(asked.front().at(0).toUrl().toLocalFile()).dir().exists());
    EXPECT_EQ(readAll(target), u"a4"_s);
    EXPECT_EQ(revealed, QStringList{target});
    ASSERT_EQ(exporter.requests.size(), 1u);
    EXPECT_TRUE(exporter.requests[0].includeTranscript);
    // The export waits in a folder only this user can read
    EXPECT_EQ(QFile::permissions(share->exportFolder()) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions{});
}

TEST_F(MeetingExportMenuTest, ExportPDF_FailureGoesToTheScreenAlert)
{
    exporter.formats = {Format::pdf};
    exporter.pdfFailure = u"There is no content to export yet."_s;
    auto share = menu();
    QSignalSpy asked(share.get(), &MeetingExportMenu::saveRequested);

    share->exportAs(u"pdf"_s);

    EXPECT_EQ(fixture.screen->actionError(), u"There is no content to export yet."_s);
    EXPECT_EQ(asked.count(), 0);
}

TEST_F(MeetingExportMenuTest, ShownTranslation_ReachesThePDFAndTheCopiedText)
{
    // Given a screen that shows its Spanish translation
    exporter.formats = {Format::pdf, Format::plainText};
    MeetingTranslation spanish;
    spanish.targetLanguage = u"es"_s;
    spanish.meetingTitle = u"Revisión del presupuesto"_s;
    fixture.screen->deliverables()->setTranslation(spanish);
    auto share = menu();

    // When the PDF is exported and the text copied
    share->exportAs(u"pdf"_s);
    share->copyAsText();

    // Then both are in Spanish; without the translation shown, neither is
    ASSERT_EQ(exporter.requests.size(), 1u);
    EXPECT_EQ(exporter.requests[0].translationLanguage, u"es"_s);
    EXPECT_EQ(copied, QStringList{u"# Revisión del presupuesto"_s});
    fixture.screen->deliverables()->setTranslation(std::nullopt);
    share->exportAs(u"pdf"_s);
    ASSERT_EQ(exporter.requests.size(), 2u);
    EXPECT_TRUE(exporter.requests[1].translationLanguage.isEmpty());
    EXPECT_FALSE(share->busy());
}

TEST_F(MeetingExportMenuTest, PageSize_LetterOnlyWhenStoredAsLetter)
{
    exporter.formats = {Format::pdf};
    auto share = menu();
    share->setPageSize(u"letter"_s);
    share->exportAs(u"pdf"_s);
    QSettings().setValue(u"pdfPageSize"_s, u"legal"_s);
    share->exportAs(u"pdf"_s);

    ASSERT_EQ(exporter.requests.size(), 2u);
    EXPECT_TRUE(exporter.requests[0].letter);
    EXPECT_FALSE(exporter.requests[1].letter);
}

TEST_F(MeetingExportMenuTest, DefaultPageSize_LetterInTheRegionsThatUseIt)
{
    struct Row {
        QLocale locale;
        QString size;
    };
    const std::vector<Row> rows{
        {QLocale(QLocale::English, QLocale::UnitedStates), u"letter"_s},
        {QLocale(QLocale::Spanish, QLocale::Mexico), u"letter"_s},
        {QLocale(QLocale::English, QLocale::Belize), u"letter"_s},
        {QLocale(QLocale::Spanish, QLocale::Spain), u"a4"_s},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), u"a4"_s},
        {QLocale::c(), u"a4"_s},
    };
    for (const Row& row : rows)
        EXPECT_EQ(MeetingExportMenu::defaultPageSize(row.locale), row.size) << row.locale.name().toStdString();
}

TEST_F(MeetingExportMenuTest, CopyAsText_FollowsTheTranscriptSwitch)
{
    exporter.formats = {Format::plainText};
    auto share = menu();

    share->copyAsText();
    share->setIncludeTranscriptInText(true);
    share->copyAsText();

    EXPECT_EQ(copied, (QStringList{u"# Budget review"_s, u"# Budget review\n## Transcript"_s}));
}

TEST_F(MeetingExportMenuTest, SendByEmail_AttachesThePDFWithTranscriptAndTheDocumentsWithout)
{
    // Given a meeting with a summary, invited from a calendar event
    exporter.formats = {Format::pdf, Format::word, Format::markdown};
    fixture.addDeliverables(false, false, false);
    auto reference = std::make_shared<CalendarEventRef>();
    reference->attendees = {u"ana@example.com"_s, u"Conference room"_s};
    fixture.meeting->calendarRef.set(reference);
    auto share = menu();
    share->setIncludeTranscriptInText(true);

    // When
    share->sendByEmail();

    // Then
    ASSERT_EQ(mail.drafts.size(), 1u);
    const auto& draft = mail.drafts[0];
    EXPECT_TRUE(draft.subject.startsWith(u"Minutes — Budget review — "_s)) << draft.subject.toStdString();
    EXPECT_EQ(draft.body, u"We agreed on the budget."_s);
    EXPECT_EQ(draft.recipients, QStringList{u"ana@example.com"_s});
    ASSERT_EQ(draft.attachments.size(), 3);
    EXPECT_TRUE(draft.attachments[0].endsWith(u".pdf"_s));
    ASSERT_EQ(exporter.requests.size(), 3u);
    EXPECT_TRUE(exporter.requests[0].includeTranscript);
    EXPECT_FALSE(exporter.requests[1].includeTranscript);
    EXPECT_FALSE(exporter.requests[2].includeTranscript);
    EXPECT_TRUE(revealed.isEmpty());
}

TEST_F(MeetingExportMenuTest, SendByEmail_WithoutAMailProgramShowsThePDFAndSaysWhy)
{
    exporter.formats = {Format::pdf};
    mail.accepts = false;
    auto share = menu();

    share->sendByEmail();

    ASSERT_EQ(revealed.size(), 1);
    EXPECT_TRUE(revealed[0].endsWith(u".pdf"_s));
    EXPECT_EQ(fixture.screen->actionError(),
              u"No email client is configured. The PDF was saved so you can share it another way."_s);
}
