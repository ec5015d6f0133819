#include "ai/MapReduceCheckpointSession.h"
#include "ai/tests/doubles/TemporaryCheckpointStore.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

const QUuid kSessionMeeting = QUuid::fromString(u"0a1b2c3d-4e5f-4a6b-8c7d-8e9f0a1b2c3d"_s);
const QString kSessionTranscript = u"[00:00] Ana: Buenos días.\n[00:04] Luis: Empecemos."_s;
const QString kSessionInstructions = u"You write meeting notes."_s;

ChunkNotesDTO notesAbout(const QString& topic)
{
    ChunkNotesDTO notes;
    notes.topics = {TopicDTO{topic, {}}};
    return notes;
}

/// A session over a temporary meeting folder, with a clock the test moves and every callback recorded.
class CheckpointSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_store = &m_folder.store();
    }

    std::unique_ptr<MapReduceCheckpointSession> startSession(const QString& transcript = kSessionTranscript)
    {
        return std::make_unique<MapReduceCheckpointSession>(
            kSessionMeeting, transcript, *m_store, [this] { return m_now; },
            [this](const MinutesProgress& progress) { m_progressReports.push_back(progress); },
            [this](const AIRunSteps& steps) { m_stepReports.push_back(steps); },
            [this](AIProcessingModel model) { m_modelReports.push_back(model); });
    }

    bool fileExists() const { return QFile::exists(m_store->fileURL(kSessionMeeting)); }

    TemporaryCheckpointStore m_folder;
    const MapReduceCheckpointStore* m_store = nullptr;
    QDateTime m_now = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    std::vector<MinutesProgress> m_progressReports;
    std::vector<AIRunSteps> m_stepReports;
    std::vector<AIProcessingModel> m_modelReports;
};

// Start

TEST_F(CheckpointSessionTest, Start_WithoutFile_IsEmptyAndWritesNothing)
{
    const auto session = startSession();
    const MapReduceCheckpoint state = session->checkpoint();
    EXPECT_EQ(state.meetingID, kSessionMeeting);
    EXPECT_EQ(state.transcriptHash, sha256Hex(kSessionTranscript));
    EXPECT_TRUE(state.notes.isEmpty());
    EXPECT_FALSE(fileExists());
}

TEST_F(CheckpointSessionTest, Start_SameTranscript_AdoptsTheStoredWork)
{
    // Given: an earlier session that stored one chunk's notes and one pass output, then stopped
    {
        const auto earlier = startSession();
        earlier->storeNotes(notesAbout(u"Budget"_s), kSessionInstructions, u"chunk one"_s);
        earlier->markSplit(kSessionInstructions, u"chunk two"_s);
        earlier->storeOutput(checkpointKey(u"fingerprint"_s, u"summary"_s), QByteArray(R"({"tldr":"t","bullets":[]})"));
    }
    // When
    const auto session = startSession();
    // Then
    const auto notes = session->storedNotes(kSessionInstructions, u"chunk one"_s);
    ASSERT_TRUE(notes.has_value());
    EXPECT_EQ(notes->topics.front().title, u"Budget"_s);
    EXPECT_TRUE(session->isSplit(kSessionInstructions, u"chunk two"_s));
    EXPECT_EQ(session->storedOutput(checkpointKey(u"fingerprint"_s, u"summary"_s)),
              QByteArray(R"({"tldr":"t","bullets":[]})"));
    EXPECT_EQ(session->progress().generated, 0) << "reused work is not counted as generated";
}

TEST_F(CheckpointSessionTest, Start_OtherTranscript_DeletesTheFileEvenWithoutRecording)
{
    startSession()->storeNotes(notesAbout(u"Budget"_s), kSessionInstructions, u"chunk one"_s);
    ASSERT_TRUE(fileExists());

    const auto session = startSession(kSessionTranscript + u" Edited."_s);

    EXPECT_FALSE(fileExists());
    EXPECT_FALSE(session->storedNotes(kSessionInstructions, u"chunk one"_s).has_value());
    EXPECT_EQ(session->checkpoint().transcriptHash, sha256Hex(kSessionTranscript + u" Edited."_s));
}

