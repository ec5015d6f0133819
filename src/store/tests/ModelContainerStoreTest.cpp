#include "store/tests/StoreFixture.h"

#include "store/internal/Schema.h"
#include "store/VocabularyTerm.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <sqlite3.h>

namespace tessaro::testing {
namespace {

using namespace Qt::StringLiterals;

const QDateTime kStart = QDateTime(QDate(2026, 3, 2), QTime(9, 30), Qt::UTC);

std::shared_ptr<Meeting> makeMeeting(const QString& title, const QDateTime& startedAt)
{
    return std::make_shared<Meeting>(QUuid::createUuid(), title, startedAt, startedAt.addSecs(3600),
                                     MeetingMode::videoCall, MeetingStatus::ready, std::nullopt, u"en-US"_s,
                                     std::nullopt, false);
}

/// A meeting with everything it can own: recordings with tracks, 40 segments, a summary,
/// minutes with topics, tasks, decisions, markers, insights, follow-ups, quotes, timeline and
/// its calendar event.
std::shared_ptr<Meeting> makeFullMeeting(const FileStore& files)
{
    auto meeting = makeMeeting(u"Quarterly planning"_s, kStart);
    const QString folder = files.directory(meeting->id).value();
    QFile(folder + u"/mic.caf"_s).open(QIODevice::WriteOnly);

    for (int r = 0; r < 2; ++r) {
        auto recording = std::make_shared<Recording>(QUuid::createUuid(), kStart.addSecs(r * 600),
                                                     kStart.addSecs(r * 600 + 300), 300.0, u"studio"_s);
        recording->tracksStorage.append(std::make_shared<AudioTrack>(
            QUuid::createUuid(), TrackKind::microphone, files.relativePath(folder + u"/mic.caf"_s), u"caf"_s,
            48000, 1));
        recording->tracksStorage.append(std::make_shared<AudioTrack>(
            QUuid::createUuid(), TrackKind::system, files.relativePath(folder + u"/system.caf"_s), u"caf"_s,
            48000, 1));
        meeting->recordingsStorage.append(recording);
    }
    for (int i = 0; i < 40; ++i) {
        meeting->segmentsStorage.append(std::make_shared<TranscriptSegment>(
            QUuid::createUuid(), u"Segment number %1"_s.arg(i), (39 - i) * 5.0, (39 - i) * 5.0 + 4.5,
            i % 2 ? Speaker::remote : Speaker::me, i % 3, false));
    }
    meeting->summary.set(std::make_shared<Summary>(QUuid::createUuid(), u"We agreed on the plan."_s,
                                                   QStringList{u"Budget"_s, u"Hiring"_s}, false));
    auto minutes = std::make_shared<Minutes>(QUuid::createUuid(), u"Minutes"_s, QStringList{u"Ana"_s, u"Luis"_s},
                                             QStringList{u"Ship in May"_s}, u"Notes"_s);
    minutes->topicsStorage.assign({std::make_shared<Topic>(QUuid::createUuid(), u"Second"_s, QStringList{u"b"_s}, 2),
                                   std::make_shared<Topic>(QUuid::createUuid(), u"First"_s, QStringList{u"a"_s}, 0),
                                   std::make_shared<Topic>(QUuid::createUuid(), u"Middle"_s, QStringList{}, 1)});
    meeting->minutes.set(minutes);
    meeting->actionItemsStorage.append(std::make_shared<ActionItem>(
        QUuid::createUuid(), u"Send the deck"_s, u"Ana"_s, kStart.addDays(2), Priority::high, false));
    meeting->decisionsStorage.append(
        std::make_shared<Decision>(QUuid::createUuid(), u"Ship in May"_s, u"Ready"_s, std::nullopt));
    meeting->markersStorage.append(std::make_shared<MeetingMarker>(QUuid::createUuid(), MarkerKind::task, 42.0,
                                                                   u"deck"_s, MarkerSource::mac, kStart));
    meeting->insights.set(std::make_shared<MeetingInsights>(QUuid::createUuid(), QStringList{u"Who pays?"_s},
                                                            QStringList{}, QStringList{u"Ana"_s}, QStringList{},
                                                            QStringList{}, QStringList{}, false));
    meeting->followUpsStorage.append(std::make_shared<FollowUp>(QUuid::createUuid(), u"Call the bank"_s,
                                                                std::nullopt, std::nullopt, FollowUpKind::deadline, 0));
    meeting->keyQuotesStorage.append(
        std::make_shared<KeyQuote>(QUuid::createUuid(), u"Let's go"_s, std::nullopt, std::nullopt, 0));
    meeting->timelineStorage.append(std::make_shared<TimelineEntry>(QUuid::createUuid(), 12.5, u"Intro"_s,
                                                                    std::nullopt, TimelineEntryKind::topic));
    meeting->calendarRef.set(std::make_shared<CalendarEventRef>(QUuid::createUuid(), u"EV-1"_s, u"Work"_s,
                                                                QStringList{u"Ana"_s}, u"zoom"_s));
    meeting->documentsStorage.append(std::make_shared<MeetingDocument>(
        QUuid::createUuid(), u"Budget.pdf"_s, MeetingDocumentKind::pdf, u"Page one\fPage two"_s, 2, kStart,
        uuidText(meeting->id) + u"/Documents/B.pdf"_s));
    meeting->photosStorage.append(
        std::make_shared<MeetingPhoto>(QUuid::createUuid(), u"Whiteboard"_s, kStart, std::nullopt));
    return meeting;
}

qint64 rowCount(const QString& databasePath, const QString& table)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(databasePath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, u"SELECT COUNT(*) FROM \"%1\""_s.arg(table).toUtf8().constData(), -1, &statement, nullptr);
    qint64 count = -1;
    if (sqlite3_step(statement) == SQLITE_ROW)
        count = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return count;
}

class ModelContainerStoreTest : public StoreFixture {};

TEST_F(ModelContainerStoreTest, FullMeeting_SurvivesReopen_AndDeletesWithoutTrace)
{
    // Given a meeting with everything it can own, saved and read back from a fresh store
    auto created = makeFullMeeting(fileStore());
    const QUuid id = created->id;
    store().context().insert(created);
    ASSERT_TRUE(store().save().has_value());
    created.reset();
    reopen();

    // When it is read by identifier
    auto meeting = store().meeting(id).value();

    // Then every member and every owned record is back
    ASSERT_TRUE(meeting);
    EXPECT_EQ(meeting->title, u"Quarterly planning"_s);
    EXPECT_EQ(meeting->startedAt, kStart);
    EXPECT_EQ(meeting->duration(), 3600.0);
    EXPECT_EQ(meeting->mode, MeetingMode::videoCall);
    EXPECT_EQ(meeting->language, u"en-US"_s);
    EXPECT_EQ(meeting->recordingsStorage.size(), 2u);
    for (const auto& recording : meeting->recordingsStorage) {
        EXPECT_EQ(recording->tracksStorage.size(), 2u);
        EXPECT_EQ(recording->meeting(), meeting);
        EXPECT_EQ(recording->sourceDeviceName, u"studio"_s);
    }
    const auto track = meeting->recordingsStorage.items().front()->tracksStorage.items().front();
    EXPECT_EQ(track->relativePath, uuidText(id) + u"/mic.caf"_s);
    EXPECT_TRUE(QFile::exists(fileStore().absolutePath(track->relativePath)));
    ASSERT_EQ(meeting->segments().size(), 40u);
    const auto ordered = meeting->orderedSegments();
    EXPECT_EQ(ordered.front()->text, u"Segment number 39"_s);
    EXPECT_EQ(ordered.back()->startTime, 195.0);
    EXPECT_TRUE(meeting->hasSummary());
    EXPECT_EQ(meeting->summary->bullets, (QStringList{u"Budget"_s, u"Hiring"_s}));
    ASSERT_TRUE(meeting->minutes);
    const auto topics = meeting->minutes->orderedTopics();
    ASSERT_EQ(topics.size(), 3u);
    EXPECT_EQ(topics[0]->title, u"First"_s);
    EXPECT_EQ(topics[2]->title, u"Second"_s);
    EXPECT_EQ(meeting->minutes->notes, u"Notes"_s);
    ASSERT_EQ(meeting->actionItems().size(), 1u);
    EXPECT_EQ(meeting->actionItems().front()->priority, Priority::high);
    EXPECT_EQ(meeting->actionItems().front()->dueDate, kStart.addDays(2));
    EXPECT_FALSE(meeting->actionItems().front()->reminderIdentifier.has_value());
    EXPECT_EQ(meeting->decisions().front()->rationale, u"Ready"_s);
    EXPECT_EQ(meeting->markers().front()->kind(), MarkerKind::task);
    EXPECT_EQ(meeting->openQuestions(), QStringList{u"Who pays?"_s});
    EXPECT_EQ(meeting->followUps().front()->kind(), FollowUpKind::deadline);
    EXPECT_FALSE(meeting->orderedKeyQuotes().front()->offsetSeconds.has_value());
    EXPECT_EQ(meeting->timeline().front()->offsetSeconds, 12.5);
    EXPECT_EQ(meeting->calendarRef->meetingPlatform(), MeetingPlatform::zoom);
    ASSERT_EQ(meeting->documentsStorage.size(), 1u);
    EXPECT_EQ(meeting->documentsStorage.items().front()->pageCount, 2);
    EXPECT_EQ(meeting->documentsStorage.items().front()->kind(), MeetingDocumentKind::pdf);
    ASSERT_EQ(meeting->photosStorage.size(), 1u);
    EXPECT_EQ(meeting->photosStorage.items().front()->recognizedText, u"Whiteboard"_s);
    EXPECT_FALSE(meeting->photosStorage.items().front()->relativePath.has_value());

    // And it is found by the day it started on
    const auto sameDay = store().meetings(kStart.addSecs(-60), kStart.addSecs(60)).value();
    ASSERT_EQ(sameDay.size(), 1u);
    EXPECT_EQ(sameDay.front(), meeting);
    EXPECT_TRUE(store().meetings(kStart.addDays(1), kStart.addDays(2)).value().empty());

    // When it is deleted
    ASSERT_TRUE(store().deleteMeeting(meeting).has_value());

    // Then no row of it is left, and neither is its folder
    for (const Entity* entity : TessaroSchema::entities())
        EXPECT_EQ(rowCount(databasePath(), entity->name), 0) << entity->name.toStdString();
    EXPECT_FALSE(QDir(fileStore().baseURL() + u'/' + uuidText(id)).exists());
    EXPECT_FALSE(store().meeting(id).value());
}

TEST_F(ModelContainerStoreTest, EmptyStore_ListsNothing)
{
    EXPECT_TRUE(store().fetchMeetings().value().empty());
    EXPECT_FALSE(store().meeting(QUuid::createUuid()).value());
}

TEST_F(ModelContainerStoreTest, FetchMeetings_NewestFirst)
{
    for (int day : {3, 1, 5, 2})
        store().context().insert(makeMeeting(u"Day %1"_s.arg(day), kStart.addDays(day)));
    ASSERT_TRUE(store().save().has_value());
    reopen();

    const auto meetings = store().fetchMeetings().value();

    QStringList titles;
    for (const auto& meeting : meetings)
        titles << meeting->title;
    EXPECT_EQ(titles, (QStringList{u"Day 5"_s, u"Day 3"_s, u"Day 2"_s, u"Day 1"_s}));
}

TEST_F(ModelContainerStoreTest, Fetch_ReturnsTheSameLiveObject)
{
    auto meeting = makeMeeting(u"Shared"_s, kStart);
    store().context().insert(meeting);
    ASSERT_TRUE(store().save().has_value());

    EXPECT_EQ(store().meeting(meeting->id).value(), meeting);
    EXPECT_EQ(store().fetchMeetings().value().front(), meeting);
}

TEST_F(ModelContainerStoreTest, EqualIdentifiers_SecondInsertIsRefused)
{
    auto first = makeMeeting(u"One"_s, kStart);
    store().context().insert(first);
    ASSERT_TRUE(store().save().has_value());
    auto second = makeMeeting(u"Two"_s, kStart.addSecs(1));
    second->id = first->id;
    store().context().insert(second);

    auto saved = store().save();

    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error().code, StoreError::Code::saveFailed);
    second->discardChanges();
    EXPECT_FALSE(store().context().hasChanges());
    reopen();
    const auto meetings = store().fetchMeetings().value();
    ASSERT_EQ(meetings.size(), 1u);
    EXPECT_EQ(meetings[0]->title, u"One"_s);
}

