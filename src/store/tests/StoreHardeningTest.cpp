// The store under the load of many writers: edits that are not lost, saves that write only
// what changed, deletes that delete, a schema that grows, one thread and stored values kept.
#include "store/tests/StoreFixture.h"

#include "store/VocabularyTerm.h"
#include "store/internal/Schema.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <sqlite3.h>

#include <cmath>
#include <thread>

namespace tessaro::testing {
namespace {

using namespace Qt::StringLiterals;

const QDateTime kStart = QDateTime(QDate(2026, 4, 6), QTime(14, 0), Qt::UTC);

std::shared_ptr<Meeting> makeMeeting(const QString& title, const QDateTime& startedAt = kStart)
{
    return std::make_shared<Meeting>(QUuid::createUuid(), title, startedAt, startedAt.addSecs(1800),
                                     MeetingMode::inPerson, MeetingStatus::ready, std::nullopt, u"en"_s, std::nullopt,
                                     false);
}

std::vector<std::shared_ptr<TranscriptSegment>> makeSegments(int count, const QString& prefix)
{
    std::vector<std::shared_ptr<TranscriptSegment>> segments;
    for (int i = 0; i < count; ++i) {
        segments.push_back(std::make_shared<TranscriptSegment>(QUuid::createUuid(), u"%1 %2"_s.arg(prefix).arg(i),
                                                               i * 2.0, i * 2.0 + 1.5, Speaker::unknown, 0, false));
    }
    return segments;
}

/// Raw access to the database file, as another program (or a newer build) would have it.
class RawDatabase {
public:
    explicit RawDatabase(const QString& path) { sqlite3_open(path.toUtf8().constData(), &m_db); }
    ~RawDatabase() { sqlite3_close(m_db); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    bool execute(const QString& sql)
    {
        return sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    QVariant value(const QString& sql)
    {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr);
        QVariant result;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            result = sqlite3_column_type(statement, 0) == SQLITE_INTEGER
                ? QVariant(qint64(sqlite3_column_int64(statement, 0)))
                : QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))));
        }
        sqlite3_finalize(statement);
        return result;
    }
    qint64 count(const QString& table) { return value(u"SELECT COUNT(*) FROM \"%1\""_s.arg(table)).toLongLong(); }

private:
    sqlite3* m_db = nullptr;
};

class StoreHardeningTest : public StoreFixture {
protected:
    std::shared_ptr<Meeting> saved(std::shared_ptr<Meeting> meeting)
    {
        store().context().insert(meeting);
        EXPECT_TRUE(store().save().has_value());
        return meeting;
    }
    std::expected<void, StoreError> addVocabularyTerm()
    {
        store().context().insert(std::make_shared<VocabularyTerm>(QUuid::createUuid(), u"Orvanta"_s, std::nullopt,
                                                                  QDateTime::currentDateTimeUtc()));
        return store().save();
    }
    QString meetingFolder(const QUuid& id) const { return fileStore().baseURL() + u'/' + uuidText(id); }
    QString trashFolder(const QUuid& id) const { return fileStore().baseURL() + u"/.trash-"_s + uuidText(id); }
};

// Change tracking -------------------------------------------------------------------------------

TEST_F(StoreHardeningTest, EditOfAMeetingLetGoBeforeTheSave_IsSaved)
{
    const QUuid id = saved(makeMeeting(u"Before"_s))->id;
    reopen();

    store().meeting(id).value()->set(&Meeting::title, u"After"_s); // the object is let go at once

    EXPECT_TRUE(store().context().hasChanges());
    ASSERT_TRUE(store().save().has_value());
    reopen();
    EXPECT_EQ(store().meeting(id).value()->title, u"After"_s);
}

TEST_F(StoreHardeningTest, Update_WritesOnlyTheChangedColumnsAndCountsTheVersion)
{
    auto meeting = saved(makeMeeting(u"Columns"_s));
    EXPECT_EQ(meeting->version(), 1);
    RawDatabase raw(databasePath());
    // Another program changed a column this context never touches.
    ASSERT_TRUE(raw.execute(u"UPDATE Meeting SET contextNotes = 'theirs'"_s));

    meeting->set(&Meeting::title, u"Mine"_s);
    ASSERT_TRUE(store().save().has_value());

    EXPECT_EQ(raw.value(u"SELECT contextNotes FROM Meeting"_s).toString(), u"theirs"_s);
    EXPECT_EQ(raw.value(u"SELECT title FROM Meeting"_s).toString(), u"Mine"_s);
    EXPECT_EQ(raw.value(u"SELECT version FROM Meeting"_s).toLongLong(), 2);
    EXPECT_EQ(meeting->version(), 2);
}

