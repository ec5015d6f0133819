#include "ai/LanguageModels.h"
#include "ai/testing/TinyLlamaModel.h"
#include "app/AppState.h"
#include "app/ProcessingAssembly.h"
#include "platform/OfflineNetworkGuard.h"
#include "platform/testing/TestPrerequisites.h"
#include "processing/PipelineErrorDetail.h"
#include "processing/tests/KeywordConversation.h"
#include "recording/AudioImport.h"
#include "speakers/SpeakerDiarizerSelector.h"
#include "speakers/SpeakerRecognitionService.h"
#include "speakers/VoiceProfileStore.h"
#include "store/Deliverables.h"
#include "store/ModelContainerStore.h"
#include "store/PipelineErrorLog.h"

#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

constexpr int kRunTimeout = 300'000; // ms: real transcription, diarization and the tiny model

/// A meeting imported through the application state and processed by the pipeline the
/// application builds: this computer's speech engines (no whisper model, so English goes to
/// PocketSphinx), the acoustic diarizer, and the meeting AI service on a tiny language model
/// written into the test's model folder and chosen. No window.
class ProcessingEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings().clear();
        // The conversation is English; imported meetings take the language set in Settings.
        QSettings().setValue(u"transcriptionLanguage"_s, u"en-US"_s);
        ASSERT_TRUE(m_folder.isValid());
        m_files = std::make_unique<FileStore>(FileStore::create(m_folder.filePath(u"Library"_s)).value());
        m_store = ModelContainerStore::open(*m_files, {false, false, m_folder.filePath(u"meetings.store"_s)}).value();
        m_importer = makeAudioImporter(*m_files);
        m_recognition = std::make_unique<SpeakerRecognitionService>(m_voiceProfiles, *m_files);
        m_conversation = m_speech.conversation(testing::keywordConversation());
        if (m_conversation.path.isEmpty())
            TESSARO_MISSING_PREREQUISITE("flite o sox no están disponibles");
    }
    void TearDown() override
    {
        if (m_assembly) {
            for (const QString& id : m_assembly->coordinator().processingMeetings())
                m_assembly->coordinator().cancel(QUuid(id));
            EXPECT_TRUE(QTest::qWaitFor([&] { return m_assembly->coordinator().processingMeetings().isEmpty(); }, 30000));
        }
        QSettings().clear();
    }

    /// The tiny model as the one installed language model, chosen in Settings.
    void installTinyModel()
    {
        const QString models = m_folder.filePath(u"language models"_s);
        ASSERT_TRUE(QDir().mkpath(models));
        ASSERT_TRUE(testing::writeTinyLlamaModel(models + u"/tiny.gguf"_s, 3));
        const qint64 size = QFileInfo(models + u"/tiny.gguf"_s).size();
        m_models = {{{u"tiny"_s, u"Tiny"_s, u"tiny.gguf"_s, size, {}, QCryptographicHash::Sha256, {}},
                     LanguageModelKind::textGeneration,
                     {u"en"_s}}};
        m_modelFolder = models;
        QSettings defaults;
        languageModelStore({}, models).choose(u"tiny"_s, defaults);
    }

    /// The pipeline and the application state over it, as the start-up builds them.
    void start()
    {
        m_availability = std::make_unique<LanguageModelAvailability>(
            m_models, languageModelStore(languageModelFiles(m_models, LanguageModelKind::textGeneration), m_modelFolder),
            true, [] { return false; });
        m_assembly = std::make_unique<ProcessingAssembly>(ProcessingAssembly::Parts{
            .store = *m_store,
            .fileStore = *m_files,
            .languageModels = *m_availability,
            .prompts = [] { return PromptSet{u"Summarize."_s, u"Minutes."_s, u"Tasks."_s, u"Decisions."_s}; },
            .network = m_network,
            .keychain = nullptr,
            .diarizer = *m_diarizer,
            .speakerRecognition = *m_recognition,
            .errorLog = m_errorLog,
            .appVersion = u"1.0 (1)"_s,
            // The tiny model reads 2048 tokens and writes noise to the end of every text.
            .llama = LlamaSettings{.contextLength = 2048, .threads = 2},
            .deviceTextBound = TextBound{8},
        });
        m_state = std::make_unique<AppState>(*m_store, *m_files, &m_assembly->coordinator());
        m_state->setAudioImporter(m_importer.get());
    }

    ProcessingCoordinator& coordinator() { return m_assembly->coordinator(); }

    /// Imports the conversation and answers the new meeting.
    std::shared_ptr<Meeting> importConversation()
    {
        bool answered = false;
        std::optional<QString> message;
        m_state->importAudio(m_conversation.path, [&](std::optional<QString> answer) {
            answered = true;
            message = std::move(answer);
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, 60000));
        EXPECT_FALSE(message) << message.value_or(QString()).toStdString();
        const auto meetings = m_store->fetchMeetings().value();
        return meetings.size() == 1 ? meetings.front() : nullptr;
    }

    bool waitUntilSettled(const Meeting& meeting)
    {
        return QTest::qWaitFor([&] { return !coordinator().isProcessing(meeting.id); }, kRunTimeout);
    }

    static QString transcriptText(const Meeting& meeting)
    {
        QStringList texts;
        for (const auto& segment : meeting.segments())
            texts.append(segment->text);
        return texts.join(u' ');
    }

    static int keywordsHeard(const Meeting& meeting)
    {
        const QString text = transcriptText(meeting);
        int heard = 0;
        for (const QString& keyword : testing::conversationKeywords())
            heard += text.contains(keyword, Qt::CaseInsensitive) ? 1 : 0;
        return heard;
    }

    QTemporaryDir m_folder;
    testing::SpeechFixtures m_speech;
    testing::Conversation m_conversation;
    std::unique_ptr<FileStore> m_files;
    std::unique_ptr<ModelContainerStore> m_store;
    std::unique_ptr<AudioImporter> m_importer;
    OfflineNetworkGuard m_network{OfflineNetworkGuard::Mode::offline};
    std::unique_ptr<SpeakerDiarizationService> m_diarizer =
        SpeakerDiarizerSelector::makeDiarizer(SpeakerDiarizerSelector::Engine::acoustic());
    VoiceProfileStore m_voiceProfiles{m_folder.filePath(u"VoiceProfiles"_s), nullptr,
                                      [] { return QDateTime::currentDateTimeUtc(); }};
    std::unique_ptr<SpeakerRecognitionService> m_recognition;
    PipelineErrorLog m_errorLog{m_folder.filePath(u"Diagnostics/pipeline-errors.jsonl"_s)};
    QList<LanguageModelEntry> m_models;
    QString m_modelFolder = m_folder.filePath(u"no models"_s);
    std::unique_ptr<LanguageModelAvailability> m_availability;
    std::unique_ptr<ProcessingAssembly> m_assembly;
    std::unique_ptr<AppState> m_state;
};

