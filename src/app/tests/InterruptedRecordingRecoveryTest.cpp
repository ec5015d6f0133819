#include "app/AppState.h"

#include "processing/MeetingProcessor.h"
#include "recording/tests/doubles/RecordedTrack.h"
#include "store/ModelContainerStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

/// Records what it was asked to process.
class RecordingMeetingProcessor : public MeetingProcessor {
public:
    std::set<QUuid> running;
    std::vector<QUuid> processed;
    std::vector<MeetingStatus> statusWhenProcessed;
    PersistenceStore* store = nullptr; // where a run reads the meeting

    bool isProcessing(const QUuid& id) const override { return running.contains(id); }
    void process(const QUuid& meetingID) override
    {
        processed.push_back(meetingID);
        if (store) {
            if (const auto meeting = store->meeting(meetingID).value_or(nullptr))
                statusWhenProcessed.push_back(meeting->status);
        }
    }
    void cancel(const QUuid&) override {}
};

const QDateTime kPast(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);
const QString kInterrupted = u"The recording was interrupted before any audio could be saved."_s;

class RecoveryTest : public ::testing::Test {
protected:
    enum class Audio { none, trackWithoutFile, trackWithFile };

    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        // A fresh library and meeting folders per case, so that earlier cases leave nothing behind.
        const QString library = m_folder.filePath(u"library-%1"_s.arg(++m_libraries));
        m_files = std::make_unique<FileStore>(FileStore::create(library).value());
        m_store.reset();
        m_store = ModelContainerStore::open(*m_files, {false, false, library + u"/meetings.store"_s}).value();
    }

    std::shared_ptr<Meeting> addMeeting(MeetingStatus status, Audio audio, bool transcript)
    {
        auto meeting = std::make_shared<Meeting>(QUuid::createUuid(), u"M"_s, kPast, std::nullopt,
                                                 MeetingMode::inPerson, status, u"Earlier failure"_s, std::nullopt,
                                                 std::nullopt, false);
        meeting->updatedAt = kPast;
        auto recording = std::make_shared<Recording>(QUuid::createUuid(), kPast, std::nullopt, 30, std::nullopt);
        if (audio != Audio::none) {
            const QString folder = m_files->directory(meeting->id).value();
            const QString file = folder + u"/mic.caf"_s;
            if (audio == Audio::trackWithFile)
                writeTrack(file, 2.0);
            recording->tracksStorage.append(std::make_shared<AudioTrack>(
                QUuid::createUuid(), TrackKind::microphone, m_files->relativePath(file), u"caf"_s, 16000, 1));
        }
        meeting->recordingsStorage.append(recording);
        if (transcript) {
            meeting->segmentsStorage.append(std::make_shared<TranscriptSegment>(
                QUuid::createUuid(), u"Hello"_s, 0, 1, Speaker::unknown, 0, false));
        }
        m_store->context().insert(meeting);
        EXPECT_TRUE(m_store->save().has_value());
        return meeting;
    }

    /// Writes a closed CAF track of `seconds` at 16 kHz.
    static void writeTrack(const QString& path, double seconds)
    {
        const std::vector<float> samples(std::size_t(seconds * 16000), 0.1f);
        ASSERT_TRUE(testing::writeRecordedTrack(path, 16000, samples).has_value());
    }

    QTemporaryDir m_folder;
    int m_libraries = 0;
    std::unique_ptr<FileStore> m_files;
    std::unique_ptr<ModelContainerStore> m_store;
    RecordingMeetingProcessor processor;
};