TEST_F(StoreHardeningTest, WriteThatBypassesTracking_FailsTheSaveWhileChecking)
{
    ASSERT_TRUE(store().context().checksTracking()) << "tests run with the full comparison";
    auto meeting = saved(makeMeeting(u"Tracked"_s));

    meeting->title = u"Untracked"_s;
    auto result = store().save();

    ASSERT_FALSE(result.has_value());
    EXPECT_TRUE(result.error().detail.contains(u"Meeting.title"_s)) << result.error().detail.toStdString();
}

TEST_F(StoreHardeningTest, DiscardChanges_RestoresValuesInsertsAndRemovals)
{
    auto meeting = makeMeeting(u"Stored"_s);
    meeting->segmentsStorage.assign(makeSegments(3, u"kept"_s));
    saved(meeting);
    const auto removedSegment = meeting->segments()[1];

    meeting->set(&Meeting::title, u"Changed"_s);
    meeting->segmentsStorage.remove(removedSegment);
    meeting->segmentsStorage.append(makeSegments(1, u"new"_s).front());
    meeting->segments().front()->set(&TranscriptSegment::text, u"edited"_s);
    store().context().insert(std::make_shared<VocabularyTerm>());
    ASSERT_TRUE(store().context().hasChanges());

    store().context().discardChanges();

    EXPECT_FALSE(store().context().hasChanges());
    EXPECT_EQ(meeting->title, u"Stored"_s);
    ASSERT_EQ(meeting->segments().size(), 3u);
    EXPECT_FALSE(removedSegment->isDeleted());
    QStringList texts;
    for (const auto& segment : meeting->orderedSegments())
        texts << segment->text;
    EXPECT_EQ(texts, (QStringList{u"kept 0"_s, u"kept 1"_s, u"kept 2"_s}));
    EXPECT_TRUE(store().context().fetch<VocabularyTerm>().value().empty());
}

TEST_F(StoreHardeningTest, NonFiniteValue_IsRefusedByKindAndMember_AndOthersSaveAfterItIsTakenBack)
{
    auto meeting = makeMeeting(u"Numbers"_s);
    meeting->segmentsStorage.assign(makeSegments(2, u"s"_s));
    saved(meeting);
    const auto segment = meeting->segments().front();
    QSignalSpy savedSpy(&store().context(), &ModelContext::saved);

    segment->set(&TranscriptSegment::startTime, std::nan(""));
    auto refused = store().save();

    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().code, StoreError::Code::invalidValue);
    EXPECT_TRUE(refused.error().detail.contains(u"TranscriptSegment.startTime"_s))
        << refused.error().detail.toStdString();
    EXPECT_EQ(savedSpy.count(), 0);
    EXPECT_TRUE(store().context().hasChanges()) << "a failed save leaves the change pending";

    // The writer takes its change back; other writers' saves go on.
    segment->discardChanges();
    EXPECT_EQ(segment->startTime, 0.0);
    EXPECT_TRUE(addVocabularyTerm().has_value());
}

