#include "processing/internal/PipelineFailureRecorder.h"

#include "processing/PipelineErrorReport.h"
#include "store/tests/StoreFixture.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

const QDateTime kNow(QDate(2026, 7, 1), QTime(10, 0, 0), Qt::UTC);
const DiagnosticEnvironment kRecorderEnvironment{u"1.4.0 (212)"_s, u"Debian GNU/Linux 12 (bookworm) (kernel 6.1.0)"_s};

/// A recorder over a real store and a real error log in a private folder, with a fixed clock.
class PipelineFailureRecorderTest : public testing::StoreFixture {
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        m_log = std::make_unique<PipelineErrorLog>(m_folder.filePath(u"pipeline-errors.jsonl"_s));
        m_recorder = std::make_unique<PipelineFailureRecorder>(store(), *m_log, kRecorderEnvironment, [this] { return m_now; });
    }

    std::shared_ptr<Meeting> storedMeeting(std::optional<QString> language = std::nullopt)
    {
        auto meeting = std::make_shared<Meeting>(QUuid::createUuid(), u"Weekly sync"_s, kNow.addSecs(-7200),
                                                 kNow.addSecs(-3600), MeetingMode::videoCall,
                                                 MeetingStatus::processingTranscription, std::nullopt,
                                                 std::move(language), std::nullopt, false);
        store().context().insert(meeting);
        EXPECT_TRUE(store().save().has_value());
        return meeting;
    }

    void addRecording(Meeting& meeting, const QDateTime& startedAt, double seconds)
    {
        meeting.recordingsStorage.append(
            std::make_shared<Recording>(QUuid::createUuid(), startedAt, startedAt.addSecs(qint64(seconds)), seconds,
                                        std::nullopt));
        ASSERT_TRUE(store().save().has_value());
    }

    void addSegment(Meeting& meeting)
    {
        meeting.segmentsStorage.append(std::make_shared<TranscriptSegment>(QUuid::createUuid(), u"Hello"_s, 0.0, 1.5,
                                                                           Speaker::unknown, 0, false));
        ASSERT_TRUE(store().save().has_value());
    }

    /// The meeting as the database file holds it.
    std::shared_ptr<Meeting> reread(const QUuid& id)
    {
        reopen();
        auto found = store().meeting(id);
        EXPECT_TRUE(found.has_value());
        return found ? *found : nullptr;
    }

    std::vector<PipelineErrorEvent> lines() const { return m_log->events(); }

    QDateTime m_now = kNow;
    std::unique_ptr<PipelineErrorLog> m_log;
    std::unique_ptr<PipelineFailureRecorder> m_recorder;
};

struct LabelCase {
    const char* name;
    std::optional<QString> language;
    QString label;
};

class TranscriptionFailureTest : public PipelineFailureRecorderTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(TranscriptionFailureTest, RecordFailure_TranscriptionError_FailsTheMeetingWithItsDetail)
{
    // Given a meeting being transcribed with a pending-AI reason left from an earlier run
    auto meeting = storedMeeting(GetParam().language);
    meeting->set(&Meeting::aiPendingReason, std::optional(u"old reason"_s));

    // When its transcription fails for lack of network
    const QString label = PipelineFailureRecorder::transcriptionModelLabel(*meeting);
    m_recorder->recordFailure(*meeting, PlatformError::network(3, u"host not found"_s),
                              PipelineErrorStage::transcription, label, std::nullopt);

    // Then the saved meeting is failed with the kind's reason and the detail, and the old reason is gone
    EXPECT_EQ(label, GetParam().label);
    const auto saved = reread(meeting->id);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->status, MeetingStatus::failed);
    EXPECT_EQ(saved->failureReason, u"There's no internet connection. Connect to the internet and tap Retry."_s);
    EXPECT_FALSE(saved->aiPendingReason.has_value());
    EXPECT_EQ(saved->updatedAt, kNow);
    const auto detail = PipelineErrorDetail::decoded(saved->errorDetailStorage);
    ASSERT_TRUE(detail.has_value());
    EXPECT_EQ(detail->stage, PipelineErrorStage::transcription);
    EXPECT_EQ(detail->kind, ProcessingErrorKind::noNetwork);
    EXPECT_EQ(detail->domain, u"QNetworkReply"_s);
    EXPECT_EQ(detail->code, 3);
    EXPECT_EQ(detail->errorType, u"tessaro.PlatformError"_s);
    EXPECT_EQ(detail->model, GetParam().label);
    EXPECT_FALSE(detail->part || detail->failedParts || detail->appState);
    EXPECT_EQ(detail->appVersion, kRecorderEnvironment.appVersion);
    EXPECT_EQ(detail->osVersion, kRecorderEnvironment.osVersion);
    EXPECT_EQ(detail->occurredAt, kNow);
    // And one log line carries the same account
    const auto logged = lines();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], detail->logEvent(meeting->id, std::nullopt, std::nullopt));
}

