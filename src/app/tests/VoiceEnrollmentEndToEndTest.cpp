#include "app/internal/MicrophoneVoiceSampleRecorder.h"
#include "recording/testing/SoundServerTest.h"
#include "speakers/SpeakerDiarizerSelector.h"
#include "speakers/SpeakerRecognitionService.h"
#include "speakers/VoiceProfileStore.h"
#include "speakers/VoiceSampleEmbedding.h"
#include "speakers/tests/Conversations.h"
#include "speakers/tests/doubles/ManualTicks.h"
#include "speakers/view/VoiceEnrollmentModel.h"
#include "store/Meeting.h"
#include "transcription/testing/SpeechFixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using testing::PulseTestServer;
using Phase = VoiceEnrollmentModel::Phase;

/// Voice enrollment as the application runs it, over a private sound server whose microphone
/// hears what the test plays into it; only the clock is the test's.
class VoiceEnrollmentEndToEndTest : public testing::SoundServerTest {
protected:
    void SetUp() override
    {
        if (!startSoundServer(PulseTestServer::Inputs::microphone))
            return;
        QSettings().clear();
        ASSERT_TRUE(m_folder.isValid());
        m_store = std::make_unique<VoiceProfileStore>(m_folder.filePath(u"VoiceProfiles"_s), nullptr,
                                                      [] { return QDateTime::currentDateTimeUtc(); });
        m_model = std::make_unique<VoiceEnrollmentModel>(
            *m_store, m_recorder, m_access,
            [embedder = m_embedder](QString path) { return embedVoiceSample(embedder, path); }, m_folder.path(),
            std::chrono::seconds(1),
            [this](std::chrono::milliseconds) -> QCoro::Task<> { co_await m_ticks.wait(); });
    }

    void ticks(int count)
    {
        for (int i = 0; i < count; ++i) {
            m_ticks.tick();
            QCoreApplication::processEvents();
        }
    }

    /// Runs one enrollment while `wav` plays into the test microphone, until it saved or failed.
    void enroll(const QString& wav)
    {
        m_model->record();
        ticks(3);
        ASSERT_EQ(m_model->phase(), Phase::Recording);
        const auto player = soundServer().play(wav, u"micsink"_s);
        ASSERT_TRUE(player);
        ASSERT_TRUE(player->waitForFinished(60000));
        ticks(10);
        ASSERT_TRUE(testing::waitUntil([&] {
            QCoreApplication::processEvents();
            return m_model->phase() != Phase::Processing;
        }, 60));
    }

    QTemporaryDir m_folder;
    testing::SpeechFixtures m_speech;
    std::unique_ptr<VoiceProfileStore> m_store;
    MicrophoneVoiceSampleRecorder m_recorder;
    SoundServerMicrophoneAccess m_access;
    ManualTicks m_ticks;
    const SpeakerDiarizerSelector::Engine m_engine = SpeakerDiarizerSelector::Engine::acoustic();
    std::shared_ptr<const SpeakerEmbedder> m_embedder = SpeakerDiarizerSelector::makeEmbedder(m_engine);
    std::unique_ptr<VoiceEnrollmentModel> m_model;
};

TEST_F(VoiceEnrollmentEndToEndTest, Enrollment_SavesTheVoiceThatRecognitionThenMarksAsTheUser)
{
    // Given awb reading the enrollment passage into the microphone
    const QString passage = m_speech.spoken(
        u"I'm recording my voice so Velmora can recognize me in my meetings. When a meeting is processed, "
        "the parts where I speak will be labeled as mine. My voice stays on this computer."_s,
        u"awb"_s);
    ASSERT_FALSE(passage.isEmpty());

    // When the enrollment runs
    enroll(passage);

    // Then the user's own voice is saved as "You" and nothing of the recording is left
    ASSERT_EQ(m_model->phase(), Phase::Saved) << m_model->failureMessage().toStdString();
    const auto profiles = m_store->loadProfiles().value();
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_TRUE(profiles[0].isMe);
    EXPECT_EQ(profiles[0].name, u"You"_s);
    EXPECT_TRUE(QDir(m_folder.path()).entryList({u"VoiceEnrollment-*"_s}, QDir::Dirs).isEmpty());

    // And recognising a two-voice meeting marks awb's speaker as the user, not rms's
    const testing::Conversation conversation = m_speech.conversation(testing::twoVoiceMeeting());
    ASSERT_FALSE(conversation.path.isEmpty());
    const auto diarization = SpeakerDiarizerSelector::makeDiarizer(m_engine)->diarize(conversation.path, std::nullopt, {});
    ASSERT_TRUE(diarization);
    auto files = FileStore::create(m_folder.filePath(u"Support"_s));
    ASSERT_TRUE(files);
    auto meeting = std::make_shared<Meeting>();
    qint64 awb = 0, rms = 0;
    for (const auto& turn : conversation.turns) {
        const qint64 speaker = diarization->speakerIndex(turn.start, turn.end);
        meeting->segmentsStorage.append(std::make_shared<TranscriptSegment>(
            QUuid::createUuid(), u"text"_s, turn.start, turn.end, Speaker::unknown, speaker, false));
        (turn.voice == u"awb"_s ? awb : rms) = speaker;
    }
    ASSERT_NE(awb, rms);
    SpeakerRecognitionService recognition(*m_store, *files);
    recognition.recognize(*meeting, *diarization);
    EXPECT_EQ(meeting->meSpeakerIndex, awb);
    EXPECT_NE(meeting->meSpeakerIndex, rms);
}

TEST_F(VoiceEnrollmentEndToEndTest, ThreeSecondSample_IsNotEnoughSpeech)
{
    // Given three seconds of awb
    const QString longer = m_speech.spoken(u"Three seconds of my voice are not enough for this."_s, u"awb"_s);
    const QString threeSeconds = m_folder.filePath(u"three.wav"_s);
    ASSERT_TRUE(testing::SpeechFixtures::run(u"sox"_s, {longer, threeSeconds, u"trim"_s, u"0"_s, u"3"_s}));

    // When it is all the enrollment hears
    enroll(threeSeconds);

    // Then the enrollment fails with the embedder's reason and saves nothing
    EXPECT_EQ(m_model->phase(), Phase::Failed);
    EXPECT_EQ(m_model->failureMessage(),
              u"Not enough speech to recognize the voice. Record at least 4 seconds of talking."_s);
    EXPECT_TRUE(m_store->loadProfiles().value().empty());
}

} // namespace
} // namespace tessaro
