#include "app/view/SettingsSections.h"

#include "platform/OfflineNetworkGuard.h"
#include "speakers/VoiceProfileStore.h"
#include "store/ModelContainerStore.h"
#include "transcription/LanguageCapabilities.h"
#include "transcription/SpeechModels.h"
#include "transcription/view/SpeechModelTexts.h"

#include <QJSEngine>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

/// The three cards' real models over a library and a model folder of the test's own.
class SettingsSectionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_files = std::make_unique<FileStore>(FileStore::create(m_folder.path()).value());
        m_store = ModelContainerStore::open(*m_files, {true, false, {}}).value();
        m_speechModels = std::make_unique<ModelListModel>(
            speechModelStore(defaultSpeechModels(m_defaults), m_folder.filePath(u"models"_s)), m_network, m_defaults,
            speechModelTexts());
    }

    SettingsSections sections()
    {
        return SettingsSections(
            [this] {
                ++m_transcriptionBuilds;
                return std::make_unique<TranscriptionSettingsModel>(m_defaults, m_capabilities, *m_speechModels,
                                                                    SpeechLocale::fromIdentifier(u"en-US"_s), u"en"_s);
            },
            [this] {
                ++m_vocabularyBuilds;
                return std::make_unique<VocabularySectionModel>(m_store->context(),
                                                                [] { return QDateTime::currentDateTimeUtc(); });
            },
            [this] {
                ++m_voiceBuilds;
                return std::make_unique<VoiceRecognitionModel>(m_voices, SpeakerEmbeddingKind::acoustic(1), false,
                                                               nullptr);
            });
    }

    QTemporaryDir m_folder;
    QSettings m_defaults;
    OfflineNetworkGuard m_network{OfflineNetworkGuard::Mode::online};
    LanguageCapabilities m_capabilities{{
        .transcriptionLocales = [] { return QList<SpeechLocale>{}; },
        .dictationLocales = [] { return QList<SpeechLocale>{SpeechLocale::fromIdentifier(u"en-US"_s)}; },
        .translationLanguages = [] { return QSet<QString>{}; },
        .modelAvailability = [] { return false; },
        .modelSupportsLocale = [](const SpeechLocale&) { return false; },
    }};
    std::unique_ptr<FileStore> m_files;
    std::unique_ptr<ModelContainerStore> m_store;
    std::unique_ptr<ModelListModel> m_speechModels;
    int m_transcriptionBuilds = 0;
    int m_vocabularyBuilds = 0;
    int m_voiceBuilds = 0;
    VoiceProfileStore m_voices{m_folder.filePath(u"VoiceProfiles"_s), nullptr,
                               [] { return QDateTime::currentDateTimeUtc(); }};
};

TEST_F(SettingsSectionsTest, Models_AreBuiltOnFirstReadAndKept)
{
    // Given the sections as the application builds them at launch
    SettingsSections built = sections();
    EXPECT_EQ(m_transcriptionBuilds, 0);
    EXPECT_EQ(m_vocabularyBuilds, 0);
    EXPECT_EQ(m_voiceBuilds, 0);

    // When the settings page reads each model, and reads it again on its next showing
    TranscriptionSettingsModel* transcription = built.transcription();
    VocabularySectionModel* vocabulary = built.vocabulary();
    VoiceRecognitionModel* voice = built.voice();

    // Then each is built once and stays the same object, which QML never takes over
    ASSERT_TRUE(transcription && vocabulary && voice);
    EXPECT_EQ(built.voice(), voice);
    EXPECT_EQ(m_voiceBuilds, 1);
    EXPECT_EQ(QJSEngine::objectOwnership(voice), QJSEngine::CppOwnership);
    EXPECT_EQ(built.transcription(), transcription);
    EXPECT_EQ(built.vocabulary(), vocabulary);
    EXPECT_EQ(m_transcriptionBuilds, 1);
    EXPECT_EQ(m_vocabularyBuilds, 1);
    EXPECT_EQ(QJSEngine::objectOwnership(transcription), QJSEngine::CppOwnership);
    EXPECT_EQ(QJSEngine::objectOwnership(vocabulary), QJSEngine::CppOwnership);
}

} // namespace
} // namespace tessaro
