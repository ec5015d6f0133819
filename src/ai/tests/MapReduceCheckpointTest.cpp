#include "ai/MapReduceCheckpoint.h"
#include "ai/MapReduceCheckpointStore.h"
#include "ai/tests/doubles/TemporaryCheckpointStore.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

const QUuid kCheckpointMeeting = QUuid::fromString(u"6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b"_s);

ChunkNotesDTO someNotes(const QString& topic)
{
    ChunkNotesDTO notes;
    notes.topics = {TopicDTO{topic, {u"first point"_s}}};
    notes.decisions = {u"ship on Friday"_s};
    notes.quotes = {u"«¡Vamos!»"_s};
    notes.timeline = {TimelineEntryDTO{u"00:42"_s, u"Budget"_s, TimelineEntryKind::decision, u"approved"_s}};
    return notes;
}

QJsonObject jsonOf(const QByteArray& bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

// Keys

struct KeyRow {
    const char* name;
    QString context;
    QString item;
};

class CheckpointKeyTest : public ::testing::TestWithParam<KeyRow> {};

TEST_P(CheckpointKeyTest, Key_IsSixtyFourLowerCaseHexDigits)
{
    static const QRegularExpression hex(u"^[0-9a-f]{64}$"_s);
    EXPECT_TRUE(hex.match(checkpointKey(GetParam().context, GetParam().item)).hasMatch());
    EXPECT_TRUE(hex.match(sha256Hex(GetParam().context + GetParam().item)).hasMatch());
}

INSTANTIATE_TEST_SUITE_P(Texts, CheckpointKeyTest,
                         ::testing::Values(KeyRow{"empty", {}, {}}, KeyRow{"short", u"instructions"_s, u"chunk"_s},
                                           KeyRow{"wideScript", u"会議の指示"_s, u"議事録を書く"_s},
                                           KeyRow{"long", QString(200000, u'x'), QString(50000, u'é')}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CheckpointKeyTest, Sha256Hex_MatchesKnownDigests)
{
    EXPECT_EQ(sha256Hex({}), u"e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"_s);
    EXPECT_EQ(sha256Hex(u"abc"_s), u"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"_s);
}

TEST(CheckpointKeyTest, Key_JoinsContextAndItemWithUnitSeparator)
{
    EXPECT_EQ(checkpointKey({}, {}), sha256Hex(QString(QChar(0x001F))));
    EXPECT_EQ(checkpointKey(u"fingerprint"_s, u"summary"_s), sha256Hex(u"fingerprint\u001Fsummary"_s));
    // The separator keeps a context and an item apart that would run together.
    EXPECT_NE(checkpointKey(u"ab"_s, u"c"_s), checkpointKey(u"a"_s, u"bc"_s));
}

// The file's content

TEST(MapReduceCheckpointTest, Encoded_EmptyCheckpoint_WritesAllFiveMembers)
{
    // Given
    MapReduceCheckpoint checkpoint{kCheckpointMeeting, sha256Hex(u"transcript"_s), {}, {}, {}};
    // When
    const QByteArray bytes = checkpoint.encoded();
    // Then
    const QJsonObject json = jsonOf(bytes);
    EXPECT_EQ(json.size(), 5);
    EXPECT_EQ(json.value(u"meetingID"_s).toString(), u"6F1C2B3A-4D5E-4F60-8A7B-9C0D1E2F3A4B"_s);
    EXPECT_EQ(json.value(u"transcriptHash"_s).toString(), sha256Hex(u"transcript"_s));
    EXPECT_TRUE(bytes.contains(R"("notes":{})"));
    EXPECT_TRUE(bytes.contains(R"("splitChunks":[])"));
    EXPECT_TRUE(bytes.contains(R"("reduceOutputs":{})"));
    EXPECT_FALSE(bytes.contains('\n')) << "compact, not pretty-printed";
}

TEST(MapReduceCheckpointTest, Encoded_PassOutputsAreBase64AndNotesAreRecords)
{
    // Given
    MapReduceCheckpoint checkpoint{kCheckpointMeeting, sha256Hex(u"t"_s), {}, {}, {}};
    checkpoint.notes.insert(checkpointKey(u"i"_s, u"c"_s), someNotes(u"Budget"_s));
    checkpoint.splitChunks.insert(checkpointKey(u"i"_s, u"long chunk"_s));
    checkpoint.reduceOutputs.insert(checkpointKey(u"f"_s, u"title"_s), QByteArray(R"("Quarterly review")"));
    // When
    const QJsonObject json = jsonOf(checkpoint.encoded());
    // Then
    EXPECT_EQ(json.value(u"reduceOutputs"_s).toObject().value(checkpointKey(u"f"_s, u"title"_s)).toString(),
              u"IlF1YXJ0ZXJseSByZXZpZXci"_s);
    const QJsonObject notes = json.value(u"notes"_s).toObject().value(checkpointKey(u"i"_s, u"c"_s)).toObject();
    EXPECT_EQ(notes.size(), 10);
    EXPECT_EQ(notes.value(u"topics"_s).toArray().first().toObject().value(u"title"_s).toString(), u"Budget"_s);
    EXPECT_EQ(json.value(u"splitChunks"_s).toArray(), QJsonArray{checkpointKey(u"i"_s, u"long chunk"_s)});
}

TEST(MapReduceCheckpointTest, Decoded_ReadsBackWhatWasEncoded)
{
    // Given
    MapReduceCheckpoint checkpoint{kCheckpointMeeting, sha256Hex(u"t"_s), {}, {}, {}};
    checkpoint.notes.insert(u"k1"_s, someNotes(u"Budget"_s));
    checkpoint.notes.insert(u"k2"_s, someNotes(u"Hiring"_s));
    checkpoint.splitChunks = {u"s1"_s, u"s2"_s};
    checkpoint.reduceOutputs.insert(u"o1"_s, QByteArray("null"));
    checkpoint.reduceOutputs.insert(u"o2"_s, QByteArray("{\"tldr\":\"ñ\",\"bullets\":[]}"));
    // When
    const auto read = MapReduceCheckpoint::decoded(checkpoint.encoded());
    // Then
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->meetingID, kCheckpointMeeting);
    EXPECT_EQ(read->transcriptHash, checkpoint.transcriptHash);
    EXPECT_EQ(read->splitChunks, checkpoint.splitChunks);
    EXPECT_EQ(read->reduceOutputs, checkpoint.reduceOutputs);
    ASSERT_EQ(read->notes.size(), 2);
    EXPECT_EQ(read->notes.value(u"k2"_s).toJson(), someNotes(u"Hiring"_s).toJson());
}

struct DecodeRow {
    const char* name;
    const char* json;
    bool decodes;
};

class CheckpointDecodeTest : public ::testing::TestWithParam<DecodeRow> {};

TEST_P(CheckpointDecodeTest, Decoded_RequiredMembersAndTypes)
{
    const auto read = MapReduceCheckpoint::decoded(QByteArray(GetParam().json));
    EXPECT_EQ(read.has_value(), GetParam().decodes);
    if (read && GetParam().decodes) {
        EXPECT_EQ(read->meetingID, kCheckpointMeeting);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, CheckpointDecodeTest,
    ::testing::Values(
        DecodeRow{"onlyIdentity", R"({"meetingID":"6F1C2B3A-4D5E-4F60-8A7B-9C0D1E2F3A4B","transcriptHash":"h"})", true},
        DecodeRow{"lowerCaseIdentifier", R"({"meetingID":"6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b","transcriptHash":"h"})", true},
        DecodeRow{"otherMembersIgnored",
                  R"({"meetingID":"6F1C2B3A-4D5E-4F60-8A7B-9C0D1E2F3A4B","transcriptHash":"h","version":3,"notes":{}})", true},
        DecodeRow{"withoutHash", R"({"meetingID":"6F1C2B3A-4D5E-4F60-8A7B-9C0D1E2F3A4B","notes":{}})", false},
        DecodeRow{"withoutMeeting", R"({"transcriptHash":"h"})", false},
        DecodeRow{"meetingNotAnIdentifier", R"({"meetingID":"meeting-1","transcriptHash":"h"})", false},
        DecodeRow{"hashNotText", R"({"meetingID":"6F1C2B3A-4D5E-4F60-8A7B-9C0D1E2F3A4B","transcriptHash":7})", false},
        DecodeRow{"notesMissingAKey",
                  R"({"meetingID":"6F1C2B3A-4D5E-4F60-8A7B-9C0D1E2F3A4B","transcriptHash":"h","notes":{"k":{"topics":[]}}})",
                  false},
        DecodeRow{"splitChunksNotTexts",
                  R"({"meetingID":"6F1C2B3A-4D5E-4F60-8A7B-9C0D1E2F3A4B","transcriptHash":"h","splitChunks":[1]})", false},
        DecodeRow{"outputNotBase64",
                  R"({"meetingID":"6F1C2B3A-4D5E-4F60-8A7B-9C0D1E2F3A4B","transcriptHash":"h","reduceOutputs":{"k":"***"}})",
                  false},
        DecodeRow{"array", R"([1,2])", false}, DecodeRow{"truncated", R"({"meetingID":"6F1C)", false},
        DecodeRow{"empty", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MapReduceCheckpointTest, Decoded_MissingCollectionsReadAsEmpty)
{
    const auto read = MapReduceCheckpoint::decoded(
        QByteArray(R"({"meetingID":"6F1C2B3A-4D5E-4F60-8A7B-9C0D1E2F3A4B","transcriptHash":"h"})"));
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->notes.isEmpty());
    EXPECT_TRUE(read->splitChunks.isEmpty());
    EXPECT_TRUE(read->reduceOutputs.isEmpty());
}

// The store

class MapReduceCheckpointStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_store = &m_folder.store();
    }

    QString meetingFolder() const { return m_store->fileStore().folderPath(kCheckpointMeeting); }

    TemporaryCheckpointStore m_folder;
    const MapReduceCheckpointStore* m_store = nullptr;
};

TEST_F(MapReduceCheckpointStoreTest, FileURL_IsInTheMeetingsFolderAndCreatesNothing)
{
    EXPECT_EQ(m_store->fileURL(kCheckpointMeeting),
              m_folder.root() + u"/Tessaro/Recordings/6F1C2B3A-4D5E-4F60-8A7B-9C0D1E2F3A4B/mapreduce-checkpoint.json"_s);
    EXPECT_FALSE(QDir(meetingFolder()).exists());
}

TEST_F(MapReduceCheckpointStoreTest, Save_CreatesTheFolderAndLoadReadsItBack)
{
    // Given
    MapReduceCheckpoint checkpoint{kCheckpointMeeting, sha256Hex(u"t"_s), {}, {}, {}};
    checkpoint.notes.insert(u"k"_s, someNotes(u"Budget"_s));
    // When
    const auto saved = m_store->save(checkpoint);
    // Then
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(QFile::exists(m_store->fileURL(kCheckpointMeeting)));
    const auto loaded = m_store->load(kCheckpointMeeting);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->encoded(), checkpoint.encoded());
}

