// A library that is damaged, empty or cannot be written is never written to: it fails to open
// with the reason, or opens for reading only with what the integrity check found.
#include "store/tests/doubles/LibraryDamage.h"

#include "store/FileStore.h"
#include "store/ModelContainerStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaro::testing {
namespace {

using namespace Qt::StringLiterals;

class DamagedLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_fileStore = std::make_unique<FileStore>(FileStore::create(m_folder.path()).value());
    }

    QString libraryPath() const { return m_folder.filePath(u"default.store"_s); }

    std::expected<std::unique_ptr<ModelContainerStore>, StoreError> open()
    {
        return ModelContainerStore::open(*m_fileStore, {false, false, libraryPath()});
    }

    /// A sound library of `meetings` meetings with their tracks, closed (its log written back into the file).
    void writeLibrary(int meetings)
    {
        auto store = open();
        ASSERT_TRUE(store.has_value()) << store.error().description().toStdString();
        addMeetingsWithTracks(**store, meetings);
        ASSERT_EQ((*store)->fetchMeetings().value().size(), std::size_t(meetings));
    }

    QTemporaryDir m_folder;
    std::unique_ptr<FileStore> m_fileStore;
};

struct UnreadableCase {
    const char* name;
    bool (*damage)(const QString& path);
};

class DamagedLibrary_Unreadable : public DamagedLibraryTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(DamagedLibrary_Unreadable, FailsToOpenAsDamagedAndIsLeftAsItWas)
{
    // Given a library damaged the case's way
    writeLibrary(30);
    ASSERT_TRUE(GetParam().damage(libraryPath()));
    const QByteArray before = fileChecksum(libraryPath());

    // When it is opened for writing
    auto store = open();

    // Then it does not open, says it is damaged, and not one byte of it changed
    ASSERT_FALSE(store.has_value());
    EXPECT_EQ(store.error().code, StoreError::Code::damaged) << store.error().description().toStdString();
    EXPECT_EQ(fileChecksum(libraryPath()), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedLibrary_Unreadable,
                         ::testing::Values(UnreadableCase{"TruncatedToHalf", truncateToHalf},
                                           UnreadableCase{"GarbageOverTheFirstPage", overwriteFirstPage}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DamagedLibraryTest, DamagedLibrary_FailingCheck_OpensForReadingOnlyAndWritesNothing)
{
    // Given a library with one broken page in the track table
    writeLibrary(30);
    ASSERT_TRUE(damageTable(libraryPath(), u"AudioTrack"_s));
    const QByteArray before = fileChecksum(libraryPath());

    {
        // When it is opened for writing
        auto store = open();

        // Then it opens for reading only, with the integrity check's findings
        ASSERT_TRUE(store.has_value()) << store.error().description().toStdString();
        EXPECT_TRUE((*store)->context().isReadOnly());
        EXPECT_FALSE((*store)->damage().isEmpty());
        // the meetings still read
        const auto meetings = (*store)->fetchMeetings();
        ASSERT_TRUE(meetings.has_value()) << meetings.error().description().toStdString();
        ASSERT_EQ(meetings->size(), 30u);
        // and a change is refused rather than written
        meetings->front()->set(&Meeting::title, u"Renamed"_s);
        const auto saved = (*store)->save();
        ASSERT_FALSE(saved.has_value());
        EXPECT_EQ(saved.error().code, StoreError::Code::readOnly);
        meetings->front()->discardChanges();
    }

    // And the file is as it was
    EXPECT_EQ(fileChecksum(libraryPath()), before);
}

TEST_F(DamagedLibraryTest, DamagedLibrary_SoundLibrary_OpensForWritingWithNoDamage)
{
    // Given a sound library
    writeLibrary(3);

    // When it is opened
    auto store = open();

    // Then it opens for writing, with nothing found
    ASSERT_TRUE(store.has_value());
    EXPECT_FALSE((*store)->context().isReadOnly());
    EXPECT_TRUE((*store)->damage().isEmpty());
}

TEST_F(DamagedLibraryTest, DamagedLibrary_SoundLibrary_IsNotWrittenByOpeningIt)
{
    // Given a sound library of the current schema, closed
    writeLibrary(3);
    const QByteArray before = fileChecksum(libraryPath());

    // When it is opened, read and closed twice
    for (int run = 0; run < 2; ++run) {
        auto store = open();
        ASSERT_TRUE(store.has_value());
        ASSERT_EQ((*store)->fetchMeetings().value().size(), 3u);
    }

    // Then its bytes are the same: the schema version is written only when it changes
    EXPECT_EQ(fileChecksum(libraryPath()), before);
}

TEST_F(DamagedLibraryTest, DamagedLibrary_EmptyFile_BecomesANewLibraryAndKeepsTheMeetingFolders)
{
    // Given an empty library file beside a meeting folder with its audio
    const QUuid id = QUuid::createUuid();
    const QString folder = m_fileStore->directory(id).value();
    QFile audio(folder + u"/mic.caf"_s);
    ASSERT_TRUE(audio.open(QIODevice::WriteOnly));
    audio.write(QByteArray(48000, '\x11'));
    audio.close();
    const QByteArray audioBefore = fileChecksum(audio.fileName());
    QFile empty(libraryPath());
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();

    // When it is opened
    auto store = open();

    // Then it is a new, writable library and the folder with its audio is untouched
    ASSERT_TRUE(store.has_value()) << store.error().description().toStdString();
    EXPECT_FALSE((*store)->context().isReadOnly());
    EXPECT_TRUE((*store)->fetchMeetings().value().empty());
    EXPECT_EQ(fileChecksum(audio.fileName()), audioBefore);
}

TEST_F(DamagedLibraryTest, DamagedLibrary_FolderInPlaceOfTheFile_IsAnErrorNotANewLibrary)
{
    // Given a folder where the library file belongs
    ASSERT_TRUE(QDir().mkpath(libraryPath()));

    // When it is opened
    auto store = open();

    // Then it fails and the folder stays
    ASSERT_FALSE(store.has_value());
    EXPECT_EQ(store.error().code, StoreError::Code::openFailed);
    EXPECT_TRUE(QFileInfo(libraryPath()).isDir());
}

} // namespace
} // namespace tessaro::testing
