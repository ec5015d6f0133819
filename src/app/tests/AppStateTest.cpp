#include "app/AppState.h"

#include "store/ModelContainerStore.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

class ScriptedSession : public RecordingSessionState {
public:
    Phase current = Phase::idle;
    Phase phase() const override { return current; }
    void stop() override {}
};

UpcomingEvent event(const QString& title, std::optional<MeetingPlatform> platform = MeetingPlatform::zoom)
{
    const QDateTime start(QDate(2026, 4, 1), QTime(10, 0), Qt::UTC);
    return UpcomingEvent{u"EV-"_s + title, title, start, start.addSecs(3600), u"Work"_s, {u"Ana"_s, u"Luis"_s},
                         platform};
}

class AppStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_files = std::make_unique<FileStore>(FileStore::create(m_folder.path()).value());
        m_store = ModelContainerStore::open(*m_files, {true, false, {}}).value();
        state = std::make_unique<AppState>(*m_store, *m_files, nullptr);
    }

    std::shared_ptr<Meeting> savedMeeting()
    {
        const QDateTime start(QDate(2026, 4, 1), QTime(9, 0), Qt::UTC);
        auto meeting = std::make_shared<Meeting>(QUuid::createUuid(), u"Recording"_s, start, start.addSecs(1200),
                                                 MeetingMode::videoCall, MeetingStatus::processingTranscription,
                                                 std::nullopt, std::nullopt, std::nullopt, true);
        m_store->context().insert(meeting);
        EXPECT_TRUE(m_store->save().has_value());
        return meeting;
    }

    QTemporaryDir m_folder;
    std::unique_ptr<FileStore> m_files;
    std::unique_ptr<ModelContainerStore> m_store;
    std::unique_ptr<AppState> state;
    ScriptedSession session;
};

TEST_F(AppStateTest, StartsOnHomeWithNoRequests)
{
    EXPECT_EQ(state->sidebarSelection(), SidebarSection::home);
    EXPECT_FALSE(state->pendingEvent());
    EXPECT_FALSE(state->startRecordingRequested());
    EXPECT_FALSE(state->isRecording());
    EXPECT_TRUE(state->meetingSearchText().isEmpty());
}

TEST_F(AppStateTest, SidebarSection_ParsesExactRawValues)
{
    EXPECT_EQ(fromRawValue<SidebarSection>(u"meetings"_s), SidebarSection::meetings);
    EXPECT_FALSE(fromRawValue<SidebarSection>(u"Meetings"_s));
    EXPECT_FALSE(fromRawValue<AppearancePreference>(u"auto"_s));
    EXPECT_EQ(fromRawValue<AppearancePreference>(u"dark"_s), AppearancePreference::dark);
}

TEST_F(AppStateTest, AssigningTheSameValue_NotifiesNobody)
{
    QSignalSpy section(state.get(), &AppState::sidebarSelectionChanged);
    QSignalSpy context(state.get(), &AppState::pendingTeamContextChanged);

    state->setSidebarSelection(SidebarSection::home);
    state->setPendingTeamContext(TeamRecordingContext{u"acc"_s, {}, {}, {}, {}, {}, {}});
    state->setPendingTeamContext(TeamRecordingContext{u"acc"_s, {}, {}, {}, {}, {}, {}});

    EXPECT_EQ(section.count(), 0);
    EXPECT_EQ(context.count(), 1);
}

struct StartWhileCase {
    const char* name;
    RecordingSessionState::Phase phase;
    bool requestsSet;
};

class AppStateStartWhileTest : public AppStateTest, public ::testing::WithParamInterface<StartWhileCase> {};

TEST_P(AppStateStartWhileTest, StartRecording_OnlySwitchesSectionWhileRecording)
{
    // Given a recording session in the case's phase
    session.current = GetParam().phase;
    state->setActiveRecording(&session);

    // When a recording is asked for
    state->startRecording(event(u"Standup"_s));

    // Then the record section shows, and a new start is requested only once the session is over
    EXPECT_EQ(state->sidebarSelection(), SidebarSection::record);
    EXPECT_EQ(state->pendingEvent().has_value(), GetParam().requestsSet);
    EXPECT_EQ(state->startRecordingRequested(), GetParam().requestsSet);
}

