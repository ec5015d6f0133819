#include "attachments/MeetingDocuments.h"

#include "attachments/tests/AttachmentFiles.h"
#include "platform/testing/TestPrerequisites.h"
#include "store/tests/StoreFixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <qcoro/qcorotask.h>

#include <sqlite3.h>

namespace tessaro::testing {
namespace {

using namespace Qt::StringLiterals;
namespace Text = MeetingDocumentText;

class MeetingDocumentsTest : public StoreFixture {
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        ASSERT_TRUE(m_picked.isValid());
        m_meeting = std::make_shared<Meeting>();
        m_meeting->title = u"Planning"_s;
        store().context().insert(m_meeting);
        ASSERT_TRUE(store().save().has_value());
    }

    QString picked(const QString& name, const QByteArray& bytes = "Agenda: budget and hiring.") const
    {
        const QString path = m_picked.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    std::vector<AttachmentFailure> attach(const QStringList& paths)
    {
        return QCoro::waitFor(Text::attach(paths, m_meeting, store(), fileStore()));
    }

    QString documentsFolder() const { return fileStore().folderPath(m_meeting->id) + u"/Documents"_s; }

    QTemporaryDir m_picked;
    std::shared_ptr<Meeting> m_meeting;
};

TEST_F(MeetingDocumentsTest, AttachedFile_IsCopiedUnderItsIdentifierAndStored)
{
    const QDateTime before = m_meeting->updatedAt;

    const auto failures = attach({picked(u"Notes.TXT"_s)});

    EXPECT_TRUE(failures.empty());
    ASSERT_EQ(m_meeting->documentsStorage.size(), 1u);
    const auto document = m_meeting->documentsStorage.items().front();
    EXPECT_EQ(document->fileName, u"Notes.TXT"_s);
    EXPECT_EQ(document->kind(), MeetingDocumentKind::txt);
    EXPECT_EQ(document->detailLabel(), u"Plain text"_s);
    EXPECT_EQ(document->extractedText, u"Agenda: budget and hiring."_s);
    EXPECT_FALSE(document->pageCount);
    const QString copyName = uuidText(document->id) + u".txt"_s;
    EXPECT_EQ(document->relativePath, uuidText(m_meeting->id) + u"/Documents/"_s + copyName);
    EXPECT_TRUE(QFile::exists(documentsFolder() + u'/' + copyName));
    EXPECT_GT(m_meeting->updatedAt, before);
    EXPECT_FALSE(store().context().hasChanges()) << "each document is saved";

    reopen();
    const auto stored = store().meeting(m_meeting->id).value();
    ASSERT_EQ(stored->documentsStorage.size(), 1u);
    EXPECT_EQ(stored->documentsStorage.items().front()->extractedText, u"Agenda: budget and hiring."_s);
}

TEST_F(MeetingDocumentsTest, RejectedFiles_AreReportedAndTheOthersStillAttached)
{
    const auto failures = attach({picked(u"a.md"_s), picked(u"scan.docx"_s), picked(u"b.txt"_s)});

    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], (AttachmentFailure{u"scan.docx"_s,
                                              u"Only PDF, TXT, Markdown and RTF documents can be attached."_s}));
    QStringList names;
    for (const auto& document : m_meeting->orderedDocuments())
        names.append(document->fileName);
    EXPECT_EQ(names, (QStringList{u"a.md"_s, u"b.txt"_s}));
    EXPECT_EQ(QDir(documentsFolder()).entryList(QDir::Files).size(), 2);
}

TEST_F(MeetingDocumentsTest, UnsupportedFile_TouchesNothing)
{
    const auto failures = attach({picked(u"report.docx"_s), picked(u"README"_s)});

    EXPECT_EQ(failures.size(), 2u);
    EXPECT_FALSE(QDir(fileStore().folderPath(m_meeting->id)).exists()) << "no folder made";
    EXPECT_TRUE(m_meeting->documentsStorage.empty());
}