INSTANTIATE_TEST_SUITE_P(Languages, TranscriptionFailureTest,
                         ::testing::Values(LabelCase{"NoLanguage", std::nullopt, u"speech-transcriber (auto)"_s},
                                           LabelCase{"Spanish", u"es-ES"_s, u"speech-transcriber (es-ES)"_s}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PipelineFailureRecorderTest, RecordFailure_StageStart_GivesTheStageSeconds)
{
    // Given a meeting
    auto meeting = storedMeeting();

    // When one failure is recorded without a stage start and one with a start ten seconds ago
    m_recorder->recordFailure(*meeting, PipelineCondition::emptyTranscript, PipelineErrorStage::transcription,
                              std::nullopt, std::nullopt);
    m_recorder->recordFailure(*meeting, PipelineCondition::emptyTranscript, PipelineErrorStage::transcription,
                              std::nullopt, kNow.addSecs(-10));

    // Then the first line has no stage time and the second ten seconds
    const auto logged = lines();
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_FALSE(logged[0].stageSeconds.has_value());
    ASSERT_TRUE(logged[1].stageSeconds.has_value());
    EXPECT_DOUBLE_EQ(*logged[1].stageSeconds, 10.0);
    EXPECT_EQ(meeting->failureReason,
              u"No speech was detected in the recording. If there was speech, re-transcribe from audio and choose the "
              u"meeting's language."_s);
}

TEST_F(PipelineFailureRecorderTest, AppendErrorLogEvent_Recordings_ReportTheLatestRecordingsLength)
{
    // Given a meeting without recordings
    auto meeting = storedMeeting();
    const PipelineErrorDetail detail =
        m_recorder->detail(SpeakerDiarizationError::modelUnavailable(u"x"_s), PipelineErrorStage::speakers,
                           u"speaker-diarization"_s);

    // When a line is appended before and after recordings are added (the last one stored starts earliest,
    // two share the latest start)
    m_recorder->appendErrorLogEvent(detail, *meeting, std::nullopt);
    addRecording(*meeting, kNow.addSecs(-3000), 300);
    addRecording(*meeting, kNow.addSecs(-2000), 120);
    addRecording(*meeting, kNow.addSecs(-2000), 90);
    addRecording(*meeting, kNow.addSecs(-6000), 600);
    m_recorder->appendErrorLogEvent(detail, *meeting, std::nullopt);

    // Then the first line has no audio length and the second the one of the later stored latest recording
    const auto logged = lines();
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_FALSE(logged[0].audioSeconds.has_value());
    EXPECT_EQ(logged[1].audioSeconds, 90.0);
    EXPECT_EQ(logged[1].stage, PipelineErrorStage::speakers);
    EXPECT_EQ(logged[1].model, u"speaker-diarization"_s);
    EXPECT_FALSE(logged[1].backgroundTask.has_value());
    // The meeting itself is not touched
    EXPECT_EQ(meeting->status, MeetingStatus::processingTranscription);
    EXPECT_FALSE(meeting->errorDetailStorage.has_value());
}

DeliverableFailure failure(QString part, AIProcessingError error, bool recovered,
                           std::optional<AIProcessingModel> model = std::nullopt)
{
    return DeliverableFailure{std::move(part), std::move(error), recovered, model};
}

std::vector<DeliverableFailure> threeFailures()
{
    return {
        failure(u"minutes"_s, AIProcessingError::generationFailed(u"x"_s, AIFailureCause::contextTooLong), false),
        failure(u"summary"_s, AIProcessingError::temporarilyUnavailable(u"x"_s, AIBusyCause::rateLimited,
                                                                         PipelineAppState::background),
                true),
        failure(u"timeline"_s, AIProcessingError::cloudUnavailable(u"x"_s), false, AIProcessingModel::onDevice),
    };
}

TEST_F(PipelineFailureRecorderTest, MarkFailed_ThreeFailuresNoPart_LogsEachAndTheStoredDetail)
{
    // Given a meeting whose AI run (on the mixed route) failed in three parts, one recovered
    auto meeting = storedMeeting();
    addSegment(*meeting);

    // When the run is marked failed without a part, in the foreground
    m_recorder->markFailed(*meeting, PipelineCondition::emptySummary, std::nullopt, threeFailures(),
                           AIProcessingModel::mixed, kNow.addSecs(-30), PipelineAppState::active);

    // Then each failure has its line, with its own model, else the cloud for the recovered one, else the route
    const auto logged = lines();
    ASSERT_EQ(logged.size(), 4u);
    EXPECT_EQ(logged[0].part, u"minutes"_s);
    EXPECT_EQ(logged[0].kind, ProcessingErrorKind::contextTooLong);
    EXPECT_EQ(logged[0].model, u"mixed"_s);
    EXPECT_FALSE(logged[0].appState.has_value()) << "a part's line takes its app state from its own error only";
    EXPECT_EQ(logged[1].part, u"summary"_s);
    EXPECT_EQ(logged[1].model, u"privateCloudCompute"_s);
    EXPECT_EQ(logged[1].appState, PipelineAppState::background);
    EXPECT_EQ(logged[1].kind, ProcessingErrorKind::modelLimitedInBackground);
    EXPECT_EQ(logged[2].part, u"timeline"_s);
    EXPECT_EQ(logged[2].model, u"onDevice"_s);
    for (const auto& line : logged) {
        EXPECT_EQ(line.stage, PipelineErrorStage::ai);
        EXPECT_EQ(line.stageSeconds, 30.0);
    }
    // And the stored detail, logged fourth, lists the unrecovered parts in order
    EXPECT_FALSE(logged[3].part.has_value());
    EXPECT_EQ(logged[3].kind, ProcessingErrorKind::unknown);
    EXPECT_EQ(logged[3].appState, PipelineAppState::active);
    const auto saved = reread(meeting->id);
    ASSERT_TRUE(saved);
    const auto detail = PipelineErrorDetail::decoded(saved->errorDetailStorage);
    ASSERT_TRUE(detail.has_value());
    EXPECT_EQ(detail->stage, PipelineErrorStage::ai);
    EXPECT_EQ(detail->failedParts, (QStringList{u"minutes"_s, u"timeline"_s}));
    EXPECT_EQ(detail->model, u"mixed"_s);
    EXPECT_EQ(detail->errorType, u"tessaro.PipelineCondition.emptySummary"_s);
    EXPECT_EQ(saved->status, MeetingStatus::failed);
    EXPECT_EQ(saved->failureReason, failureReasonText(ProcessingErrorKind::unknown, PipelineErrorStage::ai));
    EXPECT_EQ(saved->aiPendingReason, saved->failureReason);
    EXPECT_EQ(saved->segments().size(), 1u) << "the transcript stays";
}

TEST_F(PipelineFailureRecorderTest, MarkFailed_WithPart_LogsThePartOnlyThroughItsFailure)
{
    // Given a meeting whose summary failed for good
    auto meeting = storedMeeting();

    // When the run is marked failed naming the part
    m_recorder->markFailed(*meeting, AIProcessingError::generationFailed(u"x"_s, AIFailureCause::contentRejected),
                           u"minutes"_s, threeFailures(), AIProcessingModel::onDevice, std::nullopt, std::nullopt);

    // Then only the three part lines are written and the stored detail names the part
    EXPECT_EQ(lines().size(), 3u);
    const auto detail = PipelineErrorDetail::decoded(meeting->errorDetailStorage);
    ASSERT_TRUE(detail.has_value());
    EXPECT_EQ(detail->part, u"minutes"_s);
    EXPECT_EQ(detail->kind, ProcessingErrorKind::contentRejected);
    EXPECT_EQ(detail->model, u"onDevice"_s);
    EXPECT_EQ(lines()[0].model, u"onDevice"_s) << "an unrecovered failure without its own model takes the route";
}

TEST_F(PipelineFailureRecorderTest, MarkFailed_NoFailuresNoPart_StoresNoPartsAndLogsOnce)
{
    // Given a meeting
    auto meeting = storedMeeting();

    // When an AI run with no failed part and an unknown route is marked failed
    m_recorder->markFailed(*meeting, AIProcessingError::contextOverflow(), std::nullopt, {}, std::nullopt,
                           std::nullopt, std::nullopt);

    // Then one line is logged and the detail has neither parts nor model
    EXPECT_EQ(lines().size(), 1u);
    const auto detail = PipelineErrorDetail::decoded(meeting->errorDetailStorage);
    ASSERT_TRUE(detail.has_value());
    EXPECT_FALSE(detail->failedParts.has_value());
    EXPECT_FALSE(detail->model.has_value());
    EXPECT_EQ(meeting->failureReason,
              u"The meeting is too long for On-device AI on this device. Tap Retry: long meetings are processed in "
              u"parts."_s);
    EXPECT_EQ(meeting->aiPendingReason, meeting->failureReason);
}

TEST_F(PipelineFailureRecorderTest, RecordCondition_NoTranscript_LeavesTheMeetingForTheNextLaunch)
{
    // Given a meeting in French without transcript
    auto meeting = storedMeeting(u"fr-FR"_s);

    // When the background time runs out
    m_recorder->recordCondition(PipelineCondition::backgroundTimeExpired, *meeting, PipelineAppState::background);

    // Then it stays in transcription with a reason and a transcription detail, logged once
    const auto saved = reread(meeting->id);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->status, MeetingStatus::processingTranscription);
    EXPECT_EQ(saved->failureReason,
              u"Velmora ran out of background time before finishing. Open the app and it will continue on its own, or "
              u"tap Retry."_s);
    EXPECT_FALSE(saved->aiPendingReason.has_value());
    const auto detail = PipelineErrorDetail::decoded(saved->errorDetailStorage);
    ASSERT_TRUE(detail.has_value());
    EXPECT_EQ(detail->stage, PipelineErrorStage::transcription);
    EXPECT_EQ(detail->kind, ProcessingErrorKind::backgroundTimeExpired);
    EXPECT_EQ(detail->model, u"speech-transcriber (fr-FR)"_s);
    EXPECT_EQ(detail->appState, PipelineAppState::background);
    const auto logged = lines();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_FALSE(logged[0].stageSeconds.has_value());
}

