#include "processing/tests/doubles/ProcessingHarness.h"

#include <qcoro/qcorotask.h>

#include <QTest>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

const QString cancelledText = u"Processing was cancelled. You can retry whenever you want."_s;

/// Every snapshot change the coordinator announced, in order.
struct SnapshotLog {
    std::vector<std::pair<QUuid, std::optional<ProcessingSnapshot>>> changes;

    void listen(ProcessingCoordinator& coordinator)
    {
        coordinator.setOnSnapshotChange([this](const QUuid& id, const std::optional<ProcessingSnapshot>& snapshot) {
            changes.emplace_back(id, snapshot);
        });
    }
    std::vector<ProcessingStage> stages() const
    {
        std::vector<ProcessingStage> stages;
        for (const auto& [id, snapshot] : changes) {
            if (snapshot && (stages.empty() || stages.back() != snapshot->stage))
                stages.push_back(snapshot->stage);
        }
        return stages;
    }
};

class ProcessingCoordinatorTest : public ::testing::Test {
protected:
    ProcessingCoordinator& coordinator() { return harness.coordinator(); }

    /// Starts processing and waits until the scripted transcription holds the run.
    void startHeld(const std::shared_ptr<Meeting>& meeting)
    {
        harness.transcription.hold();
        coordinator().process(meeting);
        ASSERT_TRUE(QTest::qWaitFor([&] { return harness.transcription.isWaiting(); }, 5000));
    }

    /// A `ready` meeting with the short transcript, a summary the user edited and minutes.
    std::shared_ptr<Meeting> readyMeetingWithEdits()
    {
        auto meeting = harness.addRecordedMeeting();
        harness.setTranscript(*meeting, ProcessingHarness::shortTranscript());
        meeting->summary.set(std::make_shared<Summary>(QUuid::createUuid(), u"My own summary"_s,
                                                       QStringList{u"Edited by hand"_s}, true));
        meeting->set(&Meeting::status, MeetingStatus::ready);
        meeting->set(&Meeting::language, std::optional<QString>(u"en_US"_s));
        EXPECT_TRUE(harness.store->save());
        return meeting;
    }

    ProcessingHarness harness;
};

TEST_F(ProcessingCoordinatorTest, ARecordedMeetingGoesThroughItsStagesToReady)
{
    harness.transcription.answerAlways(ProcessingHarness::shortTranscript());
    SnapshotLog log;
    log.listen(coordinator());
    auto meeting = harness.addRecordedMeeting();
    coordinator().process(meeting->id);
    EXPECT_TRUE(coordinator().isProcessing(meeting->id));
    ASSERT_TRUE(harness.waitUntilIdle(meeting->id));

    EXPECT_EQ(meeting->status, MeetingStatus::ready);
    EXPECT_EQ(meeting->segments().size(), 4u);
    EXPECT_TRUE(meeting->hasSummary());
    EXPECT_EQ(log.stages(), (std::vector{ProcessingStage::transcribing, ProcessingStage::identifyingSpeakers,
                                         ProcessingStage::writingMinutes, ProcessingStage::extractingTasks,
                                         ProcessingStage::buildingTimeline, ProcessingStage::ready}));
    EXPECT_EQ(coordinator().snapshot(meeting->id)->stage, ProcessingStage::ready);
    EXPECT_FALSE(coordinator().progress(meeting->id));
    EXPECT_FALSE(coordinator().startedAt(meeting->id));
    EXPECT_TRUE(harness.errorLog.events().empty());
}

TEST_F(ProcessingCoordinatorTest, ACallRecordingNeverIdentifiesSpeakers)
{
    harness.transcription.answerAlways(ProcessingHarness::shortTranscript());
    SnapshotLog log;
    log.listen(coordinator());
    auto meeting = harness.addRecordedMeeting({TrackKind::microphone, TrackKind::system, TrackKind::mixdown});
    coordinator().process(meeting->id);
    ASSERT_TRUE(harness.waitUntilIdle(meeting->id));
    EXPECT_EQ(log.stages(), (std::vector{ProcessingStage::transcribing, ProcessingStage::writingMinutes,
                                         ProcessingStage::extractingTasks, ProcessingStage::buildingTimeline,
                                         ProcessingStage::ready}));
    EXPECT_TRUE(harness.diarizer.calls().empty());
}

