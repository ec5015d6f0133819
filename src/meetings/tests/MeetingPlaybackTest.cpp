#include "meetings/view/MeetingPlayback.h"

#include "meetingviews/tests/TestTracks.h"
#include "meetingviews/tests/doubles/RecordingPlaybackEngine.h"
#include "meetingviews/view/MeetingTimelineLayout.h"
#include "meetings/testing/FixtureStore.h"
#include "store/Meeting.h"
#include "store/ModelContainerStore.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using State = MeetingAudioPlayer::PlaybackState;

constexpr int rate = 8000;

class MeetingPlaybackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture.isOpen()) << fixture.error().toStdString();
        store = &fixture.store();
        fileStore = &fixture.fileStore();
        meeting = std::make_shared<Meeting>();
        meeting->title = u"Budget review"_s;
        meeting->status = MeetingStatus::ready;
        store->context().insert(meeting);
    }

    // A recording with the tracks named, each written as a one-second file unless listed as missing.
    std::shared_ptr<Recording> record(const QDateTime& startedAt, const QList<std::pair<TrackKind, QString>>& tracks,
                                      const QStringList& missing = {}, std::optional<QString> device = {})
    {
        auto recording = std::make_shared<Recording>(QUuid::createUuid(), startedAt, std::nullopt, 95, device);
        const QString meetingFolder = fileStore->directory(meeting->id).value_or(QString());
        for (const auto& [kind, name] : tracks) {
            const QString relative = QDir(fileStore->baseURL()).relativeFilePath(meetingFolder + u'/' + name);
            if (!missing.contains(name))
                testing::writeTrack(meetingFolder + u'/' + name, rate, rate, [](int) { return 0.3; });
            recording->tracksStorage.append(
                std::make_shared<AudioTrack>(QUuid::createUuid(), kind, relative, u"wav"_s, rate, 1));
        }
        meeting->recordingsStorage.append(recording);
        EXPECT_TRUE(store->save().has_value());
        return recording;
    }

    std::unique_ptr<MeetingPlayback> playback()
    {
        return std::make_unique<MeetingPlayback>(meeting, store->context(), *fileStore,
                                                 [log = log] { return std::make_unique<RecordingPlaybackEngine>(log); });
    }

    void knowFiles()
    {
        for (const QString& name : {u"mic.wav"_s, u"system.wav"_s, u"old.wav"_s})
            log->files.insert(fileStore->folderPath(meeting->id) + u'/' + name, {rate, rate});
    }

    testing::FixtureStore fixture;
    ModelContainerStore* store = nullptr;
    const FileStore* fileStore = nullptr;
    std::shared_ptr<Meeting> meeting;
    std::shared_ptr<RecordingPlaybackEngine::Log> log = std::make_shared<RecordingPlaybackEngine::Log>();
    const QDateTime start = QDateTime(QDate(2026, 3, 2), QTime(10, 0), QTimeZone::utc());
};

TEST_F(MeetingPlaybackTest, LocalAudioURLs_NewestRecordingWithoutItsMixdown)
{
    // Given
    record(start, {{TrackKind::microphone, u"old.wav"_s}});
    record(start.addSecs(600), {{TrackKind::microphone, u"mic.wav"_s}, {TrackKind::system, u"system.wav"_s},
                                {TrackKind::mixdown, u"mix.wav"_s}});

    // When
    const QStringList urls = playback()->localAudioURLs();

    // Then
    const QString base = fileStore->folderPath(meeting->id);
    EXPECT_EQ(urls, (QStringList{base + u"/mic.wav"_s, base + u"/system.wav"_s}));
}

struct StateCase {
    const char* name;
    QList<std::pair<TrackKind, QString>> tracks;
    QStringList missing;
    std::optional<QString> device;
    std::optional<TimelineState> state;
    QString deviceName;
};

class MeetingPlaybackState : public MeetingPlaybackTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(MeetingPlaybackState, AudioState_BeforeTheWaveform)
{
    // Given
    const StateCase& c = GetParam();
    record(start, c.tracks, c.missing, c.device);

    // When
    const auto made = playback();