TEST_F(RecoveryTest, BringsEachInterruptedMeetingToASoundState)
{
    struct Case {
        const char* name;
        MeetingStatus status;
        Audio audio;
        bool transcript;
        bool alreadyRunning;
        MeetingStatus expectedStatus;
        bool processed;
        bool failedAsInterrupted;
    };
    using S = MeetingStatus;
    const Case cases[] = {
        {"recording without tracks", S::recording, Audio::none, false, false, S::failed, false, true},
        {"paused with its audio on disk", S::paused, Audio::trackWithFile, false, false, S::processingTranscription,
         true, false},
        {"recording whose audio never reached disk", S::recording, Audio::trackWithoutFile, false, false, S::failed,
         false, true},
        {"processing with transcript only", S::processingAI, Audio::none, true, false, S::processingAI, true, false},
        {"processing with audio", S::processingTranscription, Audio::trackWithFile, false, false,
         S::processingTranscription, true, false},
        {"processing with nothing to process", S::processingAI, Audio::none, false, false, S::failed, false, true},
        {"processing already running", S::processingAI, Audio::none, false, true, S::processingAI, false, false},
        {"failed stays failed", S::failed, Audio::none, false, false, S::failed, false, false},
        {"ready stays ready", S::ready, Audio::none, true, false, S::ready, false, false},
    };
    for (const Case& c : cases) {
        // Given a meeting left behind by an earlier run
        SetUp();
        processor = {};
        auto meeting = addMeeting(c.status, c.audio, c.transcript);
        if (c.alreadyRunning)
            processor.running.insert(meeting->id);
        AppState state(*m_store, *m_files, &processor);

        // When the application recovers at launch
        state.recoverInterruptedRecordings();

        // Then it is processed, failed with the explanation, or left alone
        EXPECT_EQ(meeting->status, c.expectedStatus) << c.name;
        EXPECT_EQ(!processor.processed.empty(), c.processed) << c.name;
        if (c.failedAsInterrupted) {
            EXPECT_EQ(meeting->failureReason, kInterrupted) << c.name;
            EXPECT_GT(meeting->updatedAt, kPast) << c.name;
        } else {
            EXPECT_EQ(meeting->failureReason, u"Earlier failure"_s) << c.name;
        }
        EXPECT_FALSE(m_store->context().hasChanges()) << c.name << ": changes must be saved";
    }
}

TEST_F(RecoveryTest, StatusIsSetBeforeProcessingStarts)
{
    addMeeting(MeetingStatus::recording, Audio::trackWithFile, false);
    processor.store = m_store.get();
    AppState state(*m_store, *m_files, &processor);

    state.recoverInterruptedRecordings();

    ASSERT_EQ(processor.statusWhenProcessed.size(), 1u);
    EXPECT_FALSE(m_store->context().hasChanges()) << "the status is saved before the run starts";
    EXPECT_EQ(processor.statusWhenProcessed[0], MeetingStatus::processingTranscription);
}

TEST_F(RecoveryTest, InterruptedRecording_KeepsTheAudioOfItsFolderWithItsLength)
{
    struct Case {
        const char* name;
        bool storedTracks; // the recording and tracks were stored at capture start
        bool appendAfterHeader;
    };
    const Case cases[] = {
        {"tracks stored at start", true, false},
        {"tracks stored at start, header older than the data", true, true},
        {"no recording stored (an earlier version)", false, false},
    };
    for (const Case& c : cases) {
        // Given a call left recording, whose folder holds 3 s of microphone and 2.5 s of system audio
        SetUp();
        auto meeting = std::make_shared<Meeting>(QUuid::createUuid(), u"Call"_s, kPast, std::nullopt,
                                                 MeetingMode::videoCall, MeetingStatus::recording, std::nullopt,
                                                 std::nullopt, std::nullopt, false);
        const QString folder = m_files->directory(meeting->id).value();
        writeTrack(folder + u"/mic.caf"_s, 3.0);
        writeTrack(folder + u"/system.caf"_s, 2.5);
        if (c.appendAfterHeader) {
            QFile mic(folder + u"/mic.caf"_s);
            ASSERT_TRUE(mic.open(QIODevice::Append));
            mic.write(QByteArray(16000, '\0')); // half a second more than the header states
        }
        if (c.storedTracks) {
            auto recording = std::make_shared<Recording>(QUuid::createUuid(), kPast, std::nullopt, 0.0, u"host"_s);
            for (const auto& [kind, name] : {std::pair{TrackKind::microphone, u"mic.caf"_s},
                                             std::pair{TrackKind::system, u"system.caf"_s}}) {
                recording->tracksStorage.append(std::make_shared<AudioTrack>(
                    QUuid::createUuid(), kind, m_files->relativePath(folder + u'/' + name), u"caf"_s, 16000, 1));
            }
            meeting->recordingsStorage.append(recording);
        }
        m_store->context().insert(meeting);
        ASSERT_TRUE(m_store->save().has_value());
        processor = {};
        AppState state(*m_store, *m_files, &processor);

        // When the application recovers at launch
        state.recoverInterruptedRecordings();

        // Then the meeting is a stopped recording of its longest track, handed to processing
        EXPECT_EQ(meeting->status, MeetingStatus::processingTranscription) << c.name;
        EXPECT_FALSE(meeting->failureReason.has_value()) << c.name;
        EXPECT_EQ(processor.processed, std::vector<QUuid>{meeting->id}) << c.name;
        ASSERT_EQ(meeting->recordingsStorage.items().size(), 1u) << c.name;
        const auto& recording = meeting->recordingsStorage.items()[0];
        const double expected = c.appendAfterHeader ? 3.5 : 3.0;
        EXPECT_DOUBLE_EQ(recording->durationSeconds, expected) << c.name;
        EXPECT_EQ(recording->endedAt, kPast.addMSecs(qint64(expected * 1000))) << c.name;
        EXPECT_EQ(meeting->endedAt, recording->endedAt) << c.name;
        const auto& tracks = recording->tracksStorage.items();
        ASSERT_EQ(tracks.size(), 2u) << c.name;
        EXPECT_EQ(tracks[0]->kind, TrackKind::microphone) << c.name;
        EXPECT_EQ(tracks[1]->kind, TrackKind::system) << c.name;
        EXPECT_EQ(tracks[1]->sampleRate, 16000) << c.name;
        EXPECT_FALSE(m_store->context().hasChanges()) << c.name;
    }
}