TEST_F(ProcessingCoordinatorTest, ASecondRequestForARunningMeetingChangesNothing)
{
    auto meeting = harness.addRecordedMeeting();
    startHeld(meeting);
    const auto started = coordinator().startedAt(meeting->id);
    const auto run = coordinator().runOf(meeting->id);
    QTest::qWait(5);
    coordinator().process(meeting);
    coordinator().regenerate(meeting, true);
    coordinator().identifySpeakers(meeting);
    coordinator().retranscribe(meeting, ProcessingCoordinator::TranscriptionLanguageChoice::automatic());
    EXPECT_EQ(coordinator().startedAt(meeting->id), started);
    EXPECT_EQ(coordinator().runOf(meeting->id), run);
    EXPECT_FALSE(coordinator().isIdentifyingSpeakers(meeting->id));
    harness.transcription.release();
    ASSERT_TRUE(harness.waitUntilIdle(meeting->id));
    EXPECT_EQ(harness.transcription.calls().size(), 1u);
}

TEST_F(ProcessingCoordinatorTest, RequestsThatFindNothingToDoChangeNothing)
{
    auto meeting = harness.addRecordedMeeting();
    coordinator().cancel(meeting->id);
    EXPECT_FALSE(coordinator().isUserCancelled(meeting->id));
    coordinator().regenerate(meeting, false); // no transcript
    EXPECT_FALSE(coordinator().isProcessing(meeting->id));
    coordinator().identifySpeakers(meeting); // no transcript
    EXPECT_FALSE(coordinator().isProcessing(meeting->id));
    EXPECT_FALSE(coordinator().isIdentifyingSpeakers(meeting->id));
}

TEST_F(ProcessingCoordinatorTest, AMeetingWhoseAudioIsNotOnThisComputerIsLeftAlone)
{
    SnapshotLog log;
    log.listen(coordinator());
    auto meeting = harness.addRecordedMeeting({TrackKind::microphone}, false);
    const QDateTime updated = meeting->updatedAt;
    coordinator().process(meeting->id);
    ASSERT_TRUE(harness.waitUntilIdle(meeting->id));
    EXPECT_EQ(meeting->status, MeetingStatus::processingTranscription);
    EXPECT_EQ(meeting->updatedAt, updated);
    EXPECT_TRUE(harness.transcription.calls().empty());
    EXPECT_TRUE(log.changes.empty());
    EXPECT_FALSE(coordinator().snapshot(meeting->id));
}

TEST_F(ProcessingCoordinatorTest, AMeetingWithATranscriptResumesAtTheAIStage)
{
    auto meeting = harness.addRecordedMeeting();
    harness.setTranscript(*meeting, ProcessingHarness::shortTranscript());
    meeting->set(&Meeting::status, MeetingStatus::failed);
    const auto segments = meeting->segments();
    coordinator().retry(meeting);
    ASSERT_TRUE(harness.waitUntilIdle(meeting->id));
    EXPECT_TRUE(harness.transcription.calls().empty());
    EXPECT_EQ(meeting->segments(), segments);
    EXPECT_EQ(meeting->status, MeetingStatus::ready);
}

TEST_F(ProcessingCoordinatorTest, AFailedTranscriptionIsRecordedOnTheMeetingAndInTheLog)
{
    harness.transcription.answerAlways(std::unexpected(TranscriptionError::audioUnreadable(u"bad header"_s)));
    auto meeting = harness.addRecordedMeeting();
    coordinator().process(meeting->id);
    ASSERT_TRUE(harness.waitUntilIdle(meeting->id));
    EXPECT_EQ(meeting->status, MeetingStatus::failed);
    EXPECT_TRUE(meeting->errorDetailStorage);
    ASSERT_TRUE(meeting->failureReason);
    EXPECT_FALSE(meeting->aiPendingReason);
    const auto events = harness.errorLog.events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].stage, PipelineErrorStage::transcription);
    EXPECT_EQ(events[0].kind, ProcessingErrorKind::audioUnreadable);
    EXPECT_EQ(coordinator().snapshot(meeting->id),
              (ProcessingSnapshot{ProcessingStage::minutesMissing, std::nullopt, meeting->failureReason, std::nullopt}));
}

