#include "speakers/view/VoiceEnrollmentModel.h"

#include "speakers/SpeakerDiarizerSelector.h"
#include "speakers/VoiceProfileStore.h"
#include "speakers/VoiceSampleEmbedding.h"
#include "speakers/tests/doubles/ManualTicks.h"
#include "speakers/tests/doubles/ScriptedVoiceSampleRecorder.h"
#include "transcription/testing/SpeechFixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "speakers/tests/doubles/FileMode.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using Phase = VoiceEnrollmentModel::Phase;

const SpeakerEmbeddingKind acoustic = SpeakerEmbeddingKind::acoustic(1);

class VoiceEnrollmentModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings().clear();
        ASSERT_TRUE(m_root.isValid());
        ASSERT_TRUE(QDir().mkpath(temporaryRoot()));
        m_store = std::make_unique<VoiceProfileStore>(m_root.filePath(u"VoiceProfiles"_s), nullptr,
                                                      [] { return QDateTime::currentDateTimeUtc(); });
        m_model = std::make_unique<VoiceEnrollmentModel>(
            *m_store, m_recorder, m_access,
            [this](QString path) -> QCoro::Task<std::expected<SpeakerEmbedding, QString>> {
                m_embeddedPath = path;
                ++m_embeds;
                co_await m_ticks.wait(); // the embedding takes one tick
                co_return m_embedding;
            },
            temporaryRoot(), std::chrono::seconds(1),
            [this](std::chrono::milliseconds) -> QCoro::Task<> { co_await m_ticks.wait(); });
    }

    QString temporaryRoot() const { return m_root.filePath(u"tmp"_s); }
    QStringList leftFolders() const { return QDir(temporaryRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot); }

    void ticks(int count)
    {
        for (int i = 0; i < count; ++i) {
            m_ticks.tick();
            QCoreApplication::processEvents();
        }
    }

    QTemporaryDir m_root;
    std::unique_ptr<VoiceProfileStore> m_store;
    ScriptedVoiceSampleRecorder m_recorder;
    FixedMicrophoneAccess m_access;
    ManualTicks m_ticks;
    std::expected<SpeakerEmbedding, QString> m_embedding = SpeakerEmbedding{std::vector<float>(11, 0.5f), acoustic};
    QString m_embeddedPath;
    int m_embeds = 0;
    std::unique_ptr<VoiceEnrollmentModel> m_model;
};

TEST_F(VoiceEnrollmentModelTest, Run_CountsDownRecordsTenTicksAndSavesTheOwnVoice)
{
    // Given an idle model
    EXPECT_EQ(m_model->phase(), Phase::Idle);

    // When recording starts, the countdown shows 3, 2 and 1, one tick each
    m_model->record();
    EXPECT_EQ(m_model->phase(), Phase::Countdown);
    EXPECT_EQ(m_model->countdown(), 3);
    ticks(1);
    EXPECT_EQ(m_model->countdown(), 2);
    ticks(1);
    EXPECT_EQ(m_model->countdown(), 1);
    EXPECT_EQ(m_recorder.starts, 0);
    ticks(1);

    // Then it records into its own private folder for ten ticks
    EXPECT_EQ(m_model->phase(), Phase::Recording);
    ASSERT_EQ(m_recorder.starts, 1);
    EXPECT_TRUE(QFileInfo(m_recorder.directory).fileName().startsWith(u"VoiceEnrollment-"_s));
    EXPECT_EQ(testing::fileMode(m_recorder.directory), 0700);
    ticks(3);
    EXPECT_EQ(m_model->elapsedSeconds(), 3);
    EXPECT_NEAR(m_model->readFraction(), 0.3, 1e-9);
    EXPECT_EQ(m_model->readPassageHtml().size() + m_model->unreadPassageHtml().size(),
              VoiceEnrollmentModel::passage().toHtmlEscaped().size());
    ticks(7);
    EXPECT_EQ(m_model->phase(), Phase::Processing);
    EXPECT_FALSE(m_recorder.running);
    EXPECT_EQ(m_embeddedPath, QDir(m_recorder.directory).filePath(u"mic.caf"_s));

    // And once the voice is embedded it is saved as the user's own and the folder is gone
    ticks(1);
    EXPECT_EQ(m_model->phase(), Phase::Saved);
    const auto profiles = m_store->loadProfiles().value();
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_TRUE(profiles[0].isMe);
    EXPECT_EQ(profiles[0].name, u"You"_s);
    EXPECT_TRUE(leftFolders().isEmpty());
}