TEST_F(MapReduceCheckpointStoreTest, Save_ReplacesThePreviousFileAsAWhole)
{
    MapReduceCheckpoint first{kCheckpointMeeting, sha256Hex(u"t"_s), {}, {}, {}};
    first.notes.insert(u"k"_s, someNotes(u"Budget"_s));
    ASSERT_TRUE(m_store->save(first).has_value());

    const MapReduceCheckpoint second{kCheckpointMeeting, sha256Hex(u"t"_s), {}, {}, {}};
    ASSERT_TRUE(m_store->save(second).has_value());

    QFile file(m_store->fileURL(kCheckpointMeeting));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), second.encoded());
    EXPECT_EQ(QDir(meetingFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{u"mapreduce-checkpoint.json"_s})
        << "no temporary file stays behind";
}

TEST_F(MapReduceCheckpointStoreTest, Save_FolderThatCannotBeCreated_FailsAndNamesIt)
{
    // Given: a plain file where the meeting's folder belongs
    QFile blocker(meetingFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // When
    const auto saved = m_store->save(MapReduceCheckpoint{kCheckpointMeeting, u"h"_s, {}, {}, {}});
    // Then
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error().code, CheckpointSaveError::Code::folderUnavailable);
    EXPECT_TRUE(saved.error().description().contains(meetingFolder()));
}