TEST_F(ModelContainerStoreTest, ChangesInPlace_AreSavedAndAnnounced)
{
    // Given a saved meeting observed by a screen
    auto meeting = makeFullMeeting(fileStore());
    const QUuid id = meeting->id;
    store().context().insert(meeting);
    ASSERT_TRUE(store().save().has_value());
    QSignalSpy changed(&store().context(), &ModelContext::meetingChanged);
    QSignalSpy listChanged(&store().context(), &ModelContext::meetingsChanged);

    // When a segment's text and the status change in place
    meeting->segments().front()->set(&TranscriptSegment::text, u"Edited"_s);
    meeting->set(&Meeting::status, MeetingStatus::failed);
    ASSERT_TRUE(store().context().hasChanges());
    ASSERT_TRUE(store().save().has_value());

    // Then one change is announced for the meeting and one for the list
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QUuid>(), id);
    EXPECT_EQ(listChanged.count(), 1);
    EXPECT_FALSE(store().context().hasChanges());

    // And a save without changes announces nothing
    ASSERT_TRUE(store().save().has_value());
    EXPECT_EQ(changed.count(), 1);

    const QUuid segmentID = meeting->segments().front()->id;
    meeting.reset();
    reopen();
    auto reread = store().meeting(id).value();
    EXPECT_EQ(reread->status, MeetingStatus::failed);
    const auto& segments = reread->segments();
    EXPECT_TRUE(std::any_of(segments.begin(), segments.end(),
                            [&](const auto& s) { return s->id == segmentID && s->text == u"Edited"_s; }));
}