TEST_F(ProcessingCoordinatorTest, TheUsersCancelDuringTranscriptionEndsFailedAndARetryReachesReady)
{
    auto meeting = harness.addRecordedMeeting();
    startHeld(meeting);
    coordinator().cancel(meeting->id);
    EXPECT_TRUE(coordinator().isUserCancelled(meeting->id));
    ASSERT_TRUE(harness.waitUntilIdle(meeting->id));

    EXPECT_EQ(meeting->status, MeetingStatus::failed);
    EXPECT_EQ(meeting->failureReason, cancelledText);
    EXPECT_FALSE(meeting->errorDetailStorage);
    EXPECT_FALSE(meeting->aiPendingReason);
    EXPECT_TRUE(meeting->segments().empty());
    EXPECT_TRUE(harness.errorLog.events().empty());
    EXPECT_FALSE(coordinator().isUserCancelled(meeting->id));

    harness.transcription.release();
    harness.transcription.answerAlways(ProcessingHarness::shortTranscript());
    coordinator().retry(meeting);
    ASSERT_TRUE(harness.waitUntilIdle(meeting->id));
    EXPECT_EQ(meeting->status, MeetingStatus::ready);
    EXPECT_FALSE(meeting->failureReason);
    EXPECT_EQ(meeting->segments().size(), 4u);
}

TEST_F(ProcessingCoordinatorTest, AMeetingDeletedDuringItsRunIsLeftAloneAndItsSnapshotWithdrawn)
{
    auto meeting = harness.addRecordedMeeting();
    startHeld(meeting);
    ASSERT_TRUE(coordinator().snapshot(meeting->id));
    coordinator().cancel(meeting->id);
    ASSERT_TRUE(harness.store->deleteMeeting(meeting));
    ASSERT_TRUE(harness.waitUntilIdle(meeting->id));
    EXPECT_FALSE(coordinator().snapshot(meeting->id));
    EXPECT_TRUE(harness.errorLog.events().empty());
    EXPECT_TRUE(harness.store->meeting(meeting->id).value() == nullptr);
}

TEST_F(ProcessingCoordinatorTest, ProcessAndWaitReturnsOnceTheRunHasEnded)
{
    harness.transcription.answerAlways(ProcessingHarness::shortTranscript());
    auto meeting = harness.addRecordedMeeting();
    bool returned = false;
    auto waiting = [&]() -> QCoro::Task<> {
        auto processing = coordinator().processAndWait(meeting);
        co_await processing;
        returned = true;
    }();
    EXPECT_FALSE(returned);
    ASSERT_TRUE(QTest::qWaitFor([&] { return returned; }, 10000));
    EXPECT_EQ(meeting->status, MeetingStatus::ready);
    EXPECT_FALSE(coordinator().isProcessing(meeting->id));
}

TEST_F(ProcessingCoordinatorTest, FollowUpWorkRunsAfterAProcessRunEndsReadyButNotAfterRegenerating)
{
    harness.transcription.answerAlways(ProcessingHarness::shortTranscript());
    std::vector<QUuid> ready;
    coordinator().setOnMeetingReady([&](std::shared_ptr<Meeting> meeting) -> QCoro::Task<> {
        ready.push_back(meeting->id);
        co_return;
    });
    auto meeting = harness.addRecordedMeeting();
    coordinator().process(meeting->id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ready.empty(); }, 10000));
    EXPECT_EQ(ready, std::vector{meeting->id});

    coordinator().regenerate(meeting, false);
    ASSERT_TRUE(harness.waitUntilIdle(meeting->id));
    QTest::qWait(20);
    EXPECT_EQ(ready.size(), 1u);
}

