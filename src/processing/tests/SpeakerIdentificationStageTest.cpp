#include "processing/PipelineErrorDetail.h"
#include "processing/WatchPreprocessing.h"
#include "processing/tests/doubles/ProcessingHarness.h"
#include "store/ProcessingErrorMessages.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

/// Two voices taking turns over the short transcript: 0–9 s the first, 9–19 s the second.
SpeakerDiarizationResult twoVoices()
{
    SpeakerDiarizationResult result;
    result.turns = {{0, 9.2, 1}, {9.2, 19, 2}};
    result.speakerCount = 2;
    result.speakerEmbeddings = {{1, {1.0f, 0.0f, 0.0f}}, {2, {0.0f, 1.0f, 0.0f}}};
    return result;
}

std::vector<qint64> speakerIndexes(const Meeting& meeting)
{
    std::vector<std::shared_ptr<TranscriptSegment>> segments = meeting.segments();
    std::stable_sort(segments.begin(), segments.end(),
                     [](const auto& a, const auto& b) { return a->startTime < b->startTime; });
    std::vector<qint64> indexes;
    for (const auto& segment : segments)
        indexes.push_back(segment->speakerIndex);
    return indexes;
}

class SpeakerIdentificationStage : public ::testing::Test {
protected:
    /// A meeting with one microphone track and the short transcript, no speakers yet.
    std::shared_ptr<Meeting> transcribedMeeting(const std::vector<TrackKind>& tracks = {TrackKind::microphone})
    {
        auto meeting = harness.addRecordedMeeting(tracks);
        harness.setTranscript(*meeting, ProcessingHarness::shortTranscript());
        meeting->set(&Meeting::status, MeetingStatus::ready);
        EXPECT_TRUE(harness.store->save());
        return meeting;
    }

    void identifyAndWait(const std::shared_ptr<Meeting>& meeting)
    {
        harness.coordinator().identifySpeakers(meeting);
        ASSERT_TRUE(harness.waitUntilIdle(meeting->id));
    }