TEST_F(ModelContainerStoreTest, DeletingOwnedRecords_FollowsTheirRules)
{
    auto meeting = makeFullMeeting(fileStore());
    const QUuid id = meeting->id;
    store().context().insert(meeting);
    ASSERT_TRUE(store().save().has_value());

    // A recording takes its tracks with it and leaves the meeting.
    store().context().remove(meeting->recordingsStorage.items().front());
    // Minutes take their topics with them.
    store().context().remove(meeting->minutes.get());
    // A summary deleted alone leaves the meeting without one.
    store().context().remove(meeting->summary.get());
    // A follow-up taken out of the list is deleted with the save.
    meeting->followUpsStorage.remove(meeting->followUps().front());
    ASSERT_TRUE(store().save().has_value());
    meeting.reset();
    reopen();

    auto reread = store().meeting(id).value();
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->recordingsStorage.size(), 1u);
    EXPECT_EQ(rowCount(databasePath(), u"AudioTrack"_s), 2);
    EXPECT_EQ(rowCount(databasePath(), u"Topic"_s), 0);
    EXPECT_FALSE(reread->minutes);
    EXPECT_FALSE(reread->summary);
    EXPECT_FALSE(reread->hasSummary());
    EXPECT_TRUE(reread->followUps().empty());
    EXPECT_EQ(rowCount(databasePath(), u"FollowUp"_s), 0);
    EXPECT_EQ(reread->segments().size(), 40u);
}

