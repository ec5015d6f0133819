#include "speakers/view/VoiceRecognitionModel.h"

#include "speakers/VoiceProfileStore.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

const SpeakerEmbeddingKind acoustic = SpeakerEmbeddingKind::acoustic(1);
const SpeakerEmbeddingKind model = SpeakerEmbeddingKind::coreAIModel(u"SpeakerEmbedding-v1"_s);

class VoiceRecognitionModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings().clear();
        ASSERT_TRUE(m_root.isValid());
        m_store = std::make_unique<VoiceProfileStore>(m_root.filePath(u"VoiceProfiles"_s), nullptr,
                                                      [this] { return m_now; });
        m_model = std::make_unique<VoiceRecognitionModel>(*m_store, acoustic, false, nullptr);
        m_tester = std::make_unique<QAbstractItemModelTester>(m_model->people(),
                                                              QAbstractItemModelTester::FailureReportingMode::Warning);
    }

    QStringList names() const
    {
        QStringList shown;
        for (const auto& person : m_model->people()->people())
            shown.append(person.name);
        return shown;
    }

    QTemporaryDir m_root;
    QDateTime m_now = QDateTime(QDate(2026, 3, 5), QTime(12, 0), Qt::UTC);
    std::unique_ptr<VoiceProfileStore> m_store;
    std::unique_ptr<VoiceRecognitionModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

TEST_F(VoiceRecognitionModelTest, Load_NothingSaved)
{
    // When an empty store is loaded
    EXPECT_FALSE(m_model->isLoaded());
    m_model->load();

    // Then there is no own voice, nobody, nothing to delete
    EXPECT_TRUE(m_model->isLoaded());
    EXPECT_FALSE(m_model->hasMe());
    EXPECT_EQ(m_model->peopleCount(), 0);
    EXPECT_FALSE(m_model->hasAnyVoiceprint());
    EXPECT_TRUE(m_model->meRecordedText().isEmpty());
}

TEST_F(VoiceRecognitionModelTest, Load_SortsPeopleLikeFileNamesAndPrefersTheCurrentKind)
{
    // Given people and two own voices, the model one updated later
    ASSERT_TRUE(m_store->addProfile(u"Bea"_s, {1, 0}, acoustic));
    ASSERT_TRUE(m_store->addProfile(u"ana 10"_s, {0, 1}, acoustic));
    ASSERT_TRUE(m_store->addProfile(u"Ana 2"_s, {1, 1}, model));
    ASSERT_TRUE(m_store->saveMeProfile({1, 0}, acoustic, false));
    m_now = m_now.addDays(1);
    ASSERT_TRUE(m_store->saveMeProfile({1, 0, 0}, model, false));

    // When it loads
    m_model->load();

    // Then people are in numeric, case-insensitive order, the own voice is the acoustic one and
    // a person of another kind is marked as not usable here
    EXPECT_EQ(names(), (QStringList{u"Ana 2"_s, u"ana 10"_s, u"Bea"_s}));
    ASSERT_TRUE(m_model->me());
    EXPECT_EQ(m_model->me()->embeddingKind, acoustic);
    EXPECT_FALSE(m_model->meNeedsReRecording());
    EXPECT_EQ(m_model->meRecordedText(), u"Recorded Mar 5, 2026"_s);
    EXPECT_TRUE(m_model->people()->data(m_model->people()->index(0), VoicePeopleModel::NotUsableRole).toBool());
    EXPECT_FALSE(m_model->people()->data(m_model->people()->index(2), VoicePeopleModel::NotUsableRole).toBool());

    // And deleting my voice removes both own voices
    m_model->deleteMyVoice();
    EXPECT_FALSE(m_model->hasMe());
    EXPECT_EQ(m_store->loadProfiles().value().size(), 3u);
}

TEST_F(VoiceRecognitionModelTest, OwnVoiceOfAnotherKind_NeedsRecordingAgain)
{
    // Given only a model-kind own voice
    ASSERT_TRUE(m_store->saveMeProfile({1, 0, 0}, model, false));

    // When it loads
    m_model->load();

    // Then it is shown, marked to record again
    EXPECT_TRUE(m_model->hasMe());
    EXPECT_TRUE(m_model->meNeedsReRecording());
}

TEST_F(VoiceRecognitionModelTest, FailedLoad_KeepsWhatIsShownAndReportsIt)
{
    // Given a loaded person, then a damaged file
    ASSERT_TRUE(m_store->addProfile(u"Bea"_s, {1, 0}, acoustic));
    m_model->load();
    QFile file(QDir(m_root.filePath(u"VoiceProfiles"_s)).filePath(u"profiles.json"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("{");
    file.close();

    // When it loads again
    m_model->load();

    // Then Bea is still shown and the error is set until cleared
    EXPECT_EQ(names(), QStringList{u"Bea"_s});
    EXPECT_FALSE(m_model->errorMessage().isEmpty());
    m_model->setErrorMessage({});

    // And deleting everything clears the damaged file and the list
    m_model->deleteAll();
    EXPECT_TRUE(m_model->errorMessage().isEmpty());
    EXPECT_EQ(m_model->peopleCount(), 0);
}

TEST_F(VoiceRecognitionModelTest, DeletePerson_ReloadsWithoutThem)
{
    // Given two people
    const auto bea = m_store->addProfile(u"Bea"_s, {1, 0}, acoustic);
    ASSERT_TRUE(bea && m_store->addProfile(u"Cy"_s, {0, 1}, acoustic));
    m_model->load();

    // When Bea is deleted
    m_model->deletePerson(bea->id.toString(QUuid::WithoutBraces).toUpper());

    // Then only Cy is left
    EXPECT_EQ(names(), QStringList{u"Cy"_s});
}

} // namespace
} // namespace tessaro