TEST_F(CheckpointSessionTest, Start_UndecodableFile_StartsEmptyAndLeavesIt)
{
    ASSERT_TRUE(QDir().mkpath(m_store->fileStore().folderPath(kSessionMeeting)));
    QFile file(m_store->fileURL(kSessionMeeting));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{not json");
    file.close();

    const auto session = startSession();

    EXPECT_TRUE(session->checkpoint().notes.isEmpty());
    EXPECT_TRUE(fileExists());
}

// Recording

TEST_F(CheckpointSessionTest, StoreNotes_SavesAtOnceAndCountsOneGeneration)
{
    const auto session = startSession();
    session->storeNotes(notesAbout(u"Budget"_s), kSessionInstructions, u"chunk one"_s);

    const auto onDisk = m_store->load(kSessionMeeting);
    ASSERT_TRUE(onDisk.has_value());
    EXPECT_TRUE(onDisk->notes.contains(checkpointKey(kSessionInstructions, u"chunk one"_s)));
    EXPECT_EQ(session->progress().generated, 1);
}

TEST_F(CheckpointSessionTest, StoredNotes_KeyedByInstructionsAndExactChunkText)
{
    const auto session = startSession();
    session->storeNotes(notesAbout(u"Budget"_s), kSessionInstructions, u"same words"_s);

    EXPECT_TRUE(session->storedNotes(kSessionInstructions, u"same words"_s).has_value())
        << "another chunk with identical text under the same instructions shares the notes";
    EXPECT_FALSE(session->storedNotes(kSessionInstructions + u" Answer in Spanish."_s, u"same words"_s).has_value());
    EXPECT_FALSE(session->storedNotes(kSessionInstructions, u"same words "_s).has_value());
}

TEST_F(CheckpointSessionTest, MarkSplit_SavesWithoutCountingAGeneration)
{
    const auto session = startSession();
    EXPECT_FALSE(session->isSplit(kSessionInstructions, u"chunk"_s));
    session->markSplit(kSessionInstructions, u"chunk"_s);

    EXPECT_TRUE(session->isSplit(kSessionInstructions, u"chunk"_s));
    EXPECT_EQ(session->progress().generated, 0);
    const auto onDisk = m_store->load(kSessionMeeting);
    ASSERT_TRUE(onDisk.has_value());
    EXPECT_EQ(onDisk->splitChunks.size(), 1);
}

TEST_F(CheckpointSessionTest, Discard_ForgetsEverythingAndDeletesTheFile)
{
    const auto session = startSession();
    session->storeNotes(notesAbout(u"Budget"_s), kSessionInstructions, u"chunk one"_s);
    session->markSplit(kSessionInstructions, u"chunk two"_s);
    session->storeOutput(u"key"_s, "{}");

    session->discard();

    EXPECT_FALSE(session->storedNotes(kSessionInstructions, u"chunk one"_s).has_value());
    EXPECT_FALSE(session->isSplit(kSessionInstructions, u"chunk two"_s));
    EXPECT_FALSE(session->storedOutput(u"key"_s).has_value());
    EXPECT_FALSE(fileExists());
    EXPECT_EQ(session->checkpoint().transcriptHash, sha256Hex(kSessionTranscript));
}

TEST_F(CheckpointSessionTest, FailedSave_KeepsTheWorkInMemoryAndGoesOn)
{
    // Given: a plain file where the meeting's folder belongs
    QFile blocker(m_store->fileStore().folderPath(kSessionMeeting));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto session = startSession();
    // When
    session->storeNotes(notesAbout(u"Budget"_s), kSessionInstructions, u"chunk one"_s);
    // Then
    EXPECT_TRUE(session->storedNotes(kSessionInstructions, u"chunk one"_s).has_value());
    EXPECT_EQ(session->progress().generated, 1);

    // The next successful save writes everything recorded so far.
    ASSERT_TRUE(QFile::remove(m_store->fileStore().folderPath(kSessionMeeting)));
    session->storeOutput(u"key"_s, "[]");
    const auto onDisk = m_store->load(kSessionMeeting);
    ASSERT_TRUE(onDisk.has_value());
    EXPECT_EQ(onDisk->notes.size(), 1);
    EXPECT_EQ(onDisk->reduceOutputs.size(), 1);
}

TEST_F(CheckpointSessionTest, ConcurrentRecords_AllKeptAndCounted)
{
    const auto session = startSession();
    constexpr int kThreads = 4;
    constexpr int kPerThread = 10;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                session->storeNotes(notesAbout(u"topic"_s), kSessionInstructions, u"chunk %1-%2"_s.arg(t).arg(i));
                session->reportMapProgress(i + 1, kPerThread);
            }
        });
    }
    for (auto& thread : threads)
        thread.join();

    EXPECT_EQ(session->checkpoint().notes.size(), kThreads * kPerThread);
    EXPECT_EQ(session->progress().generated, kThreads * kPerThread);
    const auto onDisk = m_store->load(kSessionMeeting);
    ASSERT_TRUE(onDisk.has_value());
    EXPECT_GE(onDisk->notes.size(), 1);
}

