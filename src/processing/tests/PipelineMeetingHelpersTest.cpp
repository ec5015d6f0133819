#include "processing/internal/PipelineMeetingHelpers.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

std::shared_ptr<Recording> recordingAt(const QString& time, std::vector<TrackKind> kinds, double duration = 0)
{
    auto recording = std::make_shared<Recording>();
    recording->startedAt = QDateTime::fromString(u"2026-03-02T"_s + time + u":00Z"_s, Qt::ISODate);
    recording->durationSeconds = duration;
    for (TrackKind kind : kinds) {
        auto track = std::make_shared<AudioTrack>();
        track->kind = kind;
        recording->tracksStorage.append(track);
    }
    return recording;
}

TranscriptSegmentDTO segmentEnding(double end)
{
    TranscriptSegmentDTO segment;
    segment.text = u"words"_s;
    segment.end = end;
    return segment;
}

TEST(PipelineMeetingHelpers, LatestRecordingIsTheLastByStartAndEqualStartsKeepTheStoredOrder)
{
    Meeting meeting;
    auto later = recordingAt(u"10:00"_s, {TrackKind::microphone});
    auto earlier = recordingAt(u"09:00"_s, {TrackKind::microphone});
    meeting.recordingsStorage.append(later);
    meeting.recordingsStorage.append(earlier);
    EXPECT_EQ(latestRecording(meeting), later);

    Meeting tied;
    auto first = recordingAt(u"10:00"_s, {});
    auto second = recordingAt(u"10:00"_s, {});
    tied.recordingsStorage.append(first);
    tied.recordingsStorage.append(second);
    EXPECT_EQ(latestRecording(tied), second);
    EXPECT_EQ(latestRecording(Meeting()), nullptr);
}

struct CapturedTrackCase {
    const char* name;
    std::vector<TrackKind> latestTracks;
    std::optional<std::size_t> expected; ///< index of the track expected in the latest recording
};

class SingleCapturedTrack : public ::testing::TestWithParam<CapturedTrackCase> {};

TEST_P(SingleCapturedTrack, IsTheOnlyNonMixdownTrackOfTheLatestRecording)
{
    Meeting meeting;
    auto latest = recordingAt(u"10:00"_s, GetParam().latestTracks);
    meeting.recordingsStorage.append(latest);
    meeting.recordingsStorage.append(recordingAt(u"09:00"_s, {TrackKind::microphone}));
    const auto track = singleCapturedTrack(meeting);
    if (!GetParam().expected) {
        EXPECT_EQ(track, nullptr);
        return;
    }
    EXPECT_EQ(track, latest->tracksStorage.items()[*GetParam().expected]);
}

INSTANTIATE_TEST_SUITE_P(
    Tracks, SingleCapturedTrack,
    ::testing::Values(CapturedTrackCase{"microphoneAndMixdown", {TrackKind::microphone, TrackKind::mixdown}, 0},
                      CapturedTrackCase{"mixdownThenSystem", {TrackKind::mixdown, TrackKind::system}, 1},
                      CapturedTrackCase{"callWithMicrophoneAndSystem",
                                        {TrackKind::microphone, TrackKind::system, TrackKind::mixdown}, std::nullopt},
                      CapturedTrackCase{"onlyMixdown", {TrackKind::mixdown}, std::nullopt},
                      CapturedTrackCase{"noTracks", {}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PipelineMeetingHelpers, DurationIsTheLongerOfTheLatestRecordingAndTheLastSegment)
{
    Meeting meeting;
    meeting.recordingsStorage.append(recordingAt(u"10:00"_s, {}, 600));
    meeting.recordingsStorage.append(recordingAt(u"09:00"_s, {}, 900));
    const std::vector<TranscriptSegmentDTO> segments{segmentEnding(612.5), segmentEnding(20)};
    EXPECT_EQ(meetingDuration(meeting, segments), 612.5);
    EXPECT_EQ(meetingDuration(meeting, {}), 600);
    EXPECT_EQ(meetingDuration(Meeting(), {}), std::nullopt);

    Meeting silent;
    silent.recordingsStorage.append(recordingAt(u"10:00"_s, {}, 0));
    EXPECT_EQ(meetingDuration(silent, {segmentEnding(0)}), std::nullopt);
}

struct JoinedContextCase {
    const char* name;
    std::optional<QString> first;
    std::optional<QString> second;
    std::optional<QString> expected;
};

class JoinedContext : public ::testing::TestWithParam<JoinedContextCase> {};

TEST_P(JoinedContext, JoinsTrimmedNonBlankTextsWithABlankLine)
{
    EXPECT_EQ(joinedContext(GetParam().first, GetParam().second), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JoinedContext,
    ::testing::Values(JoinedContextCase{"trimmedFirstAlone", u"  notes \n"_s, std::nullopt, u"notes"_s},
                      JoinedContextCase{"both", u"notes"_s, u"\tinstructions"_s, u"notes\n\ninstructions"_s},
                      JoinedContextCase{"secondAlone", std::nullopt, u"instructions"_s, u"instructions"_s},
                      JoinedContextCase{"blankAndEmpty", u"   "_s, u""_s, std::nullopt},
                      JoinedContextCase{"neither", std::nullopt, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro
