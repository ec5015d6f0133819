#include "speakers/VoiceProfileStore.h"

#include "speakers/tests/doubles/InMemoryVoiceProfileCloudMirror.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QTemporaryDir>

#include "speakers/tests/doubles/FileMode.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

const SpeakerEmbeddingKind acoustic = SpeakerEmbeddingKind::acoustic(1);
const SpeakerEmbeddingKind model = SpeakerEmbeddingKind::coreAIModel(u"SpeakerEmbedding-v1"_s);

class VoiceProfileStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings().clear();
        ASSERT_TRUE(m_root.isValid());
        m_store = makeStore(nullptr);
    }

    std::unique_ptr<VoiceProfileStore> makeStore(std::unique_ptr<VoiceProfileCloudMirror> cloud)
    {
        return std::make_unique<VoiceProfileStore>(directory(), std::move(cloud), [this] { return m_now; });
    }

    QString directory() const { return m_root.filePath(u"Support/VoiceProfiles"_s); }
    QString file(const QString& name) const { return QDir(directory()).filePath(name); }

    QJsonArray storedArray() const
    {
        QFile stored(file(u"profiles.json"_s));
        EXPECT_TRUE(stored.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(stored.readAll()).array();
    }

    std::vector<VoiceProfile> profiles()
    {
        auto loaded = m_store->loadProfiles();
        EXPECT_TRUE(loaded);
        return loaded.value_or(std::vector<VoiceProfile>{});
    }

    void advance(int seconds) { m_now = m_now.addSecs(seconds); }

    QTemporaryDir m_root;
    QDateTime m_now = QDateTime(QDate(2026, 5, 4), QTime(10, 0), Qt::UTC);
    std::unique_ptr<VoiceProfileStore> m_store;
};

TEST_F(VoiceProfileStoreTest, NewFolder_ListsNothingAndFirstSaveCreatesPrivateFiles)
{
    // Given a store whose folder does not exist yet
    ASSERT_FALSE(QDir(directory()).exists());
    EXPECT_TRUE(profiles().empty());
    EXPECT_EQ(m_store->meProfile(std::nullopt).value(), std::nullopt);

    // When the user's voice is saved
    const auto saved = m_store->saveMeProfile({3, 4}, acoustic, false);

    // Then the folder (0700) and "profiles.json" (0600) exist, holding one own profile "You"
    ASSERT_TRUE(saved);
    EXPECT_EQ(testing::fileMode(directory()), 0700);
    EXPECT_EQ(testing::fileMode(file(u"profiles.json"_s)), 0600);
    const QJsonArray stored = storedArray();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0][u"name"_s].toString(), u"You"_s);
    EXPECT_TRUE(stored[0][u"isMe"_s].toBool());
    EXPECT_EQ(profiles().at(0).embedding, (std::vector<float>{0.6f, 0.8f}));
}

TEST_F(VoiceProfileStoreTest, AddProfile_FoldsASameVoiceUnderTheSameNameIgnoringCaseAndAccents)
{
    // Given a person named "ana" of the acoustic kind
    const auto first = m_store->addProfile(u"ana"_s, {1, 0, 0}, acoustic);
    ASSERT_TRUE(first);

    // When the same voice is named "  Ana " and then "Ána"
    advance(60);
    const auto second = m_store->addProfile(u"  Ana "_s, {0.99f, 0.1f, 0}, acoustic);
    const auto third = m_store->addProfile(u"Ána"_s, {0.98f, 0.15f, 0}, acoustic);

    // Then the samples fold into the one profile, which keeps its name, id and creation time
    ASSERT_TRUE(second && third);
    const auto all = profiles();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].name, u"ana"_s);
    EXPECT_EQ(all[0].id, first->id);
    EXPECT_EQ(all[0].sampleCount, 3);
    EXPECT_EQ(all[0].createdAt, first->createdAt);
    EXPECT_EQ(all[0].updatedAt, m_now);
}

