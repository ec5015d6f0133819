#include "recording/view/LiveRecordingScreenModel.h"

#include "recording/tests/LiveSessionFixture.h"

#include <QSettings>
#include <QSignalSpy>

#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

using Phase = RecordingViewModel::Phase;

struct PhaseCase {
    const char* name;
    Phase phase;
    bool starting;
    bool paused;
    bool canPause;
    bool canStop;
    bool canMark;
};

class LiveRecordingScreenModelPhaseTest : public testing::LiveSessionFixture,
                                          public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(LiveRecordingScreenModelPhaseTest, LiveRecordingScreenModel_Controls_FollowThePhase)
{
    // Given a session brought to the case's phase, and the controls as seen in that phase
    const PhaseCase& c = GetParam();
    auto session = makeSession(MeetingMode::inPerson);
    LiveRecordingScreenModel screen(*session, capture);
    std::optional<PhaseCase> seen;
    const auto look = [&] {
        seen = PhaseCase{c.name, session->phase(), screen.starting(), screen.paused(), screen.canPause(),
                         screen.canStop(), screen.canMark()};
    };
    capture.duringStart = [&] { if (c.phase == Phase::starting) look(); };
    capture.duringStop = [&] { if (c.phase == Phase::stopping) look(); };
    if (c.phase == Phase::failed)
        capture.startError = CaptureError::of(CaptureError::Code::noDiskSpace);

    // When the session goes there
    if (c.phase != Phase::idle)
        session->start();
    if (c.phase == Phase::paused)
        session->pause();
    if (c.phase == Phase::stopping)
        session->stop();
    if (!seen)
        look();

    // Then the screen enables exactly the controls of that phase
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->phase, c.phase);
    EXPECT_EQ(seen->starting, c.starting);
    EXPECT_EQ(seen->paused, c.paused);
    EXPECT_EQ(seen->canPause, c.canPause);
    EXPECT_EQ(seen->canStop, c.canStop);
    EXPECT_EQ(seen->canMark, c.canMark);
}