TEST_F(RecoveryTest, FolderWithAudioAndNoMeeting_ComesBackAsAMeeting)
{
    // Given a folder with a recording that the library does not know, beside one without audio
    const QUuid lost = QUuid::createUuid();
    const QString folder = m_files->directory(lost).value();
    writeTrack(folder + u"/mic.caf"_s, 1.5);
    const QUuid empty = QUuid::createUuid();
    const QString emptyFolder = m_files->directory(empty).value();
    QFile notes(emptyFolder + u"/notes.txt"_s);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    AppState state(*m_store, *m_files, &processor);

    // When the application recovers at launch
    state.recoverInterruptedRecordings();

    // Then the recording is a meeting named after its date, waiting for processing
    const auto meeting = m_store->meeting(lost).value();
    ASSERT_TRUE(meeting);
    EXPECT_TRUE(meeting->title.startsWith(u"Meeting on "_s)) << meeting->title.toStdString();
    EXPECT_TRUE(meeting->titleIsAutomatic);
    EXPECT_EQ(meeting->status, MeetingStatus::processingTranscription);
    EXPECT_EQ(meeting->mode, MeetingMode::inPerson);
    ASSERT_EQ(meeting->recordingsStorage.items().size(), 1u);
    const auto& recording = meeting->recordingsStorage.items()[0];
    EXPECT_DOUBLE_EQ(recording->durationSeconds, 1.5);
    ASSERT_EQ(recording->tracksStorage.items().size(), 1u);
    EXPECT_EQ(m_files->absolutePath(recording->tracksStorage.items()[0]->relativePath), folder + u"/mic.caf"_s);
    EXPECT_EQ(processor.processed, std::vector<QUuid>{lost});
    // And the folder without audio is neither a meeting nor deleted
    EXPECT_FALSE(m_store->meeting(empty).value());
    EXPECT_TRUE(QFile::exists(emptyFolder + u"/notes.txt"_s));
    EXPECT_TRUE(QFile::exists(folder + u"/mic.caf"_s));

    // And a second launch only resumes its processing
    processor = {};
    state.recoverInterruptedRecordings();
    EXPECT_EQ(processor.processed, std::vector<QUuid>{lost});
    EXPECT_EQ(m_store->fetchMeetings().value().size(), 1u);
}

TEST_F(RecoveryTest, WithoutAPipeline_AnInterruptedRecordingStillEndsAsAStoppedOne)
{
    auto meeting = addMeeting(MeetingStatus::recording, Audio::trackWithFile, false);
    AppState state(*m_store, *m_files, nullptr);

    state.recoverInterruptedRecordings();

    EXPECT_EQ(meeting->status, MeetingStatus::processingTranscription);
    EXPECT_FALSE(m_store->context().hasChanges());
}

TEST_F(RecoveryTest, WithoutAPipeline_ResumableMeetingsWait)
{
    auto meeting = addMeeting(MeetingStatus::processingAI, Audio::trackWithFile, true);
    AppState state(*m_store, *m_files, nullptr);

    state.recoverInterruptedRecordings();

    EXPECT_EQ(meeting->status, MeetingStatus::processingAI);
    EXPECT_EQ(meeting->updatedAt, kPast);
}

TEST_F(RecoveryTest, EmptyStore_ChangesNothing)
{
    AppState state(*m_store, *m_files, &processor);
    state.recoverInterruptedRecordings();
    EXPECT_TRUE(processor.processed.empty());
}

} // namespace
} // namespace tessaro