TEST_F(VoiceProfileStoreTest, AddProfile_ANamesakeWithAnotherVoiceGetsAProfileOfItsOwn)
{
    // Given Ana's voice saved under her name
    const auto ana = m_store->addProfile(u"Ana"_s, {1, 0, 0}, acoustic);
    ASSERT_TRUE(ana);

    // When another Ana, whose voice is nothing like hers, is named in a meeting
    const auto other = m_store->addProfile(u"ana"_s, {0, 1, 0}, acoustic);

    // Then the first Ana's voice is untouched and the second is a separate profile
    ASSERT_TRUE(other);
    EXPECT_NE(other->id, ana->id);
    const auto all = profiles();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], *ana);
    EXPECT_EQ(all[1].embedding, (std::vector<float>{0, 1, 0}));

    // And a later sample of the second Ana's voice folds into hers, not the first Ana's
    const auto again = m_store->addProfile(u"Ana"_s, {0.05f, 0.99f, 0}, acoustic);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->id, other->id);
    EXPECT_EQ(again->sampleCount, 2);
    EXPECT_EQ(profiles().at(0), *ana);
}

TEST_F(VoiceProfileStoreTest, AddProfile_AnotherKindRenewsTheNamesakesVoice)
{
    // Given Ana recorded with the speaker model, which no longer works here
    const auto ana = m_store->addProfile(u"Ana"_s, {1, 0, 0, 0}, model);
    ASSERT_TRUE(ana);

    // When she is named again with an acoustic voice
    const auto renewed = m_store->addProfile(u"Ana"_s, {0, 2, 0}, acoustic);

    // Then her profile takes the new voice as its first sample
    ASSERT_TRUE(renewed);
    EXPECT_EQ(renewed->id, ana->id);
    EXPECT_EQ(renewed->embeddingKind, acoustic);
    EXPECT_EQ(renewed->embedding, (std::vector<float>{0, 1, 0}));
    EXPECT_EQ(renewed->sampleCount, 1);
    EXPECT_EQ(profiles().size(), 1u);
}

TEST_F(VoiceProfileStoreTest, AddProfile_NeverFoldsIntoTheUsersOwnVoice)
{
    // Given the user's own voice named "You"
    ASSERT_TRUE(m_store->saveMeProfile({1, 0}, acoustic, false));

    // When a person is named "You" with the same voice
    const auto person = m_store->addProfile(u"You"_s, {1, 0}, acoustic);

    // Then that is a separate, non-own profile
    ASSERT_TRUE(person);
    EXPECT_FALSE(person->isMe);
    EXPECT_EQ(profiles().size(), 2u);
}

struct RefusalCase {
    const char* name;
    QString personName;
    std::vector<float> embedding;
    VoiceProfileStoreError::Code expected;
};

class VoiceProfileStoreRefusalTest : public VoiceProfileStoreTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(VoiceProfileStoreRefusalTest, AddProfile_RefusesBlankNamesThenUnusableVoices)
{
    // When a person is added as the case says
    const RefusalCase& c = GetParam();
    const auto added = m_store->addProfile(c.personName, c.embedding, acoustic);

    // Then the store refuses it and writes nothing
    ASSERT_FALSE(added);
    EXPECT_EQ(added.error().code, c.expected);
    EXPECT_FALSE(QFile::exists(file(u"profiles.json"_s)));
}