INSTANTIATE_TEST_SUITE_P(Phases, AppStateStartWhileTest,
                         ::testing::Values(StartWhileCase{"recording", RecordingSessionState::Phase::recording, false},
                                           StartWhileCase{"paused", RecordingSessionState::Phase::paused, false},
                                           StartWhileCase{"starting", RecordingSessionState::Phase::starting, false},
                                           StartWhileCase{"stopping", RecordingSessionState::Phase::stopping, false},
                                           StartWhileCase{"finished", RecordingSessionState::Phase::finished, true},
                                           StartWhileCase{"failed", RecordingSessionState::Phase::failed, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppStateTest, OpenAsk_SetsOneRequestAndAlwaysResetsNavigation)
{
    const QUuid before = state->navigationResetID();
    state->openAsk(std::nullopt);
    EXPECT_TRUE(state->askAllMeetingsRequest());
    EXPECT_FALSE(state->meetingAskToOpen());
    const QUuid afterFirst = state->navigationResetID();
    EXPECT_NE(afterFirst, before);

    state->setAskAllMeetingsRequest(false);
    const QUuid id = QUuid::createUuid();
    state->openAsk(id);
    EXPECT_EQ(state->meetingAskToOpen(), id);
    EXPECT_FALSE(state->askAllMeetingsRequest());
    EXPECT_NE(state->navigationResetID(), afterFirst);
    EXPECT_EQ(state->sidebarSelection(), SidebarSection::meetings);
}

TEST_F(AppStateTest, OpenMeeting_SelectsMeetingsThenResetsThenRequests)
{
    QStringList order;
    QObject::connect(state.get(), &AppState::sidebarSelectionChanged, [&] { order << u"section"_s; });
    QObject::connect(state.get(), &AppState::navigationResetIDChanged, [&] { order << u"reset"_s; });
    QObject::connect(state.get(), &AppState::meetingToOpenChanged, [&] { order << u"open"_s; });
    const QUuid id = QUuid::createUuid();

    state->openMeeting(id);

    EXPECT_EQ(order, (QStringList{u"section"_s, u"reset"_s, u"open"_s}));
    EXPECT_EQ(state->meetingToOpen(), id);
}

TEST_F(AppStateTest, FinishRecording_UsesUpRequestsAndLinksTheEvent)
{
    auto meeting = savedMeeting();
    state->setPendingEvent(event(u"Design review"_s, std::nullopt));
    state->setPendingTeamContext(TeamRecordingContext{u"acc"_s, {}, {}, {}, {}, {}, {}});

    state->finishRecording(meeting);

    EXPECT_FALSE(state->pendingEvent());
    EXPECT_FALSE(state->pendingTeamContext());
    EXPECT_FALSE(meeting->calendarRef); // linking happens after returning
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(meeting->calendarRef); }, 5000));
    EXPECT_EQ(meeting->title, u"Design review"_s);
    EXPECT_FALSE(meeting->titleIsAutomatic);
    EXPECT_FALSE(meeting->calendarRef->platform);
    EXPECT_EQ(meeting->calendarRef->attendees, (QStringList{u"Ana"_s, u"Luis"_s}));
}

TEST_F(AppStateTest, AttachCalendarEvent_KeepsAnExistingLinkAndUsesTheMatcher)
{
    auto meeting = savedMeeting();
    QDateTime askedStart;
    QDateTime askedEnd;
    state->setEventMatcher([&](const QDateTime& start, const QDateTime& end) {
        askedStart = start;
        askedEnd = end;
        return std::optional<UpcomingEvent>(event(u"Matched"_s));
    });

    meeting->set(&Meeting::endedAt, meeting->startedAt.addSecs(-10));
    state->attachCalendarEvent(*meeting, std::nullopt);
    EXPECT_EQ(askedEnd, askedStart); // an end before the start counts as the start
    EXPECT_EQ(meeting->title, u"Matched"_s);
    EXPECT_EQ(meeting->calendarRef->platform, u"zoom"_s);

    state->attachCalendarEvent(*meeting, event(u"Other"_s));
    EXPECT_EQ(meeting->title, u"Matched"_s);
}

TEST_F(AppStateTest, DeleteMeeting_RemovesItAndItsFolder)
{
    auto meeting = savedMeeting();
    const QString folder = m_files->directory(meeting->id).value();

    ASSERT_TRUE(state->deleteMeeting(meeting).has_value());

    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(m_store->fetchMeetings().value().empty());
}

} // namespace
} // namespace tessaro