    void writeWatchFile(const Meeting& meeting, const QByteArray& bytes)
    {
        QFile file(QDir(harness.fileStore.folderPath(meeting.id)).filePath(WatchPreprocessing::fileName.toString()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    ProcessingHarness harness;
};

TEST_F(SpeakerIdentificationStage, ProcessRun_DiarizesTheSingleTrackAndLabelsTheSegments)
{
    // Given a recorded meeting with one microphone track and two voices in it
    harness.transcription.answerAlways(ProcessingHarness::shortTranscript());
    harness.diarizer.answer(twoVoices());
    auto meeting = harness.addRecordedMeeting({TrackKind::microphone, TrackKind::mixdown});

    // When it is processed
    harness.coordinator().process(meeting->id);
    ASSERT_TRUE(harness.waitUntilIdle(meeting->id));

    // Then the microphone track (not the mixdown) was diarized and the segments carry the voices
    ASSERT_EQ(harness.diarizer.calls().size(), 1u);
    EXPECT_TRUE(harness.diarizer.calls()[0].endsWith(u"microphone-1.wav"_s)) << harness.diarizer.calls()[0].toStdString();
    EXPECT_EQ(speakerIndexes(*meeting), (std::vector<qint64>{1, 1, 2, 2}));
    EXPECT_EQ(meeting->speakerIndices(), (std::vector<qint64>{1, 2}));
    EXPECT_EQ(meeting->status, MeetingStatus::ready);
    EXPECT_FALSE(meeting->speakersFailureReason);
}

TEST_F(SpeakerIdentificationStage, CallRecording_IsNeverDiarized)
{
    // Given a call: a microphone and a system-audio track
    harness.transcription.answerAlways(ProcessingHarness::shortTranscript());
    harness.diarizer.answer(twoVoices());
    auto meeting = harness.addRecordedMeeting({TrackKind::microphone, TrackKind::system});

    // When it is processed
    harness.coordinator().process(meeting->id);
    ASSERT_TRUE(harness.waitUntilIdle(meeting->id));

    // Then no diarization ran and no segment has a diarized speaker
    EXPECT_TRUE(harness.diarizer.calls().empty());
    for (qint64 index : speakerIndexes(*meeting))
        EXPECT_EQ(index, 0);
    EXPECT_EQ(meeting->status, MeetingStatus::ready);
}

TEST_F(SpeakerIdentificationStage, OnDemand_ClearsAnEarlierFailureAndAsksTheSavedVoices)
{
    // Given a finished meeting whose earlier diarization failed and which marks a user speaker
    harness.diarizer.answer(twoVoices());
    auto meeting = transcribedMeeting();
    meeting->set(&Meeting::speakersFailureReason, std::optional(u"Speakers could not be told apart."_s));
    meeting->set(&Meeting::speakersErrorDetailStorage, std::optional(u"{\"kind\":\"unknown\"}"_s));
    meeting->set(&Meeting::meSpeakerIndex, qint64(7));
    ASSERT_TRUE(harness.store->save());

    // When its speakers are identified on demand
    identifyAndWait(meeting);

    // Then the failure is gone, the voices label the segments, recognition reset the user
    // speaker and kept the voiceprints; nothing else about the meeting changed
    EXPECT_FALSE(meeting->speakersFailureReason);
    EXPECT_FALSE(meeting->speakersErrorDetailStorage);
    EXPECT_EQ(speakerIndexes(*meeting), (std::vector<qint64>{1, 1, 2, 2}));
    EXPECT_EQ(meeting->meSpeakerIndex, 0);
    EXPECT_TRUE(QFile::exists(QDir(harness.fileStore.folderPath(meeting->id)).filePath(u"speakers.json"_s)));
    EXPECT_EQ(meeting->status, MeetingStatus::ready);
    EXPECT_FALSE(harness.coordinator().isIdentifyingSpeakers(meeting->id));
    EXPECT_FALSE(harness.coordinator().snapshot(meeting->id));
    // What was written is stored
    EXPECT_FALSE(harness.store->context().hasChanges());
}

TEST_F(SpeakerIdentificationStage, OneVoiceFound_ClearsTheLabels)
{
    // Given a finished meeting whose segments carry speakers from an earlier diarization
    SpeakerDiarizationResult oneVoice;
    oneVoice.turns = {{0, 19, 1}};
    oneVoice.speakerCount = 1;
    harness.diarizer.answer(oneVoice);
    auto meeting = transcribedMeeting();
    for (const auto& segment : meeting->segments())
        segment->set(&TranscriptSegment::speakerIndex, qint64(2));
    ASSERT_TRUE(harness.store->save());

    // When a diarization finds a single voice
    identifyAndWait(meeting);

    // Then no segment keeps a diarized speaker
    EXPECT_EQ(speakerIndexes(*meeting), (std::vector<qint64>{0, 0, 0, 0}));
    EXPECT_TRUE(meeting->speakerIndices().empty());
}

TEST_F(SpeakerIdentificationStage, FailedDiarization_IsRecordedForTheSpeakersOnly)
{
    // Given a finished meeting and a diarizer that cannot read its audio
    harness.diarizer.answer(std::unexpected(SpeakerDiarizationError::audioUnreadable(u"bad header"_s)));
    auto meeting = transcribedMeeting();
    const std::vector<qint64> before = speakerIndexes(*meeting);

    // When its speakers are identified
    identifyAndWait(meeting);

    // Then the speakers' failure is on the meeting, with its detail, and nothing else changed
    const ProcessingErrorMessage message = userMessage(ProcessingErrorKind::audioUnreadable, PipelineErrorStage::speakers);
    EXPECT_EQ(meeting->speakersFailureReason, message.title + u' ' + message.advice);
    const auto detail = PipelineErrorDetail::decoded(meeting->speakersErrorDetailStorage);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->stage, PipelineErrorStage::speakers);
    EXPECT_EQ(detail->kind, ProcessingErrorKind::audioUnreadable);
    EXPECT_EQ(detail->model, u"speaker-diarization"_s);
    EXPECT_FALSE(detail->part);
    EXPECT_FALSE(detail->failedParts);
    EXPECT_EQ(meeting->status, MeetingStatus::ready);
    EXPECT_FALSE(meeting->failureReason);
    EXPECT_FALSE(meeting->errorDetailStorage);
    EXPECT_EQ(speakerIndexes(*meeting), before);
    // And the log has one line of the speakers stage, without a stage time
    const auto events = harness.errorLog.events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].meetingID, meeting->id);
    EXPECT_EQ(events[0].stage, PipelineErrorStage::speakers);
    EXPECT_EQ(events[0].model, u"speaker-diarization"_s);
    EXPECT_FALSE(events[0].stageSeconds);
    EXPECT_EQ(events[0].audioSeconds, 60.0);
    EXPECT_FALSE(harness.store->context().hasChanges());
}

TEST_F(SpeakerIdentificationStage, FailedDiarization_DoesNotStopTheRun)
{
    // Given a recorded meeting whose diarization fails
    harness.transcription.answerAlways(ProcessingHarness::shortTranscript());
    harness.diarizer.answer(std::unexpected(SpeakerDiarizationError::modelUnavailable(u"no model"_s)));
    auto meeting = harness.addRecordedMeeting();

    // When it is processed
    harness.coordinator().process(meeting->id);
    ASSERT_TRUE(harness.waitUntilIdle(meeting->id));

    // Then it still gets its deliverables, with the speakers' failure noted
    EXPECT_EQ(meeting->status, MeetingStatus::ready);
    EXPECT_TRUE(meeting->speakersFailureReason);
    EXPECT_FALSE(meeting->failureReason);
    EXPECT_EQ(meeting->segments().size(), 4u);
}

struct HintsCase {
    const char* name;
    std::optional<QByteArray> file; ///< none: no watch file
    std::optional<DiarizationHints> expected;
};

