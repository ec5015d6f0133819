#include "speakers/SpeakerRecognitionService.h"

#include "speakers/VoiceProfileStore.h"
#include "store/Meeting.h"

#include <QDir>
#include <QFile>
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

/// An acoustic-length voice pointing along axis `axis`, tilted by `tilt` towards the next axis.
std::vector<float> voice(int axis, float tilt = 0)
{
    std::vector<float> v(11, 0.0f);
    v[std::size_t(axis)] = 1;
    v[std::size_t((axis + 1) % 11)] = tilt;
    return v;
}

class SpeakerRecognitionServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings().clear();
        ASSERT_TRUE(m_root.isValid());
        auto files = FileStore::create(m_root.filePath(u"Support"_s));
        ASSERT_TRUE(files);
        m_files = std::make_unique<FileStore>(*files);
        m_store = std::make_unique<VoiceProfileStore>(m_root.filePath(u"Support/VoiceProfiles"_s), nullptr,
                                                      [] { return QDateTime::currentDateTimeUtc(); });
        m_service = std::make_unique<SpeakerRecognitionService>(*m_store, *m_files);
        m_meeting = std::make_shared<Meeting>();
        m_meeting->updatedAt = m_past;
    }

    /// Segments of alternating speakers, each `seconds` long.
    void addSegments(std::vector<qint64> speakers, double seconds)
    {
        double at = 0;
        for (qint64 speaker : speakers) {
            m_meeting->segmentsStorage.append(std::make_shared<TranscriptSegment>(
                QUuid::createUuid(), u"text"_s, at, at + seconds, Speaker::unknown, speaker, false));
            at += seconds;
        }
    }

    SpeakerDiarizationResult result(std::map<qint64, std::vector<float>> embeddings, double seconds,
                                    SpeakerEmbeddingKind kind = acoustic)
    {
        SpeakerDiarizationResult diarization;
        double at = 0;
        for (const auto& [speaker, vector] : embeddings) {
            diarization.turns.push_back({at, at + seconds, speaker});
            at += seconds;
        }
        diarization.speakerCount = qint64(embeddings.size());
        diarization.speakerEmbeddings = std::move(embeddings);
        diarization.embeddingKind = std::move(kind);
        return diarization;
    }

    QString voiceprintPath() const
    {
        return QDir(m_files->folderPath(m_meeting->id)).filePath(u"speakers.json"_s);
    }

    QJsonObject voiceprintFile() const
    {
        QFile file(voiceprintPath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    QTemporaryDir m_root;
    std::unique_ptr<FileStore> m_files;
    std::unique_ptr<VoiceProfileStore> m_store;
    std::unique_ptr<SpeakerRecognitionService> m_service;
    std::shared_ptr<Meeting> m_meeting;
    const QDateTime m_past = QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
};

TEST_F(SpeakerRecognitionServiceTest, Recognize_MarksTheUserAndSuggestsKnownPeople)
{
    // Given the user's voice and Bea's saved, and a meeting with three speakers
    ASSERT_TRUE(m_store->saveMeProfile(voice(0), acoustic, false));
    const auto bea = m_store->addProfile(u"Bea"_s, voice(4), acoustic);
    ASSERT_TRUE(bea);
    addSegments({1, 2, 3}, 12);
    m_meeting->setSpeakerSuggestions({{3, SpeakerSuggestion{QUuid::createUuid(), u"Old"_s, 0.9}}});

    // When it is recognised
    m_service->recognize(*m_meeting, result({{1, voice(8)}, {2, voice(0, 0.05f)}, {3, voice(4, 0.1f)}}, 12));

    // Then speaker 2 is the user, speaker 3 is offered Bea, and the voiceprints are stored privately
    EXPECT_EQ(m_meeting->meSpeakerIndex, 2);
    const auto suggestions = m_meeting->speakerSuggestions();
    ASSERT_EQ(suggestions.size(), 1u);
    EXPECT_EQ(suggestions.at(3).profileId, bea->id);
    EXPECT_EQ(suggestions.at(3).name, u"Bea"_s);
    EXPECT_GT(m_meeting->updatedAt, m_past);
    const QJsonObject file = voiceprintFile();
    EXPECT_EQ(file.value(u"kind"_s).toObject(), acoustic.toJson());
    EXPECT_EQ(file.value(u"speakers"_s).toObject().keys(), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(file.value(u"speakers"_s).toObject().value(u"1"_s).toArray().size(), 11);
    EXPECT_EQ(testing::fileMode(voiceprintPath()), 0600);
    EXPECT_EQ(testing::fileMode(m_files->folderPath(m_meeting->id)), 0700);
}

TEST_F(SpeakerRecognitionServiceTest, Recognize_OneSpeakerMeetingClearsAndWritesNothing)
{
    // Given a meeting whose segments have no speaker number, with an old user speaker
    addSegments({0, 0}, 5);
    m_meeting->meSpeakerIndex = 3;

    // When it is recognised
    m_service->recognize(*m_meeting, result({{1, voice(0)}}, 10));

    // Then the old marks are gone and no voiceprint file exists
    EXPECT_EQ(m_meeting->meSpeakerIndex, 0);
    EXPECT_TRUE(m_meeting->speakerSuggestions().empty());
    EXPECT_FALSE(QFile::exists(voiceprintPath()));
}

TEST_F(SpeakerRecognitionServiceTest, Recognize_KeepsOnlyTheTranscriptsSpeakersAndSkipsUncalibratedKinds)
{
    // Given the user's voice of acoustic version 2 and a transcript with speakers 1 and 3
    const SpeakerEmbeddingKind version2 = SpeakerEmbeddingKind::acoustic(2);
    ASSERT_TRUE(m_store->saveMeProfile(voice(0), version2, false));
    addSegments({1, 3}, 20);

    // When a version 2 result with speakers 1, 2 and 3 is recognised
    m_service->recognize(*m_meeting, result({{1, voice(0)}, {2, voice(1)}, {3, voice(2)}}, 20, version2));

    // Then the file holds speakers 1 and 3, and nobody is marked
    EXPECT_EQ(voiceprintFile().value(u"speakers"_s).toObject().keys(), (QStringList{u"1"_s, u"3"_s}));
    EXPECT_EQ(m_meeting->meSpeakerIndex, 0);
    EXPECT_EQ(m_meeting->updatedAt, m_past);
}

TEST_F(SpeakerRecognitionServiceTest, Recognize_LeavesOutPeopleWhoseNameIsTaken)
{
    // Given José saved and a meeting where a speaker is already called " jose "
    ASSERT_TRUE(m_store->addProfile(u"José"_s, voice(4), acoustic));
    addSegments({1, 2}, 12);
    m_meeting->setSpeakerName(u" jose "_s, 1);

    // When a speaker who sounds like José is recognised
    m_service->recognize(*m_meeting, result({{1, voice(0)}, {2, voice(4)}}, 12));

    // Then nobody is offered José again
    EXPECT_TRUE(m_meeting->speakerSuggestions().empty());
}

TEST_F(SpeakerRecognitionServiceTest, Learning_NamesMarkAndConfirmationsTeachTheStore)
{
    // Given a recognised meeting with a proposal of Bea for speaker 3
    const auto bea = m_store->addProfile(u"Bea"_s, voice(4), acoustic);
    ASSERT_TRUE(bea);
    addSegments({1, 2, 3}, 12);
    m_service->recognize(*m_meeting, result({{1, voice(8)}, {2, voice(0)}, {3, voice(4, 0.1f)}}, 12));
    ASSERT_TRUE(m_meeting->speakerSuggestions().contains(3));

    // When the user names speaker 1, marks speaker 2 as themselves and confirms Bea
    ASSERT_TRUE(m_service->rememberVoice(u"  Carl "_s, 1, *m_meeting));
    ASSERT_TRUE(m_service->markAsMe(2, *m_meeting));
    ASSERT_TRUE(m_service->acceptSuggestion(3, *m_meeting));

    // Then Carl is a new person, the user's voice exists and Bea has a second sample
    const auto profiles = m_store->loadProfiles().value();
    ASSERT_EQ(profiles.size(), 3u);
    EXPECT_EQ(profiles[0].id, bea->id);
    EXPECT_EQ(profiles[0].sampleCount, 2);
    EXPECT_EQ(profiles[1].name, u"Carl"_s);
    EXPECT_TRUE(profiles[2].isMe);
    EXPECT_EQ(m_meeting->meSpeakerIndex, 2);
    EXPECT_EQ(m_meeting->speakerName(3), u"Bea"_s);
}

TEST_F(SpeakerRecognitionServiceTest, Learning_WithoutVoiceprintFailsAfterMarking)
{
    // Given a meeting that was never recognised
    addSegments({1, 2}, 12);

    // When a blank name is remembered, speaker 1 named, and speaker 2 marked as the user
    EXPECT_TRUE(m_service->rememberVoice(u"   "_s, 1, *m_meeting));
    const auto named = m_service->rememberVoice(u"Ana"_s, 1, *m_meeting);
    const auto marked = m_service->markAsMe(2, *m_meeting);
    const auto accepted = m_service->acceptSuggestion(1, *m_meeting);

    // Then the voice is unavailable, the mark stays on the meeting and the store is untouched
    ASSERT_FALSE(named);
    EXPECT_EQ(named.error().code, SpeakerRecognitionError::Code::voiceprintUnavailable);
    ASSERT_FALSE(marked);
    EXPECT_EQ(m_meeting->meSpeakerIndex, 2);
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(m_store->loadProfiles().value().empty());
}

} // namespace
} // namespace tessaro