// Progress reports

/// One report the run makes, and the clock's seconds since the session started.
struct ReportCall {
    enum class Kind { map, reduce, generated } kind;
    int completed = 0;
    int total = 0;
    int atSecond = 0;
};

struct ProgressRow {
    const char* name;
    std::vector<ReportCall> calls;
    std::vector<double> fractions;         ///< every progress report, in order
    std::vector<AIRunSteps> steps;         ///< every step report, in order
    std::optional<double> lastEstimate;    ///< of the last progress report
};

class CheckpointProgressTest : public CheckpointSessionTest, public ::testing::WithParamInterface<ProgressRow> {};

TEST_P(CheckpointProgressTest, Reports_FollowTheCounts)
{
    const auto session = startSession();
    const QDateTime start = m_now;
    int generatedSoFar = 0;
    for (const ReportCall& call : GetParam().calls) {
        m_now = start.addSecs(call.atSecond);
        switch (call.kind) {
        case ReportCall::Kind::map:
            session->reportMapProgress(call.completed, call.total);
            break;
        case ReportCall::Kind::reduce:
            session->reportReduceProgress(call.completed, call.total);
            break;
        case ReportCall::Kind::generated:
            session->storeOutput(u"output %1"_s.arg(generatedSoFar++), "{}");
            break;
        }
    }

    std::vector<double> fractions;
    for (const auto& report : m_progressReports)
        fractions.push_back(report.fraction);
    ASSERT_EQ(fractions.size(), GetParam().fractions.size());
    for (std::size_t i = 0; i < fractions.size(); ++i)
        EXPECT_DOUBLE_EQ(fractions[i], GetParam().fractions[i]) << "report " << i;
    EXPECT_EQ(m_stepReports, GetParam().steps);
    if (!m_progressReports.empty()) {
        EXPECT_EQ(m_progressReports.back().partsDone, m_stepReports.back().completed);
        EXPECT_EQ(m_progressReports.back().partsTotal, m_stepReports.back().total);
        const auto estimate = m_progressReports.back().estimatedSecondsLeft;
        ASSERT_EQ(estimate.has_value(), GetParam().lastEstimate.has_value());
        if (estimate) {
            EXPECT_DOUBLE_EQ(*estimate, *GetParam().lastEstimate);
        }
    }
}

using K = ReportCall::Kind;

