#include "recording/CallTitles.h"
#include "recording/internal/FFmpegAudioImporter.h"
#include "recording/tests/MediaFixtures.h"
#include "store/Meeting.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using testing::MediaFixtures;

const QDateTime fixedNow = QDateTime(QDate(2026, 2, 3), QTime(14, 30), Qt::UTC);

class FFmpegAudioImporterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_media = new MediaFixtures; }
    static void TearDownTestSuite()
    {
        delete s_media;
        s_media = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        auto files = FileStore::create(m_folder.path());
        ASSERT_TRUE(files.has_value());
        m_fileStore.emplace(*files);
        m_importer.emplace(*m_fileStore, [] { return fixedNow; });
    }

    ImportRequest request(const QString& path) const { return {path, u"workstation"_s, false, std::nullopt, u"en"_s}; }

    /// Folders of meetings left in the file store.
    QStringList meetingFolders() const
    {
        return QDir(m_fileStore->baseURL()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

    static MediaFixtures& media() { return *s_media; }

    QTemporaryDir m_folder;
    std::optional<FileStore> m_fileStore;
    std::optional<FFmpegAudioImporter> m_importer;

private:
    static inline MediaFixtures* s_media = nullptr;
};

struct ConvertedCase {
    const char* name;
    std::function<QString(MediaFixtures&)> make;
    int sampleRate;
    int channels;
};

class FFmpegAudioImporterConvertsTest : public FFmpegAudioImporterTest,
                                        public ::testing::WithParamInterface<ConvertedCase> {};

TEST_P(FFmpegAudioImporterConvertsTest, FFmpegAudioImporter_Import_WritesAacTrackAndRecords)
{
    // Given
    const ConvertedCase& c = GetParam();
    const QString source = c.make(media());
    const auto sourceAudio = testing::decodeAudio(source);
    ASSERT_TRUE(sourceAudio.has_value()) << "fixture not made: " << source.toStdString();

    // When
    const ImportOutcome outcome = m_importer->run(request(source), {});

    // Then
    ASSERT_TRUE(outcome.has_value()) << outcome.error().detail.toStdString();
    const ImportedMeeting& imported = *outcome;
    EXPECT_EQ(imported.audio.path, m_fileStore->baseURL() + u'/' + imported.trackRelativePath);
    EXPECT_EQ(imported.trackRelativePath, imported.meetingID.toString(QUuid::WithoutBraces).toUpper() + u"/mic.m4a"_s);
    EXPECT_EQ(imported.audio.sampleRate, c.sampleRate);
    EXPECT_EQ(imported.audio.channels, c.channels);
    EXPECT_NEAR(imported.audio.duration, sourceAudio->seconds, 0.05);

    const auto written = testing::decodeAudio(imported.audio.path);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->codec, u"aac"_s);
    EXPECT_EQ(written->sampleRate, c.sampleRate);
    EXPECT_EQ(written->channels, c.channels);
    EXPECT_NEAR(written->seconds, sourceAudio->seconds, 0.05);

    const auto meeting = imported.makeMeeting();
    EXPECT_EQ(meeting->id, imported.meetingID);
    EXPECT_EQ(meeting->status, MeetingStatus::scheduled);
    EXPECT_EQ(meeting->mode, MeetingMode::inPerson);
    EXPECT_EQ(meeting->language, u"en"_s);
    EXPECT_FALSE(meeting->failureReason.has_value());
    EXPECT_FALSE(meeting->contextNotes.has_value());
    ASSERT_TRUE(meeting->endedAt.has_value());
    EXPECT_NEAR(meeting->startedAt.msecsTo(*meeting->endedAt) / 1000.0, imported.audio.duration, 0.001);
    ASSERT_EQ(meeting->recordingsStorage.size(), 1u);
    const auto& recording = meeting->recordingsStorage.items().front();
    EXPECT_EQ(recording->startedAt, meeting->startedAt);
    EXPECT_EQ(recording->endedAt, meeting->endedAt);
    EXPECT_EQ(recording->durationSeconds, imported.audio.duration);
    EXPECT_EQ(recording->sourceDeviceName, u"workstation"_s);
    ASSERT_EQ(recording->tracksStorage.size(), 1u);
    const auto& track = recording->tracksStorage.items().front();
    EXPECT_EQ(track->kind, TrackKind::microphone);
    EXPECT_EQ(track->format, u"m4a"_s);
    EXPECT_EQ(track->relativePath, imported.trackRelativePath);
    EXPECT_EQ(track->sampleRate, c.sampleRate);
    EXPECT_EQ(track->channels, c.channels);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, FFmpegAudioImporterConvertsTest,
    ::testing::Values(
        ConvertedCase{"SpeechWav", &MediaFixtures::speechWav, 22050, 1},
        ConvertedCase{"SpeechMp3", &MediaFixtures::speechMp3, 22050, 1},
        ConvertedCase{"OpusVoiceNote", &MediaFixtures::speechOpus, 48000, 1},
        ConvertedCase{"VideoWithSound", &MediaFixtures::videoWithSpeech, 22050, 1},
        ConvertedCase{"Stereo44kHz", [](MediaFixtures& m) { return m.sineWav(3, 44100, 2); }, 44100, 2},
        ConvertedCase{"SixChannels96kHzReducedToStereo48kHz", [](MediaFixtures& m) { return m.sineWav(2, 96000, 6); },
                      48000, 2},
        ConvertedCase{"ExactlyOneSecond", [](MediaFixtures& m) { return m.sineWav(1, 16000, 1); }, 16000, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    std::function<QString(MediaFixtures&)> source;
    ImportError::Code code;
};

class FFmpegAudioImporterRefusesTest : public FFmpegAudioImporterTest,
                                       public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(FFmpegAudioImporterRefusesTest, FFmpegAudioImporter_Import_FailsWithoutLeavingAFolder)
{
    // Given
    const RefusedCase& c = GetParam();

    // When
    const ImportOutcome outcome = m_importer->run(request(c.source(media())), {});

    // Then
    ASSERT_FALSE(outcome.has_value());
    EXPECT_EQ(outcome.error().code, c.code) << outcome.error().detail.toStdString();
    EXPECT_EQ(meetingFolders(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Sources, FFmpegAudioImporterRefusesTest,
    ::testing::Values(
        RefusedCase{"NotMedia", [](MediaFixtures& m) { return m.notMedia(); }, ImportError::Code::unreadable},
        RefusedCase{"VideoWithoutSound", [](MediaFixtures& m) { return m.videoWithoutSound(); },
                    ImportError::Code::unreadable},
        RefusedCase{"HalfSecond", [](MediaFixtures& m) { return m.sineWav(0.5, 16000, 1); }, ImportError::Code::empty},
        RefusedCase{"NoFrames", [](MediaFixtures& m) { return m.noFramesWav(); }, ImportError::Code::empty},
        RefusedCase{"MissingFile", [](MediaFixtures& m) { return m.folder() + u"/gone.m4a"_s; },
                    ImportError::Code::noAccess},
        RefusedCase{"Folder", [](MediaFixtures& m) { return m.folder(); }, ImportError::Code::noAccess}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FFmpegAudioImporterTest, FFmpegAudioImporter_Messages_AreTheUserFacingTexts)
{
    // Given / When
    const ImportOutcome shortClip = m_importer->run(request(media().sineWav(0.5, 16000, 1)), {});
    const ImportOutcome textFile = m_importer->run(request(media().notMedia()), {});

    // Then
    ASSERT_FALSE(shortClip.has_value());
    EXPECT_EQ(shortClip.error().message(), u"This file has no audio, or it is too short to transcribe."_s);
    ASSERT_FALSE(textFile.has_value());
    EXPECT_EQ(textFile.error().message(),
              u"This file has no audio Velmora can read. Try an M4A, MP3, WAV, Opus (WhatsApp) or a video file."_s);
}

TEST_F(FFmpegAudioImporterTest, FFmpegAudioImporter_StartDate_ComesFromTheFileTagElseItsCreation)
{
    // Given
    const QString tagged = media().speechWithCreationTime(u"2024-03-05T09:00:00Z"_s);
    const QString untagged = media().speechNamed(u"Weekly planning.wav"_s);

    // When
    const ImportOutcome fromTag = m_importer->run(request(tagged), {});
    ImportRequest given = request(tagged);
    given.startedAt = QDateTime(QDate(2025, 1, 1), QTime(8, 0), Qt::UTC);
    const ImportOutcome fromCaller = m_importer->run(given, {});
    const ImportOutcome fromFile = m_importer->run(request(untagged), {});

    // Then
    ASSERT_TRUE(fromTag && fromCaller && fromFile);
    EXPECT_EQ(fromTag->startedAt, QDateTime(QDate(2024, 3, 5), QTime(9, 0), Qt::UTC));
    EXPECT_EQ(fromCaller->startedAt, *given.startedAt);
    const QDateTime born = QFileInfo(untagged).birthTime();
    EXPECT_EQ(fromFile->startedAt, born.isValid() ? born.toUTC() : fixedNow);
}

TEST_F(FFmpegAudioImporterTest, FFmpegAudioImporter_Title_FollowsTheFileName)
{
    // Given
    const QString named = media().speechNamed(u"Team_sync_notes.wav"_s);
    const QString callLike = media().speechNamed(u"Llamada con Ana.wav"_s);
    const QString voiceNote = media().speechNamed(u"PTT-20240105-WA0007.wav"_s);
    ImportRequest call = request(named);
    call.isCallRecording = true;
    call.startedAt = fixedNow;

    // When
    const ImportOutcome fromName = m_importer->run(request(named), {});
    const ImportOutcome fromCallName = m_importer->run(request(callLike), {});
    const ImportOutcome fromDefaultName = m_importer->run(request(voiceNote), {});
    const ImportOutcome forcedCall = m_importer->run(call, {});

    // Then
    ASSERT_TRUE(fromName && fromCallName && fromDefaultName && forcedCall);
    EXPECT_EQ(fromName->title, u"Team sync notes"_s);
    EXPECT_FALSE(fromName->titleIsAutomatic);
    EXPECT_TRUE(fromCallName->title.startsWith(u"Call · "_s));
    EXPECT_FALSE(fromCallName->titleIsAutomatic);
    EXPECT_TRUE(fromDefaultName->title.startsWith(u"Imported audio "_s));
    EXPECT_TRUE(fromDefaultName->titleIsAutomatic);
    EXPECT_EQ(forcedCall->title, callTitle(fixedNow));
}

TEST_F(FFmpegAudioImporterTest, FFmpegAudioImporter_Cancel_DuringConversionLeavesNothing)
{
    // Given: cancel as soon as the conversion reports its first progress
    bool cancelled = false;
    int progressReports = 0;
    const ImportMonitor monitor{[&] { return cancelled; },
                                [&](double) {
                                    ++progressReports;
                                    cancelled = true;
                                }};

    // When
    const ImportOutcome outcome = m_importer->run(request(media().sineWav(3, 44100, 2)), monitor);

    // Then
    EXPECT_GE(progressReports, 1);
    ASSERT_FALSE(outcome.has_value());
    EXPECT_EQ(outcome.error().code, ImportError::Code::cancelled);
    EXPECT_EQ(meetingFolders(), QStringList());
}

TEST_F(FFmpegAudioImporterTest, FFmpegAudioImporter_ImportFile_ReturnsTheMeetingWithFullProgress)
{
    // Given
    QFuture<ImportOutcome> future = m_importer->importFile(request(media().speechMp3()));

    // When
    future.waitForFinished();

    // Then
    ASSERT_EQ(future.resultCount(), 1);
    const ImportOutcome outcome = future.result();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(QFileInfo::exists(outcome->audio.path));
    EXPECT_EQ(future.progressValue(), future.progressMaximum());
    EXPECT_EQ(meetingFolders().size(), 1);
}

TEST_F(FFmpegAudioImporterTest, FFmpegAudioImporter_ImportFile_CancelledFutureLeavesNothing)
{
    // Given
    QFuture<ImportOutcome> future = m_importer->importFile(request(media().sineWav(2, 96000, 6)));

    // When
    future.cancel();
    future.waitForFinished();

    // Then: a result only when the import had already finished, and then its file is there
    if (future.resultCount() == 0) {
        EXPECT_EQ(meetingFolders(), QStringList());
    } else {
        ASSERT_TRUE(future.result().has_value());
        EXPECT_TRUE(QFileInfo::exists(future.result()->audio.path));
    }
}

} // namespace
} // namespace tessaro