INSTANTIATE_TEST_SUITE_P(Phases, LiveRecordingScreenModelPhaseTest,
                         ::testing::Values(PhaseCase{"idle", Phase::idle, false, false, false, true, false},
                                           PhaseCase{"starting", Phase::starting, true, false, false, true, false},
                                           PhaseCase{"recording", Phase::recording, false, false, true, true, true},
                                           PhaseCase{"paused", Phase::paused, false, true, false, true, true},
                                           PhaseCase{"stopping", Phase::stopping, false, false, false, false, false},
                                           PhaseCase{"failed", Phase::failed, false, false, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ActivityCase {
    const char* name;
    QList<float> levels;
    bool active;
};

class LiveRecordingScreenModelActivityTest : public ::testing::TestWithParam<ActivityCase> {};

TEST_P(LiveRecordingScreenModelActivityTest, LiveRecordingScreenModel_IsActive_ReadsTheNewestLevel)
{
    // Given / When the case's levels are read
    const bool active = LiveRecordingScreenModel::isActive(GetParam().levels);

    // Then only a newest level above 0.05 counts as sound
    EXPECT_EQ(active, GetParam().active);
}

INSTANTIATE_TEST_SUITE_P(Levels, LiveRecordingScreenModelActivityTest,
                         ::testing::Values(ActivityCase{"noLevels", {}, false},
                                           ActivityCase{"atThreshold", {0.05f}, false},
                                           ActivityCase{"aboveThreshold", {0.06f}, true},
                                           ActivityCase{"quietAfterLoud", {0.9f, 0.9f, 0.01f}, false},
                                           ActivityCase{"loudAfterQuiet", {0.0f, 0.0f, 0.4f}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct GainCase {
    const char* name;
    double asked;
    double kept;
    const char* text;
};

class LiveRecordingScreenModelGainTest : public testing::LiveSessionFixture,
                                         public ::testing::WithParamInterface<GainCase> {};

TEST_P(LiveRecordingScreenModelGainTest, LiveRecordingScreenModel_SetMicGain_KeepsRangeAndSteps)
{
    // Given the live screen of a recording session
    auto session = makeSession(MeetingMode::inPerson);
    LiveRecordingScreenModel screen(*session, capture);
    session->start();

    // When the slider asks for the case's gain
    screen.setMicGain(GetParam().asked);

    // Then the gain is kept within range and on its steps, stored for the next recordings, and shown
    EXPECT_NEAR(screen.micGain(), GetParam().kept, 1e-9);
    EXPECT_NEAR(QSettings().value(u"micGain"_s, 1.0).toDouble(), GetParam().kept, 1e-9);
    EXPECT_EQ(screen.micGainText(), QString::fromLatin1(GetParam().text));
    EXPECT_NEAR(LiveRecordingScreenModel(*session, capture).micGain(), GetParam().kept, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Gains, LiveRecordingScreenModelGainTest,
                         ::testing::Values(GainCase{"belowRange", 0.1, 0.25, "25%"},
                                           GainCase{"aboveRange", 2.5, 2.0, "200%"},
                                           GainCase{"betweenSteps", 1.234, 1.25, "125%"},
                                           GainCase{"onAStep", 0.8, 0.8, "80%"},
                                           GainCase{"notANumber", std::numeric_limits<double>::quiet_NaN(), 1.0, "100%"}),
                         [](const auto& info) { return std::string(info.param.name); });

class LiveRecordingScreenModelTest : public testing::LiveSessionFixture {};

TEST_F(LiveRecordingScreenModelTest, LiveRecordingScreenModel_AddNote_KeepsTheMomentItWasAskedFor)
{
    // Given a recording at 90 seconds whose note was asked for at 42 seconds
    auto session = makeSession(MeetingMode::inPerson);
    LiveRecordingScreenModel screen(*session, capture);
    session->start();
    beats(180);

    // When the note is saved
    screen.addNote(u"  Budget approved  "_s, 42);

    // Then the note marker sits at 42 seconds
    ASSERT_EQ(session->liveMarkers().size(), 1);
    EXPECT_EQ(session->liveMarkers().front().kind, MarkerKind::note);
    EXPECT_DOUBLE_EQ(session->liveMarkers().front().offset, 42.0);
    EXPECT_EQ(screen.markers()->rowCount(), 1);
}

TEST_F(LiveRecordingScreenModelTest, LiveRecordingScreenModel_Mark_AddsKnownKindsOnly)
{
    // Given a recording at 10 seconds
    auto session = makeSession(MeetingMode::inPerson);
    LiveRecordingScreenModel screen(*session, capture);
    session->start();
    beats(20);

    // When the screen marks a follow-up, then a kind that does not exist
    screen.mark(u"followUp"_s);
    screen.mark(u"celebration"_s);

    // Then only the follow-up is added, at the current time
    ASSERT_EQ(session->liveMarkers().size(), 1);
    EXPECT_EQ(session->liveMarkers().front().kind, MarkerKind::followUp);
    EXPECT_DOUBLE_EQ(session->liveMarkers().front().offset, 10.0);
}

TEST_F(LiveRecordingScreenModelTest, LiveRecordingScreenModel_Announcements_SayEachMarkerAndTheStop)
{
    // Given the live screen of a recording at 12 seconds
    auto session = makeSession(MeetingMode::inPerson);
    LiveRecordingScreenModel screen(*session, capture);
    QSignalSpy announced(&screen, &LiveRecordingScreenModel::announced);
    session->start();
    beats(24);
    EXPECT_EQ(announced.count(), 0);
    EXPECT_EQ(screen.announcement(), QString());

    struct Step {
        const char* name;
        std::function<void()> act;
        QString said; ///< empty: nothing is announced
    };
    const Step steps[] = {
        {"an important moment", [&] { screen.mark(u"important"_s); },
         u"Marker added at 00:12, "_s + countSummary({{MarkerKind::important, 1}})},
        {"a note asked for earlier", [&] { screen.addNote(u"Budget"_s, 75); },
         u"Marker added at 01:15, "_s + countSummary({{MarkerKind::important, 1}, {MarkerKind::note, 1}})},
        {"an unknown kind", [&] { screen.mark(u"celebration"_s); }, QString()},
        {"a second important moment at the same time", [&] { screen.mark(u"important"_s); },
         u"Marker added at 00:12, "_s + countSummary({{MarkerKind::important, 2}, {MarkerKind::note, 1}})},
        {"the pause", [&] { session->pause(); }, QString()},
        {"the stop", [&] { session->stop(); }, u"Recording stopped. Transcribing"_s},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // When the step happens
        announced.clear();
        step.act();

        // Then exactly its text is announced, once, or nothing
        if (step.said.isEmpty()) {
            EXPECT_EQ(announced.count(), 0);
            continue;
        }
        EXPECT_EQ(announced.count(), 1);
        EXPECT_EQ(screen.announcement(), step.said);
    }
    EXPECT_EQ(session->phase(), Phase::finished);
}

TEST_F(LiveRecordingScreenModelTest, LiveRecordingScreenModel_Signals_FollowTheSession)
{
    // Given the live screen of an idle call session
    auto session = makeSession(MeetingMode::videoCall);
    LiveRecordingScreenModel screen(*session, capture);
    QSignalSpy canPause(&screen, &LiveRecordingScreenModel::canPauseChanged);
    QSignalSpy timer(&screen, &LiveRecordingScreenModel::timerTextChanged);
    QSignalSpy systemActive(&screen, &LiveRecordingScreenModel::systemActiveChanged);

    // When it starts, hears the other side, and counts a second
    session->start();
    capture.reportLevels({0.0f, 0.7f});
    beats(2);

    // Then the screen announced each change and reads the new state
    EXPECT_FALSE(canPause.isEmpty());
    EXPECT_TRUE(screen.canPause());
    EXPECT_FALSE(systemActive.isEmpty());
    EXPECT_TRUE(screen.systemActive());
    EXPECT_FALSE(screen.micActive());
    EXPECT_FALSE(timer.isEmpty());
    EXPECT_EQ(screen.timerText(), u"00:01"_s);
}

} // namespace
} // namespace tessaro