TEST_F(StoreHardeningTest, FailedSaveInTheMiddle_RollsBack_AndARetryWritesOnce)
{
    RawDatabase raw(databasePath());
    ASSERT_TRUE(raw.execute(u"CREATE TRIGGER refuse BEFORE INSERT ON VocabularyTerm "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END"_s));
    store().context().insert(makeMeeting(u"First in the transaction"_s));
    store().context().insert(std::make_shared<VocabularyTerm>());

    ASSERT_FALSE(store().save().has_value());
    EXPECT_EQ(raw.count(u"Meeting"_s), 0);
    EXPECT_TRUE(store().context().hasChanges());

    ASSERT_TRUE(raw.execute(u"DROP TRIGGER refuse"_s));
    ASSERT_TRUE(store().save().has_value());
    EXPECT_EQ(raw.count(u"Meeting"_s), 1);
    EXPECT_EQ(raw.count(u"VocabularyTerm"_s), 1);
}

// Deletes ---------------------------------------------------------------------------------------

TEST_F(StoreHardeningTest, RecordPendingRemoval_IsInvisibleToEveryFetch)
{
    auto meeting = makeMeeting(u"Going"_s);
    meeting->segmentsStorage.assign(makeSegments(2, u"s"_s));
    saved(meeting);
    const QUuid id = meeting->id;

    store().context().remove(meeting);

    EXPECT_TRUE(store().fetchMeetings().value().empty());
    EXPECT_FALSE(store().meeting(id).value());
    EXPECT_TRUE(store().meetings(kStart.addDays(-1), kStart.addDays(1)).value().empty());
    EXPECT_TRUE(store().context().fetch<TranscriptSegment>().value().empty());

    store().context().discardChanges();
    EXPECT_EQ(store().meeting(id).value(), meeting);
    EXPECT_EQ(meeting->segments().size(), 2u);
}

TEST_F(StoreHardeningTest, FailedDelete_RestoresMeetingAndFolder_ThenADeleteLeavesNothing)
{
    auto meeting = saved(makeMeeting(u"Hard to delete"_s));
    const QUuid id = meeting->id;
    const QString folder = fileStore().directory(id).value();
    QFile(folder + u"/mic.caf"_s).open(QIODevice::WriteOnly);
    RawDatabase raw(databasePath());
    ASSERT_TRUE(raw.execute(u"CREATE TRIGGER refuse BEFORE DELETE ON Meeting "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END"_s));

    ASSERT_FALSE(store().deleteMeeting(meeting).has_value());

    EXPECT_FALSE(meeting->isDeleted());
    EXPECT_EQ(store().meeting(id).value(), meeting);
    EXPECT_TRUE(QFile::exists(folder + u"/mic.caf"_s));
    EXPECT_FALSE(QDir(trashFolder(id)).exists());
    // An unrelated save does not finish the failed delete.
    ASSERT_TRUE(addVocabularyTerm().has_value());
    EXPECT_EQ(raw.count(u"Meeting"_s), 1);

    ASSERT_TRUE(raw.execute(u"DROP TRIGGER refuse"_s));
    ASSERT_TRUE(store().deleteMeeting(meeting).has_value());
    EXPECT_EQ(raw.count(u"Meeting"_s), 0);
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_FALSE(QDir(trashFolder(id)).exists());
}

TEST_F(StoreHardeningTest, TrashLeftByACrash_IsSettledAtLaunch)
{
    const QUuid kept = saved(makeMeeting(u"Still stored"_s))->id;
    const QUuid gone = QUuid::createUuid();
    const QUuid foreign = QUuid::createUuid();
    for (const QUuid& id : {kept, gone})
        ASSERT_TRUE(QDir().mkpath(trashFolder(id)));
    ASSERT_TRUE(QDir().mkpath(meetingFolder(foreign))); // a folder the store never chose to delete

    reopen();

    EXPECT_TRUE(QDir(meetingFolder(kept)).exists()) << "the commit never happened: the folder comes back";
    EXPECT_FALSE(QDir(trashFolder(kept)).exists());
    EXPECT_FALSE(QDir(trashFolder(gone)).exists()) << "the commit happened: the folder goes";
    EXPECT_TRUE(QDir(meetingFolder(foreign)).exists());
}

TEST_F(StoreHardeningTest, MeetingIdentifier_IsUnique_SoADeleteNeverTakesAnothersFolder)
{
    auto first = saved(makeMeeting(u"First"_s));
    const QString folder = fileStore().directory(first->id).value();
    auto twin = makeMeeting(u"Twin"_s);
    twin->id = first->id;
    store().context().insert(twin);

    ASSERT_FALSE(store().save().has_value());
    twin->discardChanges();
    ASSERT_TRUE(store().deleteMeeting(twin).has_value()); // never stored: nothing to delete
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_EQ(store().meeting(first->id).value(), first);
}

TEST_F(StoreHardeningTest, RetranscribedThenDeleted_LeavesNoRowAndNoByteOfTheOldText)
{
    const QString phrase = u"zanzibar-quokka-7731 was said here"_s;
    auto meeting = makeMeeting(u"Secret"_s);
    auto segments = makeSegments(200, u"first pass"_s);
    segments[17]->text = phrase;
    meeting->segmentsStorage.assign(segments);
    saved(meeting);

    meeting->segmentsStorage.assign(makeSegments(200, u"second pass"_s));
    ASSERT_TRUE(store().save().has_value());
    RawDatabase raw(databasePath());
    EXPECT_EQ(raw.count(u"TranscriptSegment"_s), 200) << "replaced segments are deleted";
    ASSERT_TRUE(store().deleteMeeting(meeting).has_value());

    for (const Entity* entity : TessaroSchema::entities())
        EXPECT_EQ(raw.count(entity->name), 0) << entity->name.toStdString();
    ASSERT_TRUE(raw.execute(u"PRAGMA wal_checkpoint(TRUNCATE)"_s));
    for (const QString& path : QStringList{databasePath(), databasePath() + u"-wal"_s}) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        EXPECT_FALSE(file.readAll().contains(u"zanzibar-quokka"_s.toUtf8())) << path.toStdString();
    }
}

// Schema ----------------------------------------------------------------------------------------

class SchemaMigrationTest : public StoreHardeningTest {
protected:
    /// A copy of the library written by the first released schema.
    QString fixtureCopy()
    {
        const QString path = m_folder.filePath(u"library-1.0.0.store"_s);
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(QStringLiteral(TESSARO_STORE_TEST_DATA "/library-1.0.0.store"), path));
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return path;
    }
};

TEST_F(SchemaMigrationTest, Version100Library_IsMigratedReadAndSaved)
{
    const QString path = fixtureCopy();
    const QUuid id = QUuid::fromString(u"6F1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D"_s);
    {
        auto opened = ModelContainerStore::open(fileStore(), {false, false, path});
        ASSERT_TRUE(opened.has_value()) << opened.error().description().toStdString();
        auto meeting = (*opened)->meeting(id).value();
        ASSERT_TRUE(meeting);
        EXPECT_EQ(meeting->title, u"Quarterly planning"_s);
        EXPECT_EQ(meeting->segments().size(), 3u);
        EXPECT_EQ(meeting->recordingsStorage.items().front()->tracksStorage.size(), 1u);
        EXPECT_EQ(meeting->minutes->topics().size(), 1u);
        EXPECT_TRUE(meeting->summary->edited);
        EXPECT_EQ(meeting->version(), 1);
        meeting->set(&Meeting::title, u"Renamed after the upgrade"_s);
        meeting->segments().front()->set(&TranscriptSegment::text, u"Edited after the upgrade"_s);
        ASSERT_TRUE((*opened)->save().has_value());
    }
    RawDatabase raw(path);
    EXPECT_EQ(raw.value(u"SELECT value FROM StoreMetadata WHERE key = 'schemaVersion'"_s).toString(),
              QLatin1String(TessaroSchema::version));
    auto reopened = ModelContainerStore::open(fileStore(), {false, false, path});
    ASSERT_TRUE(reopened.has_value());
    auto meeting = (*reopened)->meeting(id).value();
    EXPECT_EQ(meeting->title, u"Renamed after the upgrade"_s);
    EXPECT_EQ(meeting->version(), 2);
}

TEST_F(SchemaMigrationTest, LibraryWithoutAttachmentTables_GetsThemAtTheNextOpening)
{
    // Given a library of this version written before documents and photos could be attached
    auto meeting = saved(makeMeeting(u"Before attachments"_s));
    const QUuid id = meeting->id;
    meeting.reset();
    m_store.reset();
    {
        RawDatabase raw(databasePath());
        ASSERT_TRUE(raw.execute(u"DROP TABLE \"MeetingDocument\"; DROP TABLE \"MeetingPhoto\""_s));
    }

    // When it is opened for writing and a document and a photo are attached
    reopen();
    meeting = store().meeting(id).value();
    ASSERT_TRUE(meeting);
    EXPECT_TRUE(meeting->documentsStorage.empty());
    meeting->documentsStorage.append(std::make_shared<MeetingDocument>(
        QUuid::createUuid(), u"notes.md"_s, MeetingDocumentKind::md, u"Agenda"_s, std::nullopt,
        QDateTime::currentDateTimeUtc(), std::nullopt));
    meeting->photosStorage.append(
        std::make_shared<MeetingPhoto>(QUuid::createUuid(), QString(), QDateTime::currentDateTimeUtc(), std::nullopt));
    ASSERT_TRUE(store().save().has_value());

    // Then the tables are back, the version unchanged, and the rows belong to the meeting
    RawDatabase raw(databasePath());
    EXPECT_EQ(raw.value(u"SELECT value FROM StoreMetadata WHERE key = 'schemaVersion'"_s).toString(),
              QLatin1String(TessaroSchema::version));
    EXPECT_EQ(raw.count(u"MeetingDocument"_s), 1);
    EXPECT_EQ(raw.count(u"MeetingPhoto"_s), 1);
    ASSERT_TRUE(store().deleteMeeting(meeting).has_value());
    EXPECT_EQ(raw.count(u"MeetingDocument"_s), 0);
    EXPECT_EQ(raw.count(u"MeetingPhoto"_s), 0);
}

TEST_F(SchemaMigrationTest, Version100Library_GetsTheAttachmentTables)
{
    const QString path = fixtureCopy();
    {
        auto opened = ModelContainerStore::open(fileStore(), {false, false, path});
        ASSERT_TRUE(opened.has_value()) << opened.error().description().toStdString();
    }
    RawDatabase raw(path);
    EXPECT_EQ(raw.count(u"MeetingDocument"_s), 0);
    EXPECT_TRUE(raw.execute(u"SELECT version, meeting FROM \"MeetingPhoto\""_s));
}

TEST_F(SchemaMigrationTest, FailingMigration_LeavesTheLibraryAsItWas)
{
    const QString path = fixtureCopy();
    {
        // Two meetings with one identifier cannot get the unique index.
        RawDatabase raw(path);
        ASSERT_TRUE(raw.execute(u"INSERT INTO Meeting (id, title, startedAt, createdAt, updatedAt) "
                                "SELECT id, 'Twin', startedAt, createdAt, updatedAt FROM Meeting"_s));
    }

    auto opened = ModelContainerStore::open(fileStore(), {false, false, path});

    ASSERT_FALSE(opened.has_value());
    EXPECT_EQ(opened.error().code, StoreError::Code::openFailed);
    RawDatabase raw(path);
    EXPECT_EQ(raw.value(u"SELECT value FROM StoreMetadata WHERE key = 'schemaVersion'"_s).toString(), u"1.0.0"_s);
    EXPECT_FALSE(raw.execute(u"SELECT version FROM Meeting"_s)) << "the added column was rolled back";
}

TEST_F(SchemaMigrationTest, StatementThatCannotBePrepared_IsAnErrorNotACrash)
{
    {
        RawDatabase raw(databasePath());
        ASSERT_TRUE(raw.execute(u"ALTER TABLE Meeting DROP COLUMN contextNotes"_s));
    }
    reopen();

    store().context().insert(makeMeeting(u"Needs the column"_s));
    auto saveResult = store().save();
    auto fetchResult = store().fetchMeetings();

    ASSERT_FALSE(saveResult.has_value());
    EXPECT_EQ(saveResult.error().code, StoreError::Code::saveFailed);
    EXPECT_TRUE(saveResult.error().detail.contains(u"contextNotes"_s)) << saveResult.error().detail.toStdString();
    ASSERT_FALSE(fetchResult.has_value());
    EXPECT_EQ(fetchResult.error().code, StoreError::Code::fetchFailed);
}

// Threads and processes -------------------------------------------------------------------------

TEST_F(StoreHardeningTest, CallsFromAnotherThread_FailWithWrongThread)
{
    auto meeting = saved(makeMeeting(u"Main thread only"_s));
    std::optional<StoreError::Code> fetchError;
    std::optional<StoreError::Code> saveError;

    std::thread worker([&] {
        auto fetched = store().fetchMeetings();
        if (!fetched)
            fetchError = fetched.error().code;
        meeting->set(&Meeting::title, u"From a worker"_s);
        auto result = store().save();
        if (!result)
            saveError = result.error().code;
    });
    worker.join();

    EXPECT_EQ(fetchError, StoreError::Code::wrongThread);
    EXPECT_EQ(saveError, StoreError::Code::wrongThread);
    EXPECT_EQ(meeting->title, u"Main thread only"_s) << "the write from the worker was refused";
    EXPECT_FALSE(store().context().hasChanges());
}

TEST_F(StoreHardeningTest, TwoContextsOnOneLibrary_LoserOfARaceFailsWithoutOverwriting)
{
    const QUuid id = saved(makeMeeting(u"Original"_s))->id;
    auto other = ModelContainerStore::open(fileStore(), {false, false, databasePath()}).value();
    auto mine = store().meeting(id).value();
    auto theirs = other->meeting(id).value();

    mine->set(&Meeting::title, u"Renamed here"_s);
    ASSERT_TRUE(store().save().has_value());
    theirs->set(&Meeting::status, MeetingStatus::failed);
    auto lost = other->save();

    ASSERT_FALSE(lost.has_value());
    EXPECT_EQ(lost.error().code, StoreError::Code::conflict);
    RawDatabase raw(databasePath());
    EXPECT_EQ(raw.value(u"SELECT title FROM Meeting"_s).toString(), u"Renamed here"_s);
    EXPECT_EQ(raw.value(u"SELECT status FROM Meeting"_s).toString(), u"ready"_s);
}

// Stored values and reads -----------------------------------------------------------------------

TEST_F(StoreHardeningTest, UnknownEnumerationString_IsKeptByUnrelatedSaves)
{
    const QUuid id = saved(makeMeeting(u"From the future"_s))->id;
    RawDatabase raw(databasePath());
    ASSERT_TRUE(raw.execute(u"UPDATE Meeting SET status = 'archived'"_s));
    reopen();
    auto meeting = store().meeting(id).value();
    EXPECT_EQ(meeting->status, MeetingStatus::scheduled) << "reads see the initial value";
    QSignalSpy changed(&store().context(), &ModelContext::meetingChanged);

    ASSERT_TRUE(addVocabularyTerm().has_value());
    EXPECT_EQ(changed.count(), 0);
    meeting->set(&Meeting::title, u"Renamed"_s);
    ASSERT_TRUE(store().save().has_value());
    EXPECT_EQ(raw.value(u"SELECT status FROM Meeting"_s).toString(), u"archived"_s);

    // Writing the member on purpose replaces the stored string.
    meeting->set(&Meeting::status, MeetingStatus::scheduled);
    ASSERT_TRUE(store().save().has_value());
    EXPECT_EQ(raw.value(u"SELECT status FROM Meeting"_s).toString(), u"scheduled"_s);
}

TEST_F(StoreHardeningTest, FetchConditions_AreTyped)
{
    saved(makeMeeting(u"Early"_s, kStart));
    saved(makeMeeting(u"Late"_s, kStart.addDays(2)));

    auto typed = store().context().fetch<Meeting>(
        {{where(&Meeting::startedAt, Condition::Op::greater, kStart.addDays(1))}, {}, std::nullopt});
    auto raw = store().context().fetch<Meeting>(
        {{Condition{u"startedAt"_s, Condition::Op::greater, kStart.addDays(1)}}, {}, std::nullopt});

    ASSERT_TRUE(typed.has_value());
    ASSERT_EQ(typed->size(), 1u);
    EXPECT_EQ(typed->front()->title, u"Late"_s);
    ASSERT_FALSE(raw.has_value()) << "a date bound as such would match nothing";
    EXPECT_EQ(raw.error().code, StoreError::Code::fetchFailed);
}

TEST_F(StoreHardeningTest, FetchMeetingsWithALimit_GivesTheNewest)
{
    for (int day = 0; day < 8; ++day)
        saved(makeMeeting(u"Day %1"_s.arg(day), kStart.addDays(day)));
    store().context().remove(store().fetchMeetings(1).value().front()); // pending removal: left out

    const auto recent = store().fetchMeetings(5).value();

    QStringList titles;
    for (const auto& meeting : recent)
        titles << meeting->title;
    EXPECT_EQ(titles, (QStringList{u"Day 6"_s, u"Day 5"_s, u"Day 4"_s, u"Day 3"_s, u"Day 2"_s}));
}

TEST_F(StoreHardeningTest, MeetingList_ShowsTheListsMembers_AndAnEditOfTheMeetingKeepsEveryOtherColumn)
{
    auto meeting = makeMeeting(u"Board review"_s);
    meeting->mode = MeetingMode::videoCall;
    meeting->contextNotes = u"Budget first"_s;
    meeting->speakerNamesStorage = uR"({"1":"Ana"})"_s;
    meeting->meSpeakerIndex = 2;
    const QUuid id = saved(meeting)->id;
    saved(makeMeeting(u"Earlier"_s, kStart.addDays(-1)));
    RawDatabase raw(databasePath());
    ASSERT_TRUE(raw.execute(u"UPDATE Meeting SET status = 'archived' WHERE title = 'Earlier'"_s));
    reopen();

    // The list reads what it shows, newest first; a status this build does not know reads as the initial one
    const auto list = store().fetchMeetingList().value();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], (MeetingListItem{id, u"Board review"_s, kStart, kStart.addSecs(1800), MeetingMode::videoCall,
                                        MeetingStatus::ready}));
    EXPECT_EQ(list[0].duration(), 1800.0);
    EXPECT_EQ(list[1].title, u"Earlier"_s);
    EXPECT_EQ(list[1].status, MeetingStatus::scheduled);

    // The meeting opened from the list has every member, and an edit of it writes only that member
    auto opened = store().meeting(id).value();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->contextNotes, u"Budget first"_s);
    opened->set(&Meeting::title, u"Board review, moved"_s);
    ASSERT_TRUE(store().save().has_value());
    opened.reset();
    reopen();
    const auto again = store().meeting(id).value();
    EXPECT_EQ(again->title, u"Board review, moved"_s);
    EXPECT_EQ(again->contextNotes, u"Budget first"_s);
    EXPECT_EQ(again->speakerNamesStorage, uR"({"1":"Ana"})"_s);
    EXPECT_EQ(again->meSpeakerIndex, 2);
    EXPECT_EQ(again->language, u"en"_s);
    EXPECT_EQ(again->mode, MeetingMode::videoCall);
    EXPECT_EQ(raw.value(u"SELECT status FROM Meeting WHERE title = 'Earlier'"_s).toString(), u"archived"_s);
    EXPECT_EQ(store().fetchMeetingList().value().front().title, u"Board review, moved"_s);
}