TEST_F(MeetingDocumentsTest, LockedPdf_LeavesNoCopyAndNoRecord)
{
    writeTextPdf(m_picked.filePath(u"open.pdf"_s), {u"Numbers"_s});
    if (!writeLockedPdf(m_picked.filePath(u"open.pdf"_s), m_picked.filePath(u"locked.pdf"_s)))
        TESSARO_MISSING_PREREQUISITE("qpdf");

    const auto failures = attach({m_picked.filePath(u"locked.pdf"_s)});

    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].message, u"The PDF is password-protected. Remove the password and attach it again."_s);
    EXPECT_TRUE(QDir(documentsFolder()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(m_meeting->documentsStorage.empty());
}

TEST_F(MeetingDocumentsTest, ScannedPdf_IsKeptWithItsNoticeButGivesNoText)
{
    writeScannedPdf(m_picked.filePath(u"Scan.pdf"_s), 3);
    attach({m_picked.filePath(u"Scan.pdf"_s), picked(u"notes.txt"_s)});

    ASSERT_EQ(m_meeting->documentsStorage.size(), 2u);
    const auto scan = m_meeting->orderedDocuments().front();
    EXPECT_EQ(scan->extractedText, u"\f\f"_s);
    EXPECT_EQ(scan->pageCount, 3);
    EXPECT_FALSE(scan->hasText());
    EXPECT_EQ(scan->noTextNotice(), u"No text found \u2014 scanned PDF"_s);
    EXPECT_TRUE(QRegularExpression(u"^[0-9A-F-]{36}\\.pdf$"_s)
                    .match(QFileInfo(*scan->relativePath).fileName())
                    .hasMatch());
    const auto dtos = Text::dtos(*m_meeting);
    ASSERT_EQ(dtos.size(), 1u);
    EXPECT_EQ(dtos[0], (MeetingDocumentDTO{u"notes.txt"_s, u"Agenda: budget and hiring."_s, false}));
}

TEST_F(MeetingDocumentsTest, FailedSave_IsReportedAndLeavesNeitherRecordNorCopy)
{
    // Given a library whose document table lost a column, so that saving a document fails
    m_store.reset();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(databasePath().toUtf8().constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "ALTER TABLE MeetingDocument DROP COLUMN extractedText", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    reopen();
    m_meeting = store().meeting(m_meeting->id).value();

    // When a file is attached
    const auto failures = attach({picked(u"notes.txt"_s)});

    // Then its name comes back with the save error, and nothing of it stays behind
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].fileName, u"notes.txt"_s);
    EXPECT_FALSE(failures[0].message.isEmpty());
    EXPECT_TRUE(m_meeting->documentsStorage.empty());
    EXPECT_FALSE(store().context().hasChanges());
    EXPECT_TRUE(QDir(documentsFolder()).entryList(QDir::Files).isEmpty());
}

TEST_F(MeetingDocumentsTest, SameFileTwice_GivesTwoRecordsAndTwoCopies)
{
    const QString file = picked(u"notes.md"_s);
    attach({file, file});

    ASSERT_EQ(m_meeting->documentsStorage.size(), 2u);
    EXPECT_NE(m_meeting->documentsStorage.items()[0]->id, m_meeting->documentsStorage.items()[1]->id);
    EXPECT_EQ(QDir(documentsFolder()).entryList(QDir::Files).size(), 2);
}

TEST_F(MeetingDocumentsTest, Remove_DeletesRecordAndCopy_AndAMissingCopyIsNoError)
{
    attach({picked(u"a.txt"_s), picked(u"b.txt"_s)});
    const auto documents = m_meeting->orderedDocuments();
    ASSERT_EQ(documents.size(), 2u);
    const QString copy = fileStore().absolutePath(*documents[0]->relativePath);
    QFile::remove(fileStore().absolutePath(*documents[1]->relativePath));

    EXPECT_TRUE(Text::remove(documents[0], *m_meeting, store(), fileStore()).has_value());
    EXPECT_TRUE(Text::remove(documents[1], *m_meeting, store(), fileStore()).has_value());

    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_TRUE(m_meeting->documentsStorage.empty());
    reopen();
    EXPECT_TRUE(store().meeting(m_meeting->id).value()->documentsStorage.empty());
}

TEST_F(MeetingDocumentsTest, Remove_NeverDeletesAFileOutsideTheMeetingFolder)
{
    const QString outside = picked(u"precious.txt"_s);
    auto document = std::make_shared<MeetingDocument>(QUuid::createUuid(), u"precious.txt"_s, MeetingDocumentKind::txt,
                                                      u"x"_s, std::nullopt, QDateTime::currentDateTimeUtc(),
                                                      fileStore().relativePath(outside));
    m_meeting->documentsStorage.append(document);
    ASSERT_TRUE(store().save().has_value());

    EXPECT_TRUE(Text::remove(document, *m_meeting, store(), fileStore()).has_value());

    EXPECT_TRUE(QFile::exists(outside));
}

TEST_F(MeetingDocumentsTest, Dtos_EqualTimesInFileNameOrder)
{
    const QDateTime at = QDateTime::currentDateTimeUtc();
    for (const QString& name : {u"b.txt"_s, u"a.pdf"_s})
        m_meeting->documentsStorage.append(std::make_shared<MeetingDocument>(
            QUuid::createUuid(), name, name.endsWith(u"pdf"_s) ? MeetingDocumentKind::pdf : MeetingDocumentKind::txt,
            u"text of "_s + name, name.endsWith(u"pdf"_s) ? std::optional<qint64>(1) : std::nullopt, at,
            std::nullopt));

    const auto dtos = Text::dtos(*m_meeting);

    ASSERT_EQ(dtos.size(), 2u);
    EXPECT_EQ(dtos[0], (MeetingDocumentDTO{u"a.pdf"_s, u"text of a.pdf"_s, true}));
    EXPECT_EQ(dtos[1], (MeetingDocumentDTO{u"b.txt"_s, u"text of b.txt"_s, false}));
}

} // namespace
} // namespace tessaro::testing