TEST_F(ModelContainerStoreTest, ReplacingToOne_DeletesTheOldRecord)
{
    auto meeting = makeMeeting(u"Insights"_s, kStart);
    meeting->insights.set(std::make_shared<MeetingInsights>());
    store().context().insert(meeting);
    ASSERT_TRUE(store().save().has_value());
    auto old = meeting->insights.get();

    meeting->insights.set(std::make_shared<MeetingInsights>());
    ASSERT_TRUE(store().save().has_value());

    EXPECT_TRUE(old->isDeleted());
    EXPECT_EQ(meeting->insights->persistentID() != 0, true);
    EXPECT_EQ(rowCount(databasePath(), u"MeetingInsights"_s), 1);
}

TEST_F(ModelContainerStoreTest, DeletingAMeetingWithoutFolder_Succeeds)
{
    auto meeting = makeMeeting(u"No files"_s, kStart);
    store().context().insert(meeting);
    ASSERT_TRUE(store().save().has_value());

    EXPECT_TRUE(store().deleteMeeting(meeting).has_value());
    EXPECT_TRUE(meeting->isDeleted());
}

TEST_F(ModelContainerStoreTest, NewerSchema_IsRefusedAndLeftUnchanged)
{
    m_store.reset();
    {
        sqlite3* db = nullptr;
        sqlite3_open(databasePath().toUtf8().constData(), &db);
        sqlite3_exec(db, "UPDATE StoreMetadata SET value = '2.0.0' WHERE key = 'schemaVersion'", nullptr, nullptr,
                     nullptr);
        sqlite3_close(db);
    }
    const qint64 tablesBefore = rowCount(databasePath(), u"sqlite_master"_s);

    auto opened = ModelContainerStore::open(fileStore(), {false, false, databasePath()});

    ASSERT_FALSE(opened.has_value());
    EXPECT_EQ(opened.error().code, StoreError::Code::newerSchema);
    EXPECT_EQ(rowCount(databasePath(), u"sqlite_master"_s), tablesBefore);
}

