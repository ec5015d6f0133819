#include "meetingviews/MeetingAudioPlayer.h"

#include "meetingviews/tests/doubles/RecordingPlaybackEngine.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using State = MeetingAudioPlayer::PlaybackState;

constexpr int rate = 1000;

class MeetingAudioPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        log->files.insert(u"/mic.caf"_s, {10 * rate, rate});
        log->files.insert(u"/system.caf"_s, {12 * rate, rate});
        log->files.insert(u"/empty.caf"_s, {0, rate});
    }

    std::unique_ptr<MeetingAudioPlayer> loaded(const QStringList& paths, std::optional<SilenceTimeMap> map = {})
    {
        auto made = std::make_unique<MeetingAudioPlayer>(std::make_unique<RecordingPlaybackEngine>(log));
        EXPECT_TRUE(made->load(paths, std::move(map)).has_value());
        log->commands.clear();
        return made;
    }

    std::shared_ptr<RecordingPlaybackEngine::Log> log = std::make_shared<RecordingPlaybackEngine::Log>();
};

TEST_F(MeetingAudioPlayerTest, Load_NothingUsable_FailsAndStaysIdle)
{
    for (const QStringList& paths : {QStringList{}, QStringList{u"/missing.caf"_s, u"/empty.caf"_s}}) {
        // Given
        MeetingAudioPlayer player(std::make_unique<RecordingPlaybackEngine>(log));

        // When
        const auto loaded = player.load(paths, std::nullopt);

        // Then
        ASSERT_FALSE(loaded.has_value());
        EXPECT_EQ(loaded.error().description(), u"Could not load the recorded audio."_s);
        EXPECT_EQ(player.state(), State::idle);
        EXPECT_EQ(player.nodeCount(), 0);
    }
}

TEST_F(MeetingAudioPlayerTest, Load_TwoFiles_LengthOfTheLongerAndSkipsTheUnreadable)
{
    // Given
    MeetingAudioPlayer player(std::make_unique<RecordingPlaybackEngine>(log));

    // When
    ASSERT_TRUE(player.load({u"/mic.caf"_s, u"/missing.caf"_s, u"/system.caf"_s}, std::nullopt).has_value());

    // Then
    EXPECT_EQ(player.nodeCount(), 2);
    EXPECT_DOUBLE_EQ(player.fileDuration(), 12);
    EXPECT_DOUBLE_EQ(player.duration(), 12);
}

TEST_F(MeetingAudioPlayerTest, Load_Again_ChangesNothing)
{
    // Given
    auto player = loaded({u"/mic.caf"_s});

    // When
    const SilenceTimeMap map{{{0, 0, 10}, {10, 15, 5}}};
    ASSERT_TRUE(player->load({u"/system.caf"_s}, map).has_value());

    // Then
    EXPECT_EQ(player->nodeCount(), 1);
    EXPECT_DOUBLE_EQ(player->duration(), 10);
    EXPECT_FALSE(player->timeMap().has_value());
    EXPECT_TRUE(log->commands.isEmpty());
}

struct TimeMapCase {
    const char* name;
    std::optional<SilenceTimeMap> map;
    double fileTime;
    bool inclusiveEnd;
    double meetingTime;
};

class MeetingAudioPlayerTimeMap : public ::testing::TestWithParam<TimeMapCase> {};

TEST_P(MeetingAudioPlayerTimeMap, MeetingTime_FollowsTheMap)
{
    const TimeMapCase& c = GetParam();
    EXPECT_DOUBLE_EQ(MeetingAudioPlayer::meetingTime(c.fileTime, c.map, c.inclusiveEnd), c.meetingTime);
}

const SilenceTimeMap cut{{{0, 0, 10}, {10, 15, 5}}};
const SilenceTimeMap lateStart{{{2, 5, 4}}};