TEST_F(ProcessingEndToEnd, ImportedConversation_BecomesAReadyMeeting)
{
    // Given the pipeline on the tiny model
    installTinyModel();
    start();

    // When the conversation is imported
    const auto meeting = importConversation();
    ASSERT_TRUE(meeting);
    ASSERT_TRUE(waitUntilSettled(*meeting));

    // Then it is ready, with most keywords heard, two voices, and deliverables written on the computer
    EXPECT_EQ(meeting->status, MeetingStatus::ready) << meeting->failureReason.value_or(QString()).toStdString();
    EXPECT_GE(keywordsHeard(*meeting), 3) << transcriptText(*meeting).toStdString();
    EXPECT_EQ(meeting->speakerIndices().size(), 2u);
    EXPECT_TRUE(meeting->summary.get());
    EXPECT_TRUE(meeting->minutes.get());
    EXPECT_EQ(meeting->aiModel(), AIProcessingModel::onDevice);
    EXPECT_FALSE(meeting->failureReason);
    EXPECT_FALSE(meeting->aiPendingReason);
    EXPECT_TRUE(m_errorLog.events().empty());
}

TEST_F(ProcessingEndToEnd, FailingAI_KeepsTheTranscriptAndRecordsOneLine)
{
    // Given the pipeline with no language model to write with
    start();

    // When the conversation is imported
    const auto meeting = importConversation();
    ASSERT_TRUE(meeting);
    ASSERT_TRUE(waitUntilSettled(*meeting));

    // Then the meeting keeps its transcript and says why its deliverables are missing
    EXPECT_EQ(meeting->status, MeetingStatus::failed);
    EXPECT_FALSE(meeting->segments().empty());
    ASSERT_TRUE(meeting->aiPendingReason);
    EXPECT_EQ(meeting->aiPendingReason, meeting->failureReason);
    EXPECT_EQ(PipelineErrorDetail::decoded(meeting->errorDetailStorage).value_or(PipelineErrorDetail{}).stage,
              PipelineErrorStage::ai);
    const auto events = m_errorLog.events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].stage, PipelineErrorStage::ai);
    EXPECT_EQ(events[0].meetingID, meeting->id);
}

