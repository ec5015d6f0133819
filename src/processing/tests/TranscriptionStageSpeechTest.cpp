#include "processing/internal/TranscriptionStage.h"

#include "platform/OfflineNetworkGuard.h"
#include "store/ModelContainerStore.h"
#include "transcription/SpeechEngines.h"
#include "transcription/testing/SpeechFixtures.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

/// The transcription stage with this computer's speech engines (no whisper model is installed
/// in the test's folders, so English goes to PocketSphinx) on a call made with flite voices.
class TranscriptionStageSpeechTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_files = std::make_unique<FileStore>(FileStore::create(m_folder.path()).value());
        m_store = ModelContainerStore::open(*m_files, {false, false, m_folder.filePath(u"meetings.store"_s)}).value();
        m_defaults = std::make_unique<QSettings>(m_folder.filePath(u"defaults.ini"_s), QSettings::IniFormat);
        m_transcription = makeSpeechTranscriptionService(defaultSpeechAssets(m_network));
        m_detector = makeSpokenLanguageDetector(defaultSpeechAssets(m_network));
    }

    TranscriptionStage stage()
    {
        return TranscriptionStage({m_transcription.get(), m_detector.get(), *m_files, m_store.get(), m_defaults.get(),
                                   {SpeechLocale::fromIdentifier(u"en-US"_s), {}, 6}});
    }

    /// A call: the user says one sentence at once, the other side another after a pause.
    std::shared_ptr<Meeting> call()
    {
        auto meeting = std::make_shared<Meeting>();
        const QString folder = m_files->directory(meeting->id).value();
        const QString mine = m_speech.joinedWithSilence({m_speech.spoken(kMine, u"awb"_s)}, 0.5);
        const QString theirs = m_speech.joinedWithSilence({m_speech.spoken(kTheirs, u"rms"_s)}, 6.0);
        auto recording = std::make_shared<Recording>(QUuid::createUuid(), QDateTime::currentDateTimeUtc(), std::nullopt,
                                                     10, std::nullopt);
        for (const auto& [kind, source, name] : {std::tuple{TrackKind::microphone, mine, u"mic.wav"_s},
                                                 std::tuple{TrackKind::system, theirs, u"system.wav"_s}}) {
            const QString path = QDir(folder).filePath(name);
            EXPECT_TRUE(QFile::copy(source, path));
            recording->tracksStorage.append(
                std::make_shared<AudioTrack>(QUuid::createUuid(), kind, m_files->relativePath(path), u"wav"_s, 16000, 1));
        }
        meeting->recordingsStorage.append(recording);
        m_store->context().insert(meeting);
        EXPECT_TRUE(m_store->save().has_value());
        return meeting;
    }

    static QString said(const std::vector<TranscriptSegmentDTO>& segments, Speaker speaker)
    {
        QStringList texts;
        for (const auto& segment : segments) {
            if (segment.speaker == speaker)
                texts << segment.text;
        }
        return texts.join(u' ');
    }

    static inline const QString kMine = u"Please send the budget report to the finance team before Friday."_s;
    static inline const QString kTheirs = u"We will move the release schedule to the end of next week."_s;

    QTemporaryDir m_folder;
    testing::SpeechFixtures m_speech;
    OfflineNetworkGuard m_network{OfflineNetworkGuard::Mode::offline};
    std::unique_ptr<FileStore> m_files;
    std::unique_ptr<ModelContainerStore> m_store;
    std::unique_ptr<QSettings> m_defaults;
    std::unique_ptr<TranscriptionService> m_transcription;
    std::unique_ptr<SpokenLanguageDetecting> m_detector;
};

TEST_F(TranscriptionStageSpeechTest, TranscribesBothSidesOfACallInTimeOrder)
{
    // Given a call in English
    auto meeting = call();
    meeting->set(&Meeting::language, std::optional(u"en-US"_s));

    // When it is transcribed
    auto transcriber = stage();
    const auto result = QCoro::waitFor(transcriber.transcribe(meeting, {}, {}));

    // Then each side's words are heard on its own side, the user first
    ASSERT_TRUE(result.has_value()) << result.error().typeName().toStdString();
    ASSERT_GE(result->size(), 2u);
    EXPECT_EQ(result->front().speaker, Speaker::me);
    EXPECT_EQ(result->back().speaker, Speaker::remote);
    for (std::size_t i = 1; i < result->size(); ++i)
        EXPECT_LE((*result)[i - 1].start, (*result)[i].start);
    const QString mine = said(*result, Speaker::me);
    const QString theirs = said(*result, Speaker::remote);
    EXPECT_LT(testing::wordErrorRate(kMine, mine), 0.5) << mine.toStdString();
    EXPECT_LT(testing::wordErrorRate(kTheirs, theirs), 0.5) << theirs.toStdString();
}

TEST_F(TranscriptionStageSpeechTest, DetectsEnglishFromTheAudio)
{
    // Given a call without language under the automatic setting
    m_defaults->setValue(u"transcriptionLanguage"_s, u"auto"_s);
    auto meeting = call();

    // When its language is chosen
    auto transcriber = stage();
    const auto tracks = meeting->recordingsStorage.items().front()->tracksStorage.items();
    const auto locale = QCoro::waitFor(transcriber.transcriptionLocale(meeting, tracks, {}));

    // Then English is heard and stored as detected
    ASSERT_TRUE(locale.has_value());
    EXPECT_EQ(locale->languageCode(), u"en"_s);
    EXPECT_EQ(meeting->languageSource(), LanguageSource::detected);
    EXPECT_EQ(meeting->language, locale->identifier());
}

} // namespace
} // namespace tessaro