TEST_F(VoiceEnrollmentModelTest, Levels_KeepTheLastSixtyWhileRecording)
{
    // Given a run in its countdown
    m_model->start();
    ticks(3);
    ASSERT_EQ(m_model->phase(), Phase::Recording);

    // When 100 levels arrive during the recording
    for (int i = 0; i < 100; ++i)
        m_recorder.onLevel(float(i) / 100);
    QCoreApplication::processEvents();

    // Then the last 60 are kept, oldest first
    ASSERT_EQ(m_model->levels().size(), 60);
    EXPECT_NEAR(m_model->levels().first(), 0.40, 1e-6);
    EXPECT_NEAR(m_model->levels().last(), 0.99, 1e-6);

    // And a second start changes nothing
    m_model->start();
    EXPECT_EQ(m_model->levels().size(), 60);
    EXPECT_EQ(m_recorder.starts, 1);
}

TEST_F(VoiceEnrollmentModelTest, Cancel_StopsAtOnceAndLeavesNothing)
{
    struct Case {
        const char* name;
        int ticksBefore; ///< 0 countdown, 5 recording, 13 processing
    };
    for (const Case& c : {Case{"countdown", 0}, Case{"recording", 5}, Case{"processing", 13}}) {
        SCOPED_TRACE(c.name);
        // Given a run that got that far
        m_model->start();
        ticks(c.ticksBefore);

        // When it is cancelled
        m_model->cancel();

        // Then it is idle at once, the microphone is released and, even after more ticks, nothing
        // is saved and no folder is left
        EXPECT_EQ(m_model->phase(), Phase::Idle);
        EXPECT_FALSE(m_recorder.running);
        ticks(15);
        EXPECT_EQ(m_model->phase(), Phase::Idle);
        EXPECT_TRUE(m_store->loadProfiles().value().empty());
        EXPECT_TRUE(leftFolders().isEmpty());
    }
}

TEST_F(VoiceEnrollmentModelTest, Failure_ShowsTheReasonAndTryAgainStartsAfresh)
{
    // Given an embedder that finds too little speech
    m_embedding = std::unexpected(
        u"Not enough speech to recognize the voice. Record at least 4 seconds of talking."_s);

    // When a run ends
    m_model->start();
    ticks(14);

    // Then it failed with that text, saved nothing and left no folder
    EXPECT_EQ(m_model->phase(), Phase::Failed);
    EXPECT_EQ(m_model->failureMessage(), u"Not enough speech to recognize the voice. Record at least 4 seconds of talking."_s);
    EXPECT_TRUE(m_model->canRecord());
    EXPECT_TRUE(leftFolders().isEmpty());
    m_model->cancel();
    EXPECT_EQ(m_model->phase(), Phase::Failed);

    // And starting again counts down from 3 with the history cleared
    m_model->start();
    EXPECT_EQ(m_model->countdown(), 3);
    EXPECT_EQ(m_model->elapsedSeconds(), 0);
    EXPECT_TRUE(m_model->levels().isEmpty());
}

TEST_F(VoiceEnrollmentModelTest, Record_WithMicrophoneOffStartsNothing)
{
    // Given microphone access off
    m_access.denied = true;

    // When Record is pressed
    m_model->record();

    // Then the model stays idle and says access is off; granting it lets the next press start
    EXPECT_EQ(m_model->phase(), Phase::Idle);
    EXPECT_TRUE(m_model->microphoneDenied());
    m_model->openMicrophoneSettings();
    EXPECT_EQ(m_access.settingsOpened, 1);
    m_access.denied = false;
    m_model->record();
    EXPECT_FALSE(m_model->microphoneDenied());
    EXPECT_EQ(m_model->phase(), Phase::Countdown);
}