TEST_F(StoreHardeningTest, MeetingList_ShowsLiveValues_LeavesOutPendingRemovals_AndStopsAtTheLimit)
{
    for (int day = 0; day < 8; ++day)
        saved(makeMeeting(u"Day %1"_s.arg(day), kStart.addDays(day)));
    reopen();
    const auto meetings = store().fetchMeetings().value();
    store().context().remove(meetings[0]);                   // Day 7, pending removal: left out
    meetings[1]->set(&Meeting::title, u"Day 6, renamed"_s); // not saved yet: shown as the screens see it

    const auto recent = store().fetchMeetingList(5).value();

    QStringList titles;
    for (const MeetingListItem& item : recent)
        titles << item.title;
    EXPECT_EQ(titles, (QStringList{u"Day 6, renamed"_s, u"Day 5"_s, u"Day 4"_s, u"Day 3"_s, u"Day 2"_s}));
    EXPECT_TRUE(store().context().hasChanges()) << "reading the list changes nothing pending";
    store().context().discardChanges();
    EXPECT_EQ(store().fetchMeetingList(1).value().front().title, u"Day 7"_s);
}

TEST_F(StoreHardeningTest, Prefetch_LoadsTheChildrenOfManyMeetingsAtOnce)
{
    for (int n = 0; n < 3; ++n) {
        auto meeting = makeMeeting(u"M%1"_s.arg(n), kStart.addDays(n));
        meeting->segmentsStorage.assign(makeSegments(n + 1, u"m%1"_s.arg(n)));
        saved(meeting);
    }
    reopen();
    const auto meetings = store().fetchMeetings().value();

    ASSERT_TRUE(store().context().prefetch(meetings, &Meeting::segmentsStorage).has_value());

    for (const auto& meeting : meetings) {
        EXPECT_TRUE(meeting->segmentsStorage.isLoaded());
        EXPECT_EQ(meeting->segments().size(), std::size_t(meeting->title.mid(1).toInt() + 1));
        for (const auto& segment : meeting->segments())
            EXPECT_EQ(segment->meeting(), meeting);
    }
}

} // namespace
} // namespace tessaro::testing
