#include "app/AppState.h"

#include "processing/MeetingProcessor.h"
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
        m_files = std::make_unique<FileStore>(FileStore::create(m_folder.path()).value());
        // A fresh library per case, so that earlier cases leave nothing behind.
        m_store.reset();
        m_store = ModelContainerStore::open(*m_files, {false, false, m_folder.filePath(u"library-%1.store"_s.arg(++m_libraries))}).value();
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
            if (audio == Audio::trackWithFile) {
                QFile f(file);
                EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            }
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