    // Then
    EXPECT_EQ(made->audioState(), c.state);
    EXPECT_EQ(made->deviceName(), c.deviceName);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MeetingPlaybackState,
    ::testing::Values(
        StateCase{"no_tracks_no_timeline", {}, {}, {}, std::nullopt, u"another device"_s},
        StateCase{"files_here_levels_loading", {{TrackKind::microphone, u"mic.wav"_s}}, {}, {}, TimelineState::loading,
                  u"another device"_s},
        StateCase{"files_elsewhere_named_device", {{TrackKind::microphone, u"mic.wav"_s}}, {u"mic.wav"_s},
                  u"Studio laptop"_s, TimelineState::unavailable, u"Studio laptop"_s},
        StateCase{"only_a_mixdown", {{TrackKind::mixdown, u"mix.wav"_s}}, {}, {}, TimelineState::unavailable,
                  u"another device"_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeetingPlaybackTest, Waveform_MeasuredOffTheScreenThread_MakesTheTimelineReady)
{
    // Given
    record(start, {{TrackKind::microphone, u"mic.wav"_s}});
    const auto made = playback();
    QSignalSpy loaded(made.get(), &MeetingPlayback::waveformLoaded);

    // When
    ASSERT_TRUE(loaded.wait(5000));

    // Then
    EXPECT_EQ(made->audioState(), TimelineState::ready);
    ASSERT_EQ(made->waveformLevels().size(), MeetingPlayback::waveformBins);
    EXPECT_FLOAT_EQ(made->waveformLevels().front(), 1.0f);
}

TEST_F(MeetingPlaybackTest, TimelineDuration_MeetingOrRecordingUntilThePlayerKnows)
{
    // Given: a meeting not ended whose recording lasts 95 seconds, its file one second
    record(start, {{TrackKind::microphone, u"mic.wav"_s}});
    knowFiles();
    const auto made = playback();

    // Then
    EXPECT_DOUBLE_EQ(made->timelineDuration(), 95);
    ASSERT_NE(made->ensurePlayer(), nullptr);
    EXPECT_DOUBLE_EQ(made->timelineDuration(), 1);
}

TEST_F(MeetingPlaybackTest, EnsurePlayer_NothingLoadable_ReportsEachTimeUntilItLoads)
{
    // Given: the file is there but the engine can't read it
    record(start, {{TrackKind::microphone, u"mic.wav"_s}});
    const auto made = playback();
    QSignalSpy failed(made.get(), &MeetingPlayback::failed);

    // When
    EXPECT_EQ(made->ensurePlayer(), nullptr);
    made->togglePlayback();

    // Then
    ASSERT_EQ(failed.count(), 2);
    EXPECT_EQ(failed.at(0).at(0).toString(), u"Could not load the recorded audio."_s);
    EXPECT_EQ(made->audioState(), TimelineState::failed);

    // And a later load keeps the player for good
    knowFiles();
    MeetingAudioPlayer* player = made->ensurePlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(made->ensurePlayer(), player);
}

TEST_F(MeetingPlaybackTest, PlayFrom_SeeksAndPlaysOrJumpsWhilePlaying)
{
    // Given
    record(start, {{TrackKind::microphone, u"mic.wav"_s}});
    knowFiles();
    const auto made = playback();

    // When
    made->playFrom(0.5);

    // Then
    ASSERT_NE(made->player(), nullptr);
    EXPECT_EQ(made->player()->state(), State::playing);
    EXPECT_DOUBLE_EQ(made->position(), 0.5);
    EXPECT_TRUE(made->showsStop());

    // And while playing it jumps without pausing
    log->commands.clear();
    made->playFrom(0.25);
    EXPECT_EQ(made->player()->state(), State::playing);
    EXPECT_FALSE(log->commands.contains(u"pause 0"_s));
    EXPECT_DOUBLE_EQ(made->position(), 0.25);
}

TEST_F(MeetingPlaybackTest, TimelineSelections_SeekOnlyOrOpenMomentsAndPlay)
{
    // Given
    record(start, {{TrackKind::microphone, u"mic.wav"_s}});
    knowFiles();
    const auto made = playback();
    QSignalSpy moments(made.get(), &MeetingPlayback::momentsRequested);

    // When the timeline seeks
    made->seek(0.4);

    // Then playback does not start
    EXPECT_EQ(made->player()->state(), State::paused);

    // When a group is chosen
    made->selectGroup(timelineMarkerValues({{QUuid::createUuid(), MarkerKind::task, 0.6, std::nullopt}}));

    // Then the moments open and it plays from the first marker
    EXPECT_EQ(moments.count(), 1);
    EXPECT_EQ(made->player()->state(), State::playing);
    EXPECT_DOUBLE_EQ(made->position(), 0.6);
}

TEST_F(MeetingPlaybackTest, AudioElsewhere_PlayingDoesNothing)
{
    // Given
    record(start, {{TrackKind::microphone, u"mic.wav"_s}}, {u"mic.wav"_s});
    const auto made = playback();
    QSignalSpy failed(made.get(), &MeetingPlayback::failed);

    // When
    made->playFrom(3);
    made->seek(3);

    // Then
    EXPECT_EQ(made->player(), nullptr);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_FALSE(made->audioAvailable());
}

TEST_F(MeetingPlaybackTest, TimelineMarkers_EveryMarkerByTimeWithoutNotes)
{
    // Given
    for (const double offset : {30.0, 5.0}) {
        auto marker = std::make_shared<MeetingMarker>(QUuid::createUuid(), MarkerKind::decision, offset,
                                                      u"a note"_s, MarkerSource::mac, start);
        meeting->markersStorage.append(marker);
    }
    meeting->markersStorage.items().back()->kindRaw = u"unknownKind"_s;
    ASSERT_TRUE(store->save().has_value());

    // When
    const QVariantList markers = playback()->timelineMarkers();

    // Then
    ASSERT_EQ(markers.size(), 2);
    const auto first = markers[0].value<TimelineMarker>();
    EXPECT_DOUBLE_EQ(first.offset, 5);
    EXPECT_EQ(first.kind, MarkerKind::note);
    EXPECT_FALSE(first.note.has_value());
    EXPECT_DOUBLE_EQ(markers[1].value<TimelineMarker>().offset, 30);
}

} // namespace
} // namespace tessaro