INSTANTIATE_TEST_SUITE_P(
    Cases, MeetingAudioPlayerTimeMap,
    ::testing::Values(TimeMapCase{"no_map", std::nullopt, 7.5, false, 7.5},
                      TimeMapCase{"inside_first_stretch", cut, 9.8, false, 9.8},
                      TimeMapCase{"end_of_first_stretch_starts_the_next", cut, 10.0, false, 15.0},
                      TimeMapCase{"end_of_first_stretch_kept_for_a_length", cut, 10.0, true, 10.0},
                      TimeMapCase{"length_of_the_whole_file", cut, 15.0, true, 20.0},
                      TimeMapCase{"past_every_stretch_follows_the_last", cut, 16.0, false, 21.0},
                      TimeMapCase{"before_the_first_stretch_follows_the_first", lateStart, 1.0, false, 4.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeetingAudioPlayerTest, Load_MapThatShiftsNothing_IsDropped)
{
    // Given
    const SilenceTimeMap rounding{{{0, 0.0004, 5}, {5, 5.0001, 7}}};

    // When
    auto player = loaded({u"/system.caf"_s}, rounding);
    player->seek(3);

    // Then
    EXPECT_FALSE(player->timeMap().has_value());
    EXPECT_DOUBLE_EQ(player->elapsed(), player->playhead());
}

TEST_F(MeetingAudioPlayerTest, Load_MapWithCutSilence_MeetingLengthIncludesIt)
{
    // Given
    log->files.insert(u"/trimmed.caf"_s, {15 * rate, rate});

    // When
    auto player = loaded({u"/trimmed.caf"_s}, cut);

    // Then
    EXPECT_DOUBLE_EQ(player->fileDuration(), 15);
    EXPECT_DOUBLE_EQ(player->duration(), 20);

    // And seeking in meeting time moves the file through the map
    player->seek(16);
    EXPECT_DOUBLE_EQ(player->playhead(), 11);
    EXPECT_DOUBLE_EQ(player->elapsed(), 16);
}

TEST_F(MeetingAudioPlayerTest, Play_FromIdle_SchedulesEveryFileFromItsStart)
{
    // Given
    auto player = loaded({u"/mic.caf"_s, u"/system.caf"_s});

    // When
    player->play();

    // Then
    EXPECT_EQ(player->state(), State::playing);
    EXPECT_TRUE(player->isTicking());
    EXPECT_EQ(log->commands, (QStringList{u"start"_s, u"stop 0"_s, u"schedule 0 0+10000"_s, u"stop 1"_s,
                                          u"schedule 1 0+12000"_s, u"play 0"_s, u"play 1"_s}));
}

TEST_F(MeetingAudioPlayerTest, Play_AfterPause_ResumesWithoutRescheduling)
{
    // Given
    auto player = loaded({u"/mic.caf"_s});
    player->play();
    player->pause();
    log->commands.clear();

    // When
    player->play();

    // Then
    EXPECT_EQ(player->state(), State::playing);
    EXPECT_EQ(log->commands, (QStringList{u"start"_s, u"play 0"_s}));
}

TEST_F(MeetingAudioPlayerTest, Play_EngineFailsToStart_StateUnchanged)
{
    // Given
    auto player = loaded({u"/mic.caf"_s});
    log->startFails = true;

    // When
    player->play();

    // Then
    EXPECT_EQ(player->state(), State::idle);
    EXPECT_FALSE(player->isTicking());
}

TEST_F(MeetingAudioPlayerTest, PauseAndPlay_NeverLoaded_PausedThenNothing)
{
    // Given
    MeetingAudioPlayer player(std::make_unique<RecordingPlaybackEngine>(log));

    // When
    player.pause();
    player.play();

    // Then
    EXPECT_EQ(player.state(), State::paused);
    EXPECT_FALSE(log->commands.contains(u"start"_s));
}

TEST_F(MeetingAudioPlayerTest, Stop_ReturnsToTheStart)
{
    // Given
    auto player = loaded({u"/mic.caf"_s});
    player->seek(4);
    player->play();
    log->commands.clear();

    // When
    player->stop();

    // Then
    EXPECT_EQ(player->state(), State::idle);
    EXPECT_DOUBLE_EQ(player->elapsed(), 0);
    EXPECT_FALSE(player->isTicking());
    EXPECT_EQ(log->commands, (QStringList{u"stop 0"_s, u"stop"_s}));
}

struct SeekCase {
    const char* name;
    double to;
    double playhead;
    QStringList schedules;
};

class MeetingAudioPlayerSeek : public MeetingAudioPlayerTest, public ::testing::WithParamInterface<SeekCase> {};

TEST_P(MeetingAudioPlayerSeek, Seek_IdlePlayer_PausedAtTheClampedTarget)
{
    // Given
    const SeekCase& c = GetParam();
    auto player = loaded({u"/mic.caf"_s, u"/system.caf"_s});

    // When
    player->seek(c.to);

    // Then
    EXPECT_EQ(player->state(), State::paused);
    EXPECT_DOUBLE_EQ(player->playhead(), c.playhead);
    EXPECT_DOUBLE_EQ(player->elapsed(), c.playhead);
    QStringList schedules;
    for (const QString& command : std::as_const(log->commands)) {
        if (command.startsWith(u"schedule"))
            schedules.append(command);
    }
    EXPECT_EQ(schedules, c.schedules);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MeetingAudioPlayerSeek,
    ::testing::Values(SeekCase{"negative_goes_to_the_start", -5, 0, {u"schedule 0 0+10000"_s, u"schedule 1 0+12000"_s}},
                      SeekCase{"inside_both_files", 4.5, 4.5, {u"schedule 0 4500+5500"_s, u"schedule 1 4500+7500"_s}},
                      SeekCase{"past_the_shorter_file_it_falls_silent", 11, 11, {u"schedule 1 11000+1000"_s}},
                      SeekCase{"past_the_end_goes_to_the_end", 99, 12, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeetingAudioPlayerTest, Seek_WhilePlaying_KeepsPlayingFromTheTarget)
{
    // Given
    auto player = loaded({u"/mic.caf"_s});
    player->play();
    log->commands.clear();

    // When
    player->seek(3);

    // Then
    EXPECT_EQ(player->state(), State::playing);
    EXPECT_DOUBLE_EQ(player->elapsed(), 3);
    EXPECT_TRUE(player->isTicking());
    EXPECT_EQ(log->commands, (QStringList{u"stop 0"_s, u"schedule 0 3000+7000"_s, u"play 0"_s}));
}

TEST_F(MeetingAudioPlayerTest, Seek_Unloaded_DoesNothing)
{
    // Given
    MeetingAudioPlayer player(std::make_unique<RecordingPlaybackEngine>(log));

    // When
    player.seek(3);

    // Then
    EXPECT_EQ(player.state(), State::idle);
    EXPECT_TRUE(log->commands.isEmpty());
}

TEST_F(MeetingAudioPlayerTest, Ticks_MoveTheClockInFixedStepsUntilTheEnd)
{
    // Given
    log->files.insert(u"/short.caf"_s, {rate / 2, rate});
    auto player = loaded({u"/short.caf"_s});
    QSignalSpy elapsed(player.get(), &MeetingAudioPlayer::elapsedChanged);
    player->play();

    // When
    QSignalSpy finished(player.get(), &MeetingAudioPlayer::stateChanged);
    ASSERT_TRUE(finished.wait(2000));

    // Then: 0.2, 0.4, then the end at 0.5
    EXPECT_EQ(player->state(), State::finished);
    EXPECT_DOUBLE_EQ(player->elapsed(), 0.5);
    EXPECT_EQ(elapsed.count(), 3);
    EXPECT_FALSE(player->isTicking());
    EXPECT_TRUE(log->commands.endsWith(u"stop"_s));

    // And play after the end starts over
    log->commands.clear();
    player->play();
    EXPECT_DOUBLE_EQ(player->elapsed(), 0);
    EXPECT_TRUE(log->commands.contains(u"schedule 0 0+500"_s));
}

} // namespace
} // namespace tessaro