TEST_F(ProcessingCoordinatorTest, SnapshotsAreAnnouncedOnlyWhenTheyChange)
{
    SnapshotLog log;
    log.listen(coordinator());
    const QUuid id = QUuid::createUuid();
    coordinator().publishSnapshot(std::nullopt, id);
    const ProcessingSnapshot transcribing{ProcessingStage::transcribing, 0.5, std::nullopt, std::nullopt};
    coordinator().publishSnapshot(transcribing, id);
    coordinator().publishSnapshot(transcribing, id);
    coordinator().publishSnapshot(ProcessingSnapshot{ProcessingStage::transcribing, 0.6, std::nullopt, std::nullopt}, id);
    coordinator().publishSnapshot(std::nullopt, id);
    coordinator().publishSnapshot(std::nullopt, id);
    ASSERT_EQ(log.changes.size(), 3u);
    EXPECT_EQ(log.changes[0].second, transcribing);
    EXPECT_FALSE(log.changes[2].second);
    EXPECT_FALSE(coordinator().snapshot(id));
}

struct FinalSnapshotCase {
    const char* name;
    MeetingStatus status;
    bool transcript;
    bool summary;
    std::optional<ProcessingStage> expected; ///< none: the snapshot is withdrawn
};

class FinalSnapshot : public ::testing::TestWithParam<FinalSnapshotCase> {};

