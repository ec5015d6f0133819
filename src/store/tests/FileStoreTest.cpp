#include "store/FileStore.h"

#include "store/StoredValue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

class FileStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        store = std::make_unique<FileStore>(FileStore::create(m_root.path()).value());
    }
    QTemporaryDir m_root;
    std::unique_ptr<FileStore> store;
};

TEST_F(FileStoreTest, Create_MakesTheBaseFolderAndCanRepeat)
{
    const auto again = FileStore::create(m_root.path());

    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->baseURL(), store->baseURL());
    EXPECT_TRUE(store->baseURL().endsWith(u"/Tessaro/Recordings"_s));
    EXPECT_TRUE(QDir(store->baseURL()).exists());
}

TEST_F(FileStoreTest, Create_ReportsAFolderThatCannotBeMade)
{
    QFile blocker(m_root.filePath(u"file"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));

    const auto created = FileStore::create(blocker.fileName());

    ASSERT_FALSE(created.has_value());
    EXPECT_EQ(created.error().code, FileStoreError::Code::createFailed);
}

TEST_F(FileStoreTest, Directory_IsNamedByTheUpperCaseIdentifier)
{
    const QUuid id = QUuid::createUuid();

    const QString first = store->directory(id).value();
    const QString second = store->directory(id).value();

    EXPECT_EQ(first, second);
    EXPECT_EQ(first, store->baseURL() + u'/' + id.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_TRUE(QDir(first).exists());
}

TEST_F(FileStoreTest, MeetingFolders_ListsOnlyTheFoldersTheStoreNamed)
{
    // Given two meeting folders beside a trash folder, a foreign folder, a lower-case name and a file
    const QUuid first = QUuid::createUuid();
    const QUuid second = QUuid::createUuid();
    ASSERT_TRUE(store->directory(first).has_value());
    ASSERT_TRUE(store->directory(second).has_value());
    const QUuid trashed = QUuid::createUuid();
    ASSERT_TRUE(store->directory(trashed).has_value());
    ASSERT_TRUE(store->moveToTrash(trashed).has_value());
    QDir base(store->baseURL());
    ASSERT_TRUE(base.mkdir(u"Someone else's folder"_s));
    ASSERT_TRUE(base.mkdir(uuidText(QUuid::createUuid()).toLower()));
    QFile file(base.filePath(uuidText(QUuid::createUuid())));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));

    // When the meeting folders are listed
    QList<QUuid> folders = store->meetingFolders();

    // Then only the two meetings are named, and their paths are the folders
    std::sort(folders.begin(), folders.end());
    QList<QUuid> expected{first, second};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folders, expected);
    EXPECT_EQ(store->folderPath(first), store->directory(first).value());
}

TEST_F(FileStoreTest, RelativePath_ComparesWholeComponents)
{
    const QString base = store->baseURL();
    const QString id = uuidText(QUuid::createUuid());
    struct Case {
        const char* name;
        QString path;
        QString expected;
    };
    const Case cases[] = {
        {"file in a meeting folder", base + u'/' + id + u"/mic.caf"_s, id + u"/mic.caf"_s},
        {"nested folder", base + u'/' + id + u"/Documents/a.pdf"_s, id + u"/Documents/a.pdf"_s},
        {"the base itself", base, u""_s},
        {"the base with a slash", base + u'/', u""_s},
        {"dot-dot back inside", base + u'/' + id + u"/x/../mic.caf"_s, id + u"/mic.caf"_s},
        {"outside", u"/var/tmp/other.caf"_s, u"/var/tmp/other.caf"_s},
        {"sibling with a common prefix", base + u"Old/x.caf"_s, base + u"Old/x.caf"_s},
        {"dot-dot out of the base", base + u"/../Elsewhere/x.caf"_s,
         QDir::cleanPath(base + u"/../Elsewhere/x.caf"_s)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(store->relativePath(c.path), c.expected) << c.name;
}

TEST_F(FileStoreTest, RemoveDirectory_DeletesTheFolderAndIgnoresAMissingOne)
{
    const QUuid id = QUuid::createUuid();
    const QString folder = store->directory(id).value();
    QDir().mkpath(folder + u"/Documents"_s);
    QFile file(folder + u"/Documents/a.txt"_s);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    EXPECT_TRUE(store->removeDirectory(id).has_value());
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_TRUE(store->removeDirectory(id).has_value());
    EXPECT_TRUE(store->removeDirectory(QUuid::createUuid()).has_value());
}

} // namespace
} // namespace tessaro