TEST_F(ProcessingEndToEnd, CancelDuringTranscription_ThenRetry_BecomesReady)
{
    // Given an imported conversation being transcribed
    installTinyModel();
    start();
    const auto meeting = importConversation();
    ASSERT_TRUE(meeting);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return coordinator().isProcessing(meeting->id) && meeting->status == MeetingStatus::processingTranscription;
    }, 30000));

    // When the user cancels it
    coordinator().cancel(meeting->id);
    ASSERT_TRUE(waitUntilSettled(*meeting));

    // Then it failed as cancelled, with nothing recorded
    EXPECT_EQ(meeting->status, MeetingStatus::failed);
    EXPECT_EQ(meeting->failureReason, u"Processing was cancelled. You can retry whenever you want."_s);
    EXPECT_FALSE(meeting->errorDetailStorage);
    EXPECT_FALSE(meeting->aiPendingReason);
    EXPECT_TRUE(meeting->segments().empty());
    EXPECT_TRUE(m_errorLog.events().empty());

    // And when it is retried, it becomes ready
    coordinator().retry(meeting);
    ASSERT_TRUE(waitUntilSettled(*meeting));
    EXPECT_EQ(meeting->status, MeetingStatus::ready) << meeting->failureReason.value_or(QString()).toStdString();
    EXPECT_FALSE(meeting->segments().empty());
    EXPECT_TRUE(m_errorLog.events().empty());
}

TEST_F(ProcessingEndToEnd, MeetingLeftTranscribing_IsProcessedAtTheNextLaunch)
{
    // Given a meeting imported by a run that ended while it was being transcribed
    installTinyModel();
    {
        AppState earlier(*m_store, *m_files, nullptr);
        earlier.setAudioImporter(m_importer.get());
        bool answered = false;
        earlier.importAudio(m_conversation.path, [&](std::optional<QString>) { answered = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 60000));
    }
    auto meetings = m_store->fetchMeetings().value();
    ASSERT_EQ(meetings.size(), 1u);
    const auto meeting = meetings.front();
    meeting->set(&Meeting::status, MeetingStatus::processingTranscription);
    ASSERT_TRUE(m_store->save().has_value());

    // When the application starts again and takes up interrupted work
    start();
    m_state->recoverInterruptedRecordings();

    // Then the meeting is processed to the end
    ASSERT_TRUE(QTest::qWaitFor([&] { return coordinator().isProcessing(meeting->id); }, 10000));
    ASSERT_TRUE(waitUntilSettled(*meeting));
    EXPECT_EQ(meeting->status, MeetingStatus::ready) << meeting->failureReason.value_or(QString()).toStdString();
    EXPECT_GE(keywordsHeard(*meeting), 3) << transcriptText(*meeting).toStdString();
}

} // namespace
} // namespace tessaro