TEST_P(FinalSnapshot, FollowsFromTheStoredOutcome)
{
    const FinalSnapshotCase& row = GetParam();
    Meeting meeting;
    meeting.status = row.status;
    meeting.failureReason = u"Something went wrong. Try again."_s;
    if (row.transcript)
        meeting.segmentsStorage.append(std::make_shared<TranscriptSegment>(QUuid::createUuid(), u"Hello there"_s, 0, 2,
                                                                           Speaker::unknown, 0, false));
    if (row.summary)
        meeting.summary.set(std::make_shared<Summary>(QUuid::createUuid(), u"A summary"_s, QStringList(), false));
    const auto snapshot = ProcessingCoordinator::finalSnapshot(meeting);
    ASSERT_EQ(snapshot.has_value(), row.expected.has_value());
    if (!snapshot)
        return;
    EXPECT_EQ(snapshot->stage, *row.expected);
    EXPECT_FALSE(snapshot->fraction);
    EXPECT_FALSE(snapshot->minutes);
    EXPECT_EQ(snapshot->failureReason.has_value(), *row.expected == ProcessingStage::minutesMissing);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, FinalSnapshot,
    ::testing::Values(FinalSnapshotCase{"failed", MeetingStatus::failed, true, true, ProcessingStage::minutesMissing},
                      FinalSnapshotCase{"readyWithoutSummary", MeetingStatus::ready, true, false,
                                        ProcessingStage::minutesMissing},
                      FinalSnapshotCase{"readyWithSummary", MeetingStatus::ready, true, true, ProcessingStage::ready},
                      FinalSnapshotCase{"readyWithoutTranscript", MeetingStatus::ready, false, false,
                                        ProcessingStage::ready},
                      FinalSnapshotCase{"stillTranscribing", MeetingStatus::processingTranscription, false, false,
                                        std::nullopt},
                      FinalSnapshotCase{"recording", MeetingStatus::recording, false, false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProcessingCoordinatorTest, ReTranscriptionIsOfferedForFinishedMeetingsWithTheirAudio)
{
    auto meeting = harness.addRecordedMeeting();
    meeting->set(&Meeting::status, MeetingStatus::ready);
    EXPECT_FALSE(coordinator().canRetranscribe(*meeting)); // ready, but no transcript
    meeting->set(&Meeting::status, MeetingStatus::failed);
    EXPECT_TRUE(coordinator().canRetranscribe(*meeting));
    meeting->set(&Meeting::status, MeetingStatus::processingAI);
    EXPECT_FALSE(coordinator().canRetranscribe(*meeting));

    auto gone = harness.addRecordedMeeting({TrackKind::microphone}, false);
    gone->set(&Meeting::status, MeetingStatus::failed);
    EXPECT_FALSE(coordinator().canRetranscribe(*gone));
}

TEST_F(ProcessingCoordinatorTest, OnlyTheLatestRecordingsAudioCounts)
{
    auto meeting = harness.addRecordedMeeting();
    auto later = std::make_shared<Recording>();
    later->startedAt = meeting->recordingsStorage.items()[0]->startedAt.addSecs(60);
    auto track = std::make_shared<AudioTrack>();
    track->relativePath = u"missing.wav"_s;
    later->tracksStorage.append(track);
    meeting->recordingsStorage.append(later);
    EXPECT_FALSE(coordinator().hasLocalAudio(*meeting));
}

TEST_F(ProcessingCoordinatorTest, ReTranscriptionAppliesTheChosenLanguage)
{
    using Choice = ProcessingCoordinator::TranscriptionLanguageChoice;
    struct Case {
        const char* name;
        std::optional<Choice> choice;
        std::optional<QString> language;
        std::optional<QString> source;
    };
    const std::vector<Case> cases{
        {"none keeps both", std::nullopt, u"en_US"_s, u"detected"_s},
        {"automatic detects", Choice::automatic(), std::nullopt, u"detectionRequested"_s},
        {"fixed names the language", Choice::fixed(u"es"_s),
         LanguageCatalog::transcriptionIdentifier(u"es"_s, SpeechLocale::system()), std::nullopt},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        auto meeting = readyMeetingWithEdits();
        meeting->set(&Meeting::languageSourceRaw, std::optional<QString>(u"detected"_s));
        harness.transcription.hold();
        coordinator().retranscribe(meeting, row.choice);
        EXPECT_EQ(meeting->language, row.language);
        EXPECT_EQ(meeting->languageSourceRaw, row.source);
        ASSERT_TRUE(QTest::qWaitFor([&] { return harness.transcription.isWaiting(); }, 5000));
        // The run settles a language before transcribing: the chosen one, else the detected one.
        ASSERT_TRUE(harness.transcription.calls().back().locale.has_value());
        harness.transcription.release();
        ASSERT_TRUE(harness.waitUntilIdle(meeting->id));
    }
}

// Re-transcription keeps the old transcript until the new one is ready.

TEST_F(ProcessingCoordinatorTest, AFailedReTranscriptionLeavesTheTranscriptAndEditedDeliverables)
{
    auto meeting = readyMeetingWithEdits();
    const auto segments = meeting->segments();
    harness.transcription.answerAlways(std::unexpected(TranscriptionError::audioUnreadable(u"truncated"_s)));
    coordinator().retranscribe(meeting, ProcessingCoordinator::TranscriptionLanguageChoice::automatic());
    ASSERT_TRUE(harness.waitUntilIdle(meeting->id));

    EXPECT_EQ(meeting->segments(), segments);
    EXPECT_EQ(meeting->status, MeetingStatus::ready);
    EXPECT_EQ(meeting->language, u"en_US"_s);
    ASSERT_TRUE(meeting->summary.get());
    EXPECT_TRUE(meeting->summary.get()->edited);
    EXPECT_EQ(meeting->summary.get()->tldr, u"My own summary"_s);
    // The failure itself is not lost: it is told on the meeting and in the log.
    EXPECT_TRUE(meeting->failureReason);
    EXPECT_EQ(harness.errorLog.events().size(), 1u);
    // Reopened from the file, the meeting is the same.
    harness.store->context().discardChanges();
    EXPECT_EQ(meeting->segments().size(), 4u);
    EXPECT_EQ(meeting->status, MeetingStatus::ready);
}

TEST_F(ProcessingCoordinatorTest, ACancelledReTranscriptionLeavesTheMeetingAsItWas)
{
    auto meeting = readyMeetingWithEdits();
    const auto segments = meeting->segments();
    harness.transcription.hold();
    coordinator().retranscribe(meeting, ProcessingCoordinator::TranscriptionLanguageChoice::fixed(u"es"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return harness.transcription.isWaiting(); }, 5000));
    coordinator().cancel(meeting->id);
    ASSERT_TRUE(harness.waitUntilIdle(meeting->id));

    EXPECT_EQ(meeting->segments(), segments);
    EXPECT_EQ(meeting->status, MeetingStatus::ready);
    EXPECT_EQ(meeting->language, u"en_US"_s);
    EXPECT_FALSE(meeting->failureReason);
    EXPECT_TRUE(meeting->summary.get()->edited);
    EXPECT_TRUE(harness.errorLog.events().empty());
    EXPECT_EQ(coordinator().snapshot(meeting->id)->stage, ProcessingStage::ready);
}

TEST_F(ProcessingCoordinatorTest, ASuccessfulReTranscriptionReplacesTheTranscriptAndTheDeliverables)
{
    auto meeting = readyMeetingWithEdits();
    harness.transcription.answerAlways(std::vector{scriptedSegment(u"A brand new transcript."_s, 0, 3)});
    coordinator().retranscribe(meeting, std::nullopt);
    ASSERT_TRUE(harness.waitUntilIdle(meeting->id));
    ASSERT_EQ(meeting->segments().size(), 1u);
    EXPECT_EQ(meeting->segments()[0]->text, u"A brand new transcript."_s);
    EXPECT_EQ(meeting->status, MeetingStatus::ready);
    ASSERT_TRUE(meeting->summary.get());
    EXPECT_NE(meeting->summary.get()->tldr, u"My own summary"_s);
}

// A stale user-cancel mark never turns a later failure into a "cancelled" message.

TEST_F(ProcessingCoordinatorTest, ACancelledSpeakerIdentificationLeavesNoMarkForTheNextRun)
{
    auto meeting = harness.addRecordedMeeting();
    harness.setTranscript(*meeting, ProcessingHarness::shortTranscript());
    meeting->set(&Meeting::status, MeetingStatus::ready);
    coordinator().identifySpeakers(meeting);
    ASSERT_TRUE(coordinator().isIdentifyingSpeakers(meeting->id));
    coordinator().cancel(meeting->id);
    ASSERT_TRUE(harness.waitUntilIdle(meeting->id));
    EXPECT_FALSE(coordinator().isIdentifyingSpeakers(meeting->id));
    EXPECT_FALSE(coordinator().isUserCancelled(meeting->id));

    // The next run's model request is cancelled, not by the user: an interruption, not "cancelled".
    harness.ai.device.answerAlways<ScriptedDeliverableGenerator::Kind::summary>(std::unexpected(RequestCancelled{}));
    harness.ai.device.answerAlways<ScriptedDeliverableGenerator::Kind::chunkNotes>(std::unexpected(RequestCancelled{}));
    meeting->summary.set(nullptr);
    coordinator().regenerate(meeting, false);
    ASSERT_TRUE(harness.waitUntilIdle(meeting->id));
    EXPECT_EQ(meeting->status, MeetingStatus::failed);
    EXPECT_NE(meeting->failureReason, cancelledText);
    const auto events = harness.errorLog.events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].stage, PipelineErrorStage::ai);
    EXPECT_EQ(events[0].kind, ProcessingErrorKind::backgroundTimeExpired);
}