TEST_F(ModelContainerStoreTest, ReadOnly_ReadsButNeverWrites)
{
    auto meeting = makeMeeting(u"Read me"_s, kStart);
    store().context().insert(meeting);
    ASSERT_TRUE(store().save().has_value());
    meeting.reset();

    openStore(/*readOnly=*/true);
    auto reread = store().fetchMeetings().value();
    ASSERT_EQ(reread.size(), 1u);
    reread.front()->set(&Meeting::title, u"Changed"_s);

    auto saved = store().save();
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error().code, StoreError::Code::readOnly);
}

TEST_F(ModelContainerStoreTest, ReadOnly_MissingDatabaseIsAnError)
{
    auto opened = ModelContainerStore::open(fileStore(), {false, true, m_folder.filePath(u"missing.store"_s)});

    ASSERT_FALSE(opened.has_value());
    EXPECT_EQ(opened.error().code, StoreError::Code::openFailed);
    EXPECT_FALSE(QFile::exists(m_folder.filePath(u"missing.store"_s)));
}

TEST_F(ModelContainerStoreTest, Database_UsesWriteAheadLogAndRecordsTheVersion)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(databasePath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    sqlite3_finalize(statement);
    sqlite3_prepare_v2(db, "SELECT value FROM StoreMetadata WHERE key = 'schemaVersion'", -1, &statement, nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), TessaroSchema::version);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

TEST_F(ModelContainerStoreTest, InMemoryStore_KeepsNothingOnDisk)
{
    auto opened = ModelContainerStore::open(fileStore(), {true, false, m_folder.filePath(u"memory.store"_s)});
    ASSERT_TRUE(opened.has_value());
    (*opened)->context().insert(makeMeeting(u"Ephemeral"_s, kStart));
    ASSERT_TRUE((*opened)->save().has_value());

    EXPECT_EQ((*opened)->fetchMeetings().value().size(), 1u);
    EXPECT_FALSE((*opened)->isCloudSyncEnabled());
    EXPECT_FALSE(QFile::exists(m_folder.filePath(u"memory.store"_s)));
}

TEST_F(ModelContainerStoreTest, SegmentFetchedAlone_KeepsItsMeeting)
{
    auto meeting = makeFullMeeting(fileStore());
    const QUuid id = meeting->id;
    store().context().insert(meeting);
    ASSERT_TRUE(store().save().has_value());
    meeting.reset();
    reopen();

    // When a segment is fetched and changed while its meeting is not loaded
    auto segments = store().context().fetch<TranscriptSegment>({{}, {}, 1}).value();
    ASSERT_EQ(segments.size(), 1u);
    segments.front()->set(&TranscriptSegment::translatedText, u"Traducido"_s);
    QSignalSpy changed(&store().context(), &ModelContext::meetingChanged);
    ASSERT_TRUE(store().save().has_value());

    // Then it still belongs to its meeting, which is announced as changed
    EXPECT_EQ(segments.front()->meeting()->id, id);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QUuid>(), id);
}

TEST_F(ModelContainerStoreTest, Saved_AnnouncesEveryWriteOnlyOnce)
{
    // Given a vocabulary term, which belongs to no meeting
    QSignalSpy saved(&store().context(), &ModelContext::saved);
    QSignalSpy meetings(&store().context(), &ModelContext::meetingsChanged);
    auto term = std::make_shared<VocabularyTerm>(QUuid::createUuid(), u"Orvanta"_s, std::nullopt,
                                                 QDateTime::currentDateTimeUtc());

    // When it is inserted, saved, saved again with nothing to do, then deleted
    store().context().insert(term);
    ASSERT_TRUE(store().save().has_value());
    ASSERT_TRUE(store().save().has_value());
    store().context().remove(term);
    ASSERT_TRUE(store().save().has_value());

    // Then each write is announced once, and no meeting changed
    EXPECT_EQ(saved.count(), 2);
    EXPECT_EQ(meetings.count(), 0);
}

TEST_F(ModelContainerStoreTest, Saved_NotAnnouncedWhenTheSaveFails)
{
    openStore(true);
    QSignalSpy saved(&store().context(), &ModelContext::saved);
    store().context().insert(std::make_shared<VocabularyTerm>());
    EXPECT_FALSE(store().save().has_value());
    EXPECT_EQ(saved.count(), 0);
}

} // namespace
} // namespace tessaro::testing