TEST_F(MapReduceCheckpointStoreTest, Save_TargetThatCannotBeReplaced_FailsAsWriteFailed)
{
    // Given
    const MapReduceCheckpoint first{kCheckpointMeeting, sha256Hex(u"first"_s), {}, {}, {}};
    ASSERT_TRUE(m_store->save(first).has_value());
    // A folder in the way of the file's name: the write cannot replace it.
    ASSERT_TRUE(QFile::remove(m_store->fileURL(kCheckpointMeeting)));
    ASSERT_TRUE(QDir().mkpath(m_store->fileURL(kCheckpointMeeting) + u"/inside"_s));
    // When
    const auto saved = m_store->save(MapReduceCheckpoint{kCheckpointMeeting, sha256Hex(u"second"_s), {}, {}, {}});
    // Then
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error().code, CheckpointSaveError::Code::writeFailed);
    EXPECT_TRUE(QDir(m_store->fileURL(kCheckpointMeeting) + u"/inside"_s).exists());
}

TEST_F(MapReduceCheckpointStoreTest, Load_MissingOrBrokenFile_IsNoCheckpoint)
{
    EXPECT_FALSE(m_store->load(kCheckpointMeeting).has_value());

    ASSERT_TRUE(QDir().mkpath(meetingFolder()));
    QFile file(m_store->fileURL(kCheckpointMeeting));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"meetingID":"6F1C2B3A-4D5E-4F60-8A7B-9C0D1E2F3A4B"})");
    file.close();
    EXPECT_FALSE(m_store->load(kCheckpointMeeting).has_value());
    EXPECT_TRUE(QFile::exists(m_store->fileURL(kCheckpointMeeting))) << "an undecodable file stays until replaced";
}

TEST_F(MapReduceCheckpointStoreTest, Remove_DeletesTheFileAndToleratesItsAbsence)
{
    // Without a folder nothing happens and nothing is created.
    m_store->remove(kCheckpointMeeting);
    EXPECT_FALSE(QDir(meetingFolder()).exists());

    ASSERT_TRUE(m_store->save(MapReduceCheckpoint{kCheckpointMeeting, u"h"_s, {}, {}, {}}).has_value());
    m_store->remove(kCheckpointMeeting);
    EXPECT_FALSE(QFile::exists(m_store->fileURL(kCheckpointMeeting)));
    EXPECT_TRUE(QDir(meetingFolder()).exists()) << "the meeting's other files stay";
    m_store->remove(kCheckpointMeeting);
}

} // namespace