INSTANTIATE_TEST_SUITE_P(
    VoiceProfileStore, VoiceProfileStoreRefusalTest,
    ::testing::Values(RefusalCase{"spacesOnly", u"  \n "_s, {1, 0}, VoiceProfileStoreError::Code::emptyName},
                      RefusalCase{"spacesAndInvalidVoice", u"   "_s, {0, 0}, VoiceProfileStoreError::Code::emptyName},
                      RefusalCase{"notANumber", u"Ana"_s, {1, std::nanf("")}, VoiceProfileStoreError::Code::invalidEmbedding},
                      RefusalCase{"allZeros", u"Ana"_s, {0, 0}, VoiceProfileStoreError::Code::invalidEmbedding},
                      RefusalCase{"empty", u"Ana"_s, {}, VoiceProfileStoreError::Code::invalidEmbedding}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VoiceProfileStoreLearningTest, AddingSample_BlendsByCountOrRestartsOnAnotherLength)
{
    // Given a profile of three samples
    const QDateTime then(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);
    const QDateTime now = then.addDays(1);
    const VoiceProfile profile{QUuid::createUuid(), u"Bea"_s, false, {1, 0}, acoustic, 3, then, then};

    // When a unit vector of the same length, and then one of another length, is blended in
    const VoiceProfile blended = VoiceProfileStore::addingSample(profile, {0, 1}, acoustic, now);
    const VoiceProfile restarted = VoiceProfileStore::addingSample(profile, {0, 0, 1}, model, now);

    // Then the first is the unit form of (3p + v) / 4 with four samples; the second starts again
    EXPECT_NEAR(blended.embedding[0], 3 / std::sqrt(10.0f), 1e-6);
    EXPECT_NEAR(blended.embedding[1], 1 / std::sqrt(10.0f), 1e-6);
    EXPECT_EQ(blended.sampleCount, 4);
    EXPECT_EQ(blended.embeddingKind, acoustic);
    EXPECT_EQ(blended.updatedAt, now);
    EXPECT_EQ(blended.createdAt, then);
    EXPECT_EQ(restarted.embedding, (std::vector<float>{0, 0, 1}));
    EXPECT_EQ(restarted.embeddingKind, model);
    EXPECT_EQ(restarted.sampleCount, 1);
}

TEST_F(VoiceProfileStoreTest, SaveMeProfile_ReplacesOrAccumulatesPerKind)
{
    // Given the user's acoustic voice, accumulated twice
    const auto first = m_store->saveMeProfile({1, 0}, acoustic, false);
    ASSERT_TRUE(first);
    advance(10);
    ASSERT_EQ(m_store->saveMeProfile({0, 1}, acoustic, true)->sampleCount, 2);

    // When it is recorded again (no accumulation) and a model voice is recorded too
    advance(10);
    const auto replaced = m_store->saveMeProfile({0, 5}, acoustic, false);
    advance(10);
    const auto other = m_store->saveMeProfile({1, 1, 1}, model, false);

    // Then the acoustic one is replaced in place (count 1, same id and creation) and the model one
    // is a second own profile named "You"
    ASSERT_TRUE(replaced && other);
    EXPECT_EQ(replaced->id, first->id);
    EXPECT_EQ(replaced->sampleCount, 1);
    EXPECT_EQ(replaced->embedding, (std::vector<float>{0, 1}));
    EXPECT_EQ(replaced->createdAt, first->createdAt);
    EXPECT_NE(other->id, first->id);
    EXPECT_EQ(other->name, u"You"_s);
    EXPECT_EQ(profiles().size(), 2u);

    // And asking for a kind no own profile has gives the most recently updated one
    EXPECT_EQ(m_store->meProfile(acoustic).value()->id, first->id);
    EXPECT_EQ(m_store->meProfile(SpeakerEmbeddingKind::system()).value()->id, other->id);
}

TEST_F(VoiceProfileStoreTest, DamagedFile_FailsEveryLoadButDeleteAllReplacesIt)
{
    // Given a damaged "profiles.json"
    ASSERT_TRUE(QDir().mkpath(directory()));
    QFile damaged(file(u"profiles.json"_s));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("[{\"id\": 1}");
    damaged.close();

    // Then loading and adding fail with a decode error and leave the file as it was
    EXPECT_EQ(m_store->loadProfiles().error().code, VoiceProfileStoreError::Code::decodeFailed);
    EXPECT_FALSE(m_store->addProfile(u"Ana"_s, {1, 0}, acoustic));
    ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
    EXPECT_EQ(damaged.readAll(), QByteArray("[{\"id\": 1}"));
    damaged.close();

    // When everything is deleted
    ASSERT_TRUE(m_store->deleteAllProfiles());

    // Then the file holds an empty array
    EXPECT_TRUE(storedArray().isEmpty());
    EXPECT_FALSE(QFile::exists(file(u"pending-icloud-deletions.json"_s)));
}

TEST_F(VoiceProfileStoreTest, DeleteProfile_UnknownIdWritesNothing)
{
    // Given one stored profile
    ASSERT_TRUE(m_store->addProfile(u"Ana"_s, {1, 0}, acoustic));
    const QDateTime written = QFileInfo(file(u"profiles.json"_s)).lastModified();

    // When an unknown id is deleted, then Ana's
    ASSERT_TRUE(m_store->deleteProfile(QUuid::createUuid()));
    EXPECT_EQ(QFileInfo(file(u"profiles.json"_s)).lastModified(), written);
    ASSERT_TRUE(m_store->deleteProfile(profiles().at(0).id));

    // Then nothing is left
    EXPECT_TRUE(profiles().empty());
}

TEST(VoiceProfileStoreMergeTest, Merge_KeepsTheLatestCopyAndOneOwnVoicePerKind)
{
    // Given local and remote copies of one person, and own profiles of two kinds
    const QDateTime t0(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);
    const QUuid ana = QUuid::createUuid();
    const VoiceProfile localAna{ana, u"Ana"_s, false, {1, 0}, acoustic, 1, t0, t0.addSecs(10)};
    VoiceProfile remoteAna = localAna;
    remoteAna.name = u"Ana M."_s;
    const VoiceProfile meOld{QUuid::createUuid(), u"You"_s, true, {1, 0}, acoustic, 1, t0.addSecs(1), t0.addSecs(5)};
    const VoiceProfile meNew{QUuid::createUuid(), u"You"_s, true, {0, 1}, acoustic, 1, t0.addSecs(2), t0.addSecs(50)};
    const VoiceProfile meModel{QUuid::createUuid(), u"You"_s, true, {0, 1, 0}, model, 1, t0.addSecs(3), t0.addSecs(1)};

    // When they are merged with equal times, then with the remote copy later
    const auto tie = VoiceProfileStore::mergeProfiles({localAna, meOld, meModel}, {remoteAna, meNew});
    remoteAna.updatedAt = t0.addSecs(20);
    const auto later = VoiceProfileStore::mergeProfiles({localAna}, {remoteAna});

    // Then the local copy wins the tie, the remote one when later; one own voice per kind stays,
    // ordered by creation
    ASSERT_EQ(tie.size(), 3u);
    EXPECT_EQ(tie[0].name, u"Ana"_s);
    EXPECT_EQ(tie[1].id, meNew.id);
    EXPECT_EQ(tie[2].id, meModel.id);
    EXPECT_EQ(later.at(0).name, u"Ana M."_s);
}

TEST_F(VoiceProfileStoreTest, CloudOffline_DeletionIsQueuedAndFlushedLater)
{
    // Given mirroring on, with a profile in the cloud
    auto mirror = std::make_unique<InMemoryVoiceProfileCloudMirror>();
    auto* cloud = mirror.get();
    m_store = makeStore(std::move(mirror));
    ASSERT_TRUE(m_store->setCloudSyncEnabled(true));
    const auto ana = m_store->addProfile(u"Ana"_s, {1, 0}, acoustic);
    ASSERT_TRUE(ana);
    ASSERT_TRUE(cloud->stored.contains(ana->id));

    // When it is deleted while the cloud cannot be reached
    cloud->reachable = false;
    const auto deleted = m_store->deleteProfile(ana->id);

    // Then it is gone here, the call fails, and its id waits in the queue file
    EXPECT_FALSE(deleted);
    EXPECT_TRUE(profiles().empty());
    ASSERT_TRUE(QFile::exists(file(u"pending-icloud-deletions.json"_s)));
    EXPECT_EQ(testing::fileMode(file(u"pending-icloud-deletions.json"_s)), 0600);

    // And turning sync off while offline fails and leaves it on
    EXPECT_FALSE(m_store->setCloudSyncEnabled(false));
    EXPECT_TRUE(m_store->isCloudSyncEnabled());

    // And the next flush, once reachable, deletes it in the cloud and removes the queue
    cloud->reachable = true;
    ASSERT_TRUE(m_store->flushPendingCloudDeletions());
    EXPECT_FALSE(cloud->stored.contains(ana->id));
    EXPECT_FALSE(QFile::exists(file(u"pending-icloud-deletions.json"_s)));
}

TEST(VoiceProfileCloudMirrorTest, Linux_HasNoMirror)
{
    EXPECT_EQ(VoiceProfileCloudMirror::makeIfAvailable(), nullptr);
}

} // namespace
} // namespace tessaro