TEST_F(PipelineFailureRecorderTest, RecordCondition_WithTranscript_FailsTheAIStage)
{
    // Given a meeting with a transcript
    auto meeting = storedMeeting(u"fr-FR"_s);
    addSegment(*meeting);

    // When the system ends the run in the foreground
    m_recorder->recordCondition(PipelineCondition::systemExpiredInForeground, *meeting, PipelineAppState::active);

    // Then it is failed with an AI detail without route, the reason also pending, the transcript kept
    EXPECT_EQ(meeting->status, MeetingStatus::failed);
    const auto detail = PipelineErrorDetail::decoded(meeting->errorDetailStorage);
    ASSERT_TRUE(detail.has_value());
    EXPECT_EQ(detail->stage, PipelineErrorStage::ai);
    EXPECT_EQ(detail->kind, ProcessingErrorKind::systemExpiredInForeground);
    EXPECT_FALSE(detail->model.has_value());
    EXPECT_EQ(detail->appState, PipelineAppState::active);
    EXPECT_EQ(meeting->aiPendingReason, meeting->failureReason);
    EXPECT_EQ(lines().size(), 1u);
    EXPECT_EQ(meeting->segments().size(), 1u);
}

TEST_F(PipelineFailureRecorderTest, Recorders_MeetingOutsideTheStore_ChangeNothing)
{
    // Given a meeting never inserted and a stored meeting deleted since
    auto detached = std::make_shared<Meeting>();
    detached->status = MeetingStatus::processingAI;
    auto deleted = storedMeeting();
    store().context().remove(deleted);

    // When every recorder is asked to record a failure of each
    for (const auto& meeting : {detached, deleted}) {
        const MeetingStatus before = meeting->status;
        m_recorder->recordFailure(*meeting, PipelineCondition::emptyTranscript, PipelineErrorStage::transcription,
                                  std::nullopt, std::nullopt);
        m_recorder->markFailed(*meeting, AIProcessingError::contextOverflow(), std::nullopt, threeFailures(),
                               std::nullopt, std::nullopt, std::nullopt);
        m_recorder->recordCondition(PipelineCondition::backgroundTimeExpired, *meeting, std::nullopt);

        // Then the meeting keeps its fields and nothing is logged
        EXPECT_EQ(meeting->status, before);
        EXPECT_FALSE(meeting->failureReason.has_value());
        EXPECT_FALSE(meeting->errorDetailStorage.has_value());
    }
    EXPECT_TRUE(lines().empty());
}

} // namespace
} // namespace tessaro
