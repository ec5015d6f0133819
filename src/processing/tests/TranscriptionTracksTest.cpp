#include "processing/internal/TranscriptionTracks.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

std::shared_ptr<AudioTrack> track(TrackKind kind, const QString& path)
{
    return std::make_shared<AudioTrack>(QUuid::createUuid(), kind, path, u"caf"_s, 48000, 1);
}

TranscriptSegmentDTO segment(double start, double end, qint64 index = 2, std::optional<QString> name = u"Ana"_s)
{
    return {u"hola"_s, start, end, Speaker::me, index, std::move(name)};
}

TEST(TranscriptionTracks_Tracks, LeaveTheMixdownOutAndKeepStoredOrder)
{
    // Given a recording whose mixdown sits between its system and microphone tracks
    Recording recording;
    recording.tracksStorage.append(track(TrackKind::system, u"a/system.caf"_s));
    recording.tracksStorage.append(track(TrackKind::mixdown, u"a/mix.caf"_s));
    recording.tracksStorage.append(track(TrackKind::microphone, u"a/mic.caf"_s));

    // When its tracks to transcribe are taken
    const auto tracks = tracksToTranscribe(recording);

    // Then the mixdown is left out and the others keep their order
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_EQ(tracks[0]->relativePath, u"a/system.caf"_s);
    EXPECT_EQ(tracks[1]->relativePath, u"a/mic.caf"_s);
}

TEST(TranscriptionTracks_Tracks, OnlyAMixdownGivesNone)
{
    Recording recording;
    recording.tracksStorage.append(track(TrackKind::mixdown, u"a/mix.caf"_s));
    EXPECT_TRUE(tracksToTranscribe(recording).empty());
}

struct SpeakerRow {
    const char* name;
    TrackKind kind;
    std::size_t trackCount;
    Speaker expected;
};

class TranscriptionTracks_Speaker : public ::testing::TestWithParam<SpeakerRow> {};

TEST_P(TranscriptionTracks_Speaker, FollowsTheTrackKindAndCount)
{
    EXPECT_EQ(trackSpeaker(GetParam().kind, GetParam().trackCount), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, TranscriptionTracks_Speaker,
                         ::testing::Values(SpeakerRow{"MicrophoneAlone", TrackKind::microphone, 1, Speaker::unknown},
                                           SpeakerRow{"MicrophoneBesideSystem", TrackKind::microphone, 2, Speaker::me},
                                           SpeakerRow{"SystemAlone", TrackKind::system, 1, Speaker::remote},
                                           SpeakerRow{"SystemBesideMicrophone", TrackKind::system, 2, Speaker::remote}),
                         [](const auto& info) { return std::string(info.param.name); });

/// Two kept stretches: 0–10 s stays, 10–15 s of the trimmed file was said at 25–30 s.
const SilenceTimeMap twoStretches{{{0, 0, 10}, {10, 25, 5}}};

struct MappingRow {
    const char* name;
    double start;
    double end;
    double mappedStart;
    double mappedEnd;
};

class TranscriptionTracks_Mapping : public ::testing::TestWithParam<MappingRow> {};

TEST_P(TranscriptionTracks_Mapping, MovesSegmentsToTheOriginalTimeline)
{
    // When a segment of the trimmed file is put on the original timeline
    const auto mapped = onOriginalTimeline({segment(GetParam().start, GetParam().end)}, twoStretches);

    // Then its times move, its text and side stay, and the service's speaker is dropped
    ASSERT_EQ(mapped.size(), 1u);
    EXPECT_DOUBLE_EQ(mapped[0].start, GetParam().mappedStart);
    EXPECT_DOUBLE_EQ(mapped[0].end, GetParam().mappedEnd);
    EXPECT_EQ(mapped[0].text, u"hola"_s);
    EXPECT_EQ(mapped[0].speaker, Speaker::me);
    EXPECT_EQ(mapped[0].speakerIndex, 0);
    EXPECT_EQ(mapped[0].speakerName, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Rows, TranscriptionTracks_Mapping,
                         ::testing::Values(MappingRow{"AcrossTheCut", 3, 12, 3, 27},
                                           MappingRow{"StartingAtTheCutBelongsToTheNextStretch", 10, 11, 25, 26},
                                           MappingRow{"EndingAtTheCutStaysInItsStretch", 8, 10, 8, 10},
                                           MappingRow{"BeyondTheLastStretchUsesTheLast", 20, 22, 35, 37}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TranscriptionTracks_Mapping, AnIdentityMapLeavesSegmentsAsTheyAre)
{
    // Given a map whose stretches moved less than half a millisecond
    const SilenceTimeMap identity{{{0, 0.0004, 10}, {10, 10.0002, 5}}};
    const std::vector<TranscriptSegmentDTO> segments{segment(3, 12), segment(11, 14, 1, std::nullopt)};

    // Then the segments keep their times, speaker indices and names
    EXPECT_EQ(onOriginalTimeline(segments, identity), segments);
}

TEST(TranscriptionTracks_Mapping, NoMapLeavesSegmentsAsTheyAre)
{
    const std::vector<TranscriptSegmentDTO> segments{segment(3, 12)};
    EXPECT_EQ(onOriginalTimeline(segments, std::nullopt), segments);
    EXPECT_EQ(onOriginalTimeline(segments, SilenceTimeMap{}), segments);
}

TEST(TranscriptionTracks_Mapping, AnEndNeverComesBeforeItsStart)
{
    // Given a segment whose end the service placed before its start
    const auto mapped = onOriginalTimeline({segment(12, 9)}, twoStretches);

    // Then the mapped end is at least the mapped start
    ASSERT_EQ(mapped.size(), 1u);
    EXPECT_DOUBLE_EQ(mapped[0].start, 27);
    EXPECT_DOUBLE_EQ(mapped[0].end, 27);
}

} // namespace
} // namespace tessaro