const QByteArray validWatchFile = R"({
  "originalDuration": 25,
  "timeMap": {"entries": [{"trimmedStart": 0, "originalStart": 2, "duration": 10}]},
  "speechSegments": [{"start": 2, "end": 11.5}],
  "speakerChanges": [{"t": 6.25, "score": 0.8}, {"t": 9, "score": 0.4}],
  "autoMarkers": [],
  "preprocessing": {"trimmedSeconds": 2, "originalBytes": 100, "transferredBytes": 90}
})";

// Its time map overlaps itself: entries must follow one another.
const QByteArray invalidTimeMapWatchFile = R"({
  "originalDuration": 25,
  "timeMap": {"entries": [{"trimmedStart": 0, "originalStart": 2, "duration": 10},
                          {"trimmedStart": 5, "originalStart": 1, "duration": 10}]},
  "speechSegments": [{"start": 2, "end": 11.5}],
  "speakerChanges": [{"t": 6.25, "score": 0.8}],
  "autoMarkers": [],
  "preprocessing": {"trimmedSeconds": 2, "originalBytes": 100, "transferredBytes": 90}
})";

class SpeakerIdentificationHints : public SpeakerIdentificationStage,
                                   public ::testing::WithParamInterface<HintsCase> {};

TEST_P(SpeakerIdentificationHints, ComeFromTheWatchFileWhenItReads)
{
    // Given a finished meeting with (or without) a watch preprocessing file
    const HintsCase& c = GetParam();
    harness.diarizer.answer(twoVoices());
    auto meeting = transcribedMeeting();
    if (c.file)
        writeWatchFile(*meeting, *c.file);

    // When its speakers are identified
    identifyAndWait(meeting);

    // Then the diarizer got the hints the file gives, and the speakers were found either way
    ASSERT_EQ(harness.diarizer.hints().size(), 1u);
    EXPECT_EQ(harness.diarizer.hints()[0], c.expected);
    EXPECT_EQ(meeting->speakerIndices(), (std::vector<qint64>{1, 2}));
}

INSTANTIATE_TEST_SUITE_P(
    WatchFiles, SpeakerIdentificationHints,
    ::testing::Values(
        HintsCase{"noFile", std::nullopt, std::nullopt},
        HintsCase{"malformed", QByteArray("{\"originalDuration\": \"long\""), std::nullopt},
        HintsCase{"valid", validWatchFile,
                  DiarizationHints{{{2, 11.5}}, {6.25, 9}, SilenceTimeMap{{{0, 2, 10}}}}},
        HintsCase{"invalidTimeMap", invalidTimeMapWatchFile, DiarizationHints{{{2, 11.5}}, {6.25}, std::nullopt}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpeakerIdentificationStage, CancelledOnDemand_FreesTheMeetingAndChangesNothing)
{
    // Given an on-demand identification whose diarizer is still working
    harness.diarizer.answer(twoVoices());
    harness.diarizer.holdUntilStopped();
    auto meeting = transcribedMeeting();
    harness.coordinator().identifySpeakers(meeting);
    ASSERT_TRUE(harness.coordinator().isIdentifyingSpeakers(meeting->id));
    ASSERT_TRUE(QTest::qWaitFor([&] { return harness.diarizer.calls().size() == 1; }, 5000));

    // When the user cancels it
    harness.coordinator().cancel(meeting->id);

    // Then the meeting is free again, unchanged, with nothing recorded
    ASSERT_TRUE(harness.waitUntilIdle(meeting->id));
    EXPECT_FALSE(harness.coordinator().isIdentifyingSpeakers(meeting->id));
    EXPECT_EQ(speakerIndexes(*meeting), (std::vector<qint64>{0, 0, 0, 0}));
    EXPECT_FALSE(meeting->speakersFailureReason);
    EXPECT_EQ(meeting->status, MeetingStatus::ready);
    EXPECT_TRUE(harness.errorLog.events().empty());
}

TEST_F(SpeakerIdentificationStage, OnDemand_NeedsASingleTrackWithItsFile)
{
    struct Case {
        const char* name;
        std::vector<TrackKind> tracks;
        bool fileWritten;
    };
    const Case cases[] = {
        {"call", {TrackKind::microphone, TrackKind::system}, true},
        {"fileGone", {TrackKind::microphone}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Given a finished meeting that cannot be diarized
        auto meeting = harness.addRecordedMeeting(c.tracks, c.fileWritten);
        harness.setTranscript(*meeting, ProcessingHarness::shortTranscript());

        // When its speakers are asked for
        harness.coordinator().identifySpeakers(meeting);

        // Then nothing starts
        EXPECT_FALSE(harness.coordinator().isProcessing(meeting->id));
        EXPECT_FALSE(harness.coordinator().isIdentifyingSpeakers(meeting->id));
    }
    EXPECT_TRUE(harness.diarizer.calls().empty());
}

} // namespace
} // namespace tessaro