TEST_F(VoiceEnrollmentModelTest, CaptureFailure_EndsFailedWithItsDescription)
{
    // Given a microphone that cannot start
    m_recorder.failure = u"There is no microphone."_s;

    // When a run reaches the recording
    m_model->start();
    ticks(3);

    // Then it failed with the capture's description
    EXPECT_EQ(m_model->phase(), Phase::Failed);
    EXPECT_EQ(m_model->failureMessage(), u"There is no microphone."_s);
    EXPECT_TRUE(leftFolders().isEmpty());
}

} // namespace
} // namespace tessaro

namespace tessaro {
namespace {

/// A recorder that "records" a prepared speech file: it copies it into the run's folder.
class FileSampleRecorder : public VoiceSampleRecording {
public:
    QString source;

    std::expected<QString, QString> start(const QString& folder, std::function<void(float)>) override
    {
        const QString target = QDir(folder).filePath(u"mic.wav"_s);
        if (!QFile::copy(source, target))
            return std::unexpected(u"copy failed"_s);
        return target;
    }
    void stop() override {}
};

class VoiceEnrollmentEmbedderTest : public ::testing::TestWithParam<std::tuple<const char*, double, bool>> {};

TEST_P(VoiceEnrollmentEmbedderTest, AcousticEmbedder_NeedsFourSecondsOfSpeech)
{
    // Given awb's speech cut to the case's length and the application's acoustic embedder
    const auto [name, seconds, saves] = GetParam();
    QSettings().clear();
    QTemporaryDir root;
    testing::SpeechFixtures speech;
    const QString spoken = speech.spoken(
        u"I'm recording my voice so Velmora can recognize me in my meetings. When a meeting is processed, "
        "the parts where I speak will be labeled as mine."_s);
    ASSERT_FALSE(spoken.isEmpty());
    FileSampleRecorder recorder;
    recorder.source = root.filePath(u"sample.wav"_s);
    ASSERT_TRUE(testing::SpeechFixtures::run(
        u"sox"_s, {spoken, recorder.source, u"trim"_s, u"0"_s, QString::number(seconds)}));
    VoiceProfileStore store(root.filePath(u"VoiceProfiles"_s), nullptr, [] { return QDateTime::currentDateTimeUtc(); });
    FixedMicrophoneAccess access;
    ManualTicks ticks;
    std::shared_ptr<const SpeakerEmbedder> embedder =
        SpeakerDiarizerSelector::makeEmbedder(SpeakerDiarizerSelector::Engine::acoustic());
    VoiceEnrollmentModel model(
        store, recorder, access, [embedder](QString path) { return embedVoiceSample(embedder, path); }, root.path(),
        std::chrono::seconds(1), [&ticks](std::chrono::milliseconds) -> QCoro::Task<> { co_await ticks.wait(); });

    // When an enrollment runs to its end
    model.start();
    for (int i = 0; i < 13; ++i) {
        ticks.tick();
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.phase() != VoiceEnrollmentModel::Phase::Processing; }, 30000));

    // Then a long sample is saved as the user's voice and a short one is refused with the reason
    if (saves) {
        EXPECT_EQ(model.phase(), VoiceEnrollmentModel::Phase::Saved) << model.failureMessage().toStdString();
        EXPECT_EQ(store.loadProfiles().value().size(), 1u);
    } else {
        EXPECT_EQ(model.phase(), VoiceEnrollmentModel::Phase::Failed);
        EXPECT_EQ(model.failureMessage(),
                  u"Not enough speech to recognize the voice. Record at least 4 seconds of talking."_s);
        EXPECT_TRUE(store.loadProfiles().value().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(VoiceEnrollment, VoiceEnrollmentEmbedderTest,
                         ::testing::Values(std::make_tuple("threeSeconds", 3.0, false),
                                           std::make_tuple("wholePassage", 30.0, true)),
                         [](const auto& info) { return std::string(std::get<0>(info.param)); });

} // namespace
} // namespace tessaro