INSTANTIATE_TEST_SUITE_P(
    Runs, CheckpointProgressTest,
    ::testing::Values(
        ProgressRow{"firstReportAllZero", {{K::reduce, 0, 0}}, {}, {{0, 0}}, {}},
        ProgressRow{"passesAlone", {{K::reduce, 0, 12}, {K::reduce, 3, 12}}, {0.25}, {{0, 12}, {3, 12}}, {}},
        ProgressRow{"chunksFillSeventyPercent",
                    {{K::map, 5, 10}, {K::reduce, 0, 12}, {K::reduce, 6, 12}},
                    {0.35, 0.5 * 0.7 + 0.5 * (1 - 0.7)},
                    {{5, 10}, {5, 22}, {11, 22}},
                    {}},
        ProgressRow{"countsAboveTotalsAreClamped", {{K::map, 12, 10}}, {0.7}, {{10, 10}}, {}},
        ProgressRow{"splitChunkLowersFractionWithoutProgressReport",
                    {{K::map, 4, 8}, {K::map, 4, 10}, {K::map, 6, 10}},
                    {0.35, 0.42},
                    {{4, 8}, {4, 10}, {6, 10}},
                    {}},
        ProgressRow{"identicalStepsReportedOnce", {{K::reduce, 1, 4}, {K::reduce, 1, 4}}, {0.25}, {{1, 4}}, {}},
        ProgressRow{"oneGenerationGivesNoEstimate",
                    {{K::reduce, 0, 4}, {K::generated}, {K::reduce, 1, 4, 10}},
                    {0.25},
                    {{0, 4}, {1, 4}},
                    {}},
        ProgressRow{"twoGenerationsGiveTheAveragePace",
                    {{K::reduce, 0, 4}, {K::generated}, {K::generated}, {K::reduce, 2, 4, 20}},
                    {0.5},
                    {{0, 4}, {2, 4}},
                    2 * 20.0 / 2},
        ProgressRow{"nothingLeftEstimatesZero",
                    {{K::reduce, 0, 2}, {K::generated}, {K::generated}, {K::reduce, 2, 2, 30}},
                    {1.0},
                    {{0, 2}, {2, 2}},
                    0.0}),
    [](const auto& info) { return std::string(info.param.name); });

// Model reports

struct ModelRow {
    const char* name;
    std::vector<AIProcessingModel> reported;
    std::vector<AIProcessingModel> calls;
};

class CheckpointModelTest : public CheckpointSessionTest, public ::testing::WithParamInterface<ModelRow> {};

TEST_P(CheckpointModelTest, ReportModel_CallsOnceForEachChange)
{
    const auto session = startSession();
    for (AIProcessingModel model : GetParam().reported)
        session->reportModel(model);
    EXPECT_EQ(m_modelReports, GetParam().calls);
}

using M = AIProcessingModel;

INSTANTIATE_TEST_SUITE_P(
    Sequences, CheckpointModelTest,
    ::testing::Values(ModelRow{"first", {M::onDevice}, {M::onDevice}},
                      ModelRow{"sameTwice", {M::onDevice, M::onDevice}, {M::onDevice}},
                      ModelRow{"deviceThenCloud", {M::onDevice, M::privateCloudCompute},
                               {M::onDevice, M::privateCloudCompute}},
                      ModelRow{"deviceCloudDevice", {M::onDevice, M::privateCloudCompute, M::onDevice},
                               {M::onDevice, M::privateCloudCompute, M::onDevice}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CheckpointSessionTest, ReportModel_WithoutCallback_StillRemembersTheModel)
{
    MapReduceCheckpointSession session(kSessionMeeting, kSessionTranscript, *m_store, [this] { return m_now; });
    session.reportModel(AIProcessingModel::privateCloudCompute);
    EXPECT_EQ(session.reportedModel(), AIProcessingModel::privateCloudCompute);
    EXPECT_TRUE(m_modelReports.empty());
}

} // namespace