TEST_F(ProcessingCoordinatorTest, AnInterruptedRegenerationOfAReadyMeetingGoesBackToItsResult)
{
    auto meeting = readyMeetingWithEdits();
    harness.ai.device.answerAlways<ScriptedDeliverableGenerator::Kind::summary>(std::unexpected(RequestCancelled{}));
    harness.ai.device.answerAlways<ScriptedDeliverableGenerator::Kind::chunkNotes>(std::unexpected(RequestCancelled{}));
    coordinator().regenerate(meeting, true);
    ASSERT_TRUE(harness.waitUntilIdle(meeting->id));
    EXPECT_EQ(meeting->status, MeetingStatus::ready);
    EXPECT_FALSE(meeting->failureReason);
    EXPECT_FALSE(meeting->aiPendingReason);
    EXPECT_TRUE(meeting->summary.get()->edited);
    const auto events = harness.errorLog.events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].stage, PipelineErrorStage::ai);
    EXPECT_EQ(events[0].kind, ProcessingErrorKind::backgroundTimeExpired);
    EXPECT_FALSE(QFile::exists(coordinator().checkpoints().fileURL(meeting->id)));
}

TEST_F(ProcessingCoordinatorTest, TheUsersCancelOfARegenerationKeepsTheDeliverables)
{
    auto meeting = readyMeetingWithEdits();
    harness.ai.device.onCall([&](const ScriptedDeliverableGenerator::Call&) { coordinator().cancel(meeting->id); });
    coordinator().regenerate(meeting, true);
    ASSERT_TRUE(harness.waitUntilIdle(meeting->id));
    EXPECT_EQ(meeting->status, MeetingStatus::failed);
    EXPECT_EQ(meeting->failureReason, cancelledText);
    EXPECT_TRUE(meeting->hasSummary());
    EXPECT_TRUE(harness.errorLog.events().empty());
}

} // namespace
} // namespace tessaro
